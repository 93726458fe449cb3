"""Ambivolta on a real desktop, used as a person would and read as a screen
reader would: mouse clicks and key presses are real X input events sent with
xdotool at screen positions taken from the accessibility tree; every box,
state and position is read back through AT-SPI, and so is the tooltip that
Tab opens.

Run by desktop.sh inside its X server, window manager and D-Bus session:

    /usr/bin/python3 desktop.py PROGRAM_PID

Value texts are expected with the decimal separator of LC_ALL: the comma
under an Italian locale, else the point. AMBIVOLTA_FOTO_SUGGERIMENTO, when
set, names a screenshot taken while the mouse's tooltip is open; beside it,
with "-tab" before ".png", one while Tab's is.

Every wait polls with a deadline; nothing here measures speed.
"""

import os
import subprocess
import sys
import time

import pyatspi

SCHERMO = (1280, 1024)
# The client area: 15075 x 8775 twips at 15 twips to a pixel.
AREA = (1005, 585)
SCADENZA = 20.0  # seconds that any one wait may take

CASELLE = ("E1", "E2", "E3", "R1", "R2", "R3", "I1", "I2", "I3")
BT = "Uando Th\u00e9venin in sette passaggi"
TX = "Sette passaggi di Th\u00e9venin"
PANNELLI = ("Generatore 1", "Resistenza interna R1", "Corrente I1",
            "Generatore 2", "Resistenza interna R2", "Corrente I2",
            "Carico R3", "Corrente I3", "Tensione sul carico E3")


class Fallito(Exception):
    pass


INIZIO = time.monotonic()

SEPARATORE = "," if os.environ.get("LC_ALL", "").startswith("it_IT") else "."


def valore(testo):
    """A value text written with the point, as the locale writes it."""
    return testo.replace(".", SEPARATORE)


def piu(q):
    """The accessible name of the "+" button of quantity q: its caption first."""
    return f"+ {q}, aumenta di {valore('0.1')}"


def meno(q):
    """The accessible name of the "-" button of quantity q."""
    return f"- {q}, diminuisci di {valore('0.1')}"


def passo(testo):
    print(f"[{time.monotonic() - INIZIO:5.2f} s] {testo}", flush=True)


def attendi(cosa, prova, secondi=SCADENZA):
    """Polls prova() until it gives a true value, and returns that value.

    An accessibility call can fail while the window is busy; such a failure
    counts as "not yet"."""
    fino = time.monotonic() + secondi
    ultimo = None
    while True:
        try:
            esito = prova()
            if esito:
                return esito
        except Exception as errore:  # reported if the wait times out
            ultimo = errore
        if time.monotonic() >= fino:
            raise Fallito(f"timed out waiting for {cosa}"
                          + (f" (last error: {ultimo})" if ultimo else ""))
        time.sleep(0.05)


def uguale(cosa, atteso, leggi, secondi=SCADENZA):
    """Waits until leggi() gives atteso; on timeout reports the last value."""
    visto = []

    def prova():
        visto[:] = [leggi()]
        return visto[0] == atteso

    try:
        attendi(cosa, prova, secondi)
    except Fallito:
        if not visto:
            raise
        raise Fallito(f"{cosa}: expected {atteso!r}, got {visto[0]!r}") from None


def comando(*argomenti):
    return subprocess.run(argomenti, check=True, capture_output=True, text=True,
                          timeout=SCADENZA).stdout


# --- X side: the window as the X server and the window manager see it --------

def finestra_x(pid):
    """The X window of the program's top level, once it is viewable."""
    def prova():
        uscita = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^Ambivolta$"],
            capture_output=True, text=True, timeout=SCADENZA).stdout.split()
        return uscita[0] if uscita else None
    return attendi("the window Ambivolta to map", prova)


def geometria_x(finestra):
    """(x, y, width, height) of the client area on the screen, by xwininfo."""
    campi = {}
    for riga in comando("xwininfo", "-id", finestra).splitlines():
        chiave, _, valore = riga.strip().partition(":")
        campi[chiave] = valore.strip()
    return (int(campi["Absolute upper-left X"]), int(campi["Absolute upper-left Y"]),
            int(campi["Width"]), int(campi["Height"]))


def bordi_cornice(finestra):
    """left, right, top, bottom of the window manager's frame."""
    uscita = comando("xprop", "-id", finestra, "_NET_FRAME_EXTENTS")
    if "=" not in uscita:
        return None
    return tuple(int(v) for v in uscita.split("=", 1)[1].split(","))


def finestra_attiva():
    uscita = comando("xprop", "-root", "_NET_ACTIVE_WINDOW")
    return int(uscita.split("#", 1)[1].split(",")[0], 16)


# --- AT-SPI side ------------------------------------------------------------

def applicazione(pid):
    def prova():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                for figlio in app:
                    if figlio is not None and figlio.name == "Ambivolta" and \
                            figlio.getState().contains(pyatspi.STATE_SHOWING):
                        return figlio
        return None
    return attendi("the program in the accessibility tree", prova)


def discendenti(radice):
    for figlio in radice:
        if figlio is None:
            continue
        yield figlio
        yield from discendenti(figlio)


def indice(radice):
    """name -> accessible for the value boxes, buttons, panels and Tx."""
    ruoli = {
        pyatspi.ROLE_TEXT: set(CASELLE) | {TX},
        pyatspi.ROLE_PUSH_BUTTON: {BT} | {nome(q) for q in ("E1", "E2", "R1", "R2", "R3")
                                         for nome in (piu, meno)},
        pyatspi.ROLE_FILLER: set(PANNELLI),
        pyatspi.ROLE_PANEL: set(PANNELLI),
    }
    trovati = {}
    for acc in discendenti(radice):
        if acc.name in ruoli.get(acc.getRole(), ()):
            if acc.name in trovati:
                raise Fallito(f"two controls named {acc.name!r}")
            trovati[acc.name] = acc
    attesi = set().union(*ruoli.values())
    mancanti = sorted(attesi - set(trovati))
    if mancanti:
        raise Fallito(f"no accessible named {', '.join(map(repr, mancanti))}")
    return trovati


def testo(acc):
    return acc.queryText().getText(0, -1)


def riquadro(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def stato(acc, quale):
    acc.clearCache()
    return acc.getState().contains(quale)


# --- Real input --------------------------------------------------------------

def clic(acc):
    """A left click at the middle of the control, where a person would."""
    x, y, w, h = riquadro(acc)
    if w <= 0 or h <= 0:
        raise Fallito(f"{acc.name!r} has no area on the screen")
    comando("xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1")


def tasti(*nomi):
    comando("xdotool", "key", "--delay", "30", *nomi)


def scrivi(parola):
    comando("xdotool", "type", "--delay", "30", parola)


# --- The checks --------------------------------------------------------------

def caselle_mostrano(c, attese, quando):
    for nome, atteso in zip(CASELLE, attese):
        uguale(f"{nome} {quando}", valore(atteso), lambda n=nome: testo(c[n]))


def in_finestra(acc, origine):
    x, y, w, h = riquadro(acc)
    return (x - origine[0], y - origine[1], w, h)


def scrivi_in(c, nome, parola):
    """Click into the box, select all its text, erase it, type parola."""
    clic(c[nome])
    attendi(f"the focus in {nome}", lambda: stato(c[nome], pyatspi.STATE_FOCUSED))
    tasti("ctrl+a", "BackSpace")
    uguale(f"{nome} once erased", "", lambda: testo(c[nome]))
    scrivi(parola)
    uguale(f"{nome} as typed", parola, lambda: testo(c[nome]))


def suggerimento_x(pid, finestra):
    """(x, y, width, height) of the program's open tooltip window, or None."""
    uscita = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                            capture_output=True, text=True, timeout=SCADENZA).stdout.split()
    for altra in uscita:
        if int(altra) != int(finestra):
            return geometria_x(altra)
    return None


def si_toccano(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def riposa_e_premi(pid, finestra, c, nome, tasto, atteso, foto=None):
    """The pointer rests on the box, near its left edge, for a second, until
    its tooltip is open; then it goes to the button and clicks there at once.
    The box then shows atteso, and the tooltip covered no box or button."""
    x, y, w, h = riquadro(c[nome])
    comando("xdotool", "mousemove", str(x + 5), str(y + h // 2))
    comando("xdotool", "mousemove", str(x + 8), str(y + h // 2))
    time.sleep(1.0)
    suggerimento = attendi(f"the tooltip of {nome}", lambda: suggerimento_x(pid, finestra), 5)
    if foto:
        comando("import", "-window", "root", foto)
    bx, by, bw, bh = riquadro(c[tasto])
    comando("xdotool", "mousemove", str(bx + bw // 2), str(by + bh // 2), "click", "1")
    uguale(f"{nome} after resting on it and clicking {tasto!r} at once", valore(atteso),
           lambda: testo(c[nome]))
    for altro, acc in c.items():
        if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON):
            if si_toccano(suggerimento, riquadro(acc)):
                raise Fallito(f"the tooltip of {nome} at {suggerimento} covered {altro!r}")


def suggerimento_atspi(radice_app, testo_atteso):
    """The open tooltip as AT-SPI shows it: the showing object of the
    program, outside its main window, whose name is the tooltip's text."""
    for finestra in radice_app:
        if finestra is None or finestra.name == "Ambivolta":
            continue
        for acc in [finestra, *discendenti(finestra)]:
            if acc.name == testo_atteso and stato(acc, pyatspi.STATE_SHOWING):
                return acc
    return None


def tab_mostra(pid, finestra, radice, c):
    """Tab to R3's box shows its tooltip at once, beside it and clear of the
    buttons; typing goes on under it, Enter renews it, Escape closes it and
    leaves the focus and the text."""
    app = radice.parent
    tasti("Tab", "Tab")
    attendi("the focus in R3 after Tab", lambda: stato(c["R3"], pyatspi.STATE_FOCUSED))
    descrizione = c["R3"].description
    attendi("R3's tooltip in the accessibility tree after Tab",
            lambda: suggerimento_atspi(app, descrizione), 5)
    suggerimento = attendi("R3's tooltip window", lambda: suggerimento_x(pid, finestra), 5)
    for altro, acc in c.items():
        if acc.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON) and acc.name != TX:
            if si_toccano(suggerimento, riquadro(acc)):
                raise Fallito(f"R3's tooltip at {suggerimento} covers {altro!r}")
    foto = os.environ.get("AMBIVOLTA_FOTO_SUGGERIMENTO")
    if foto:
        comando("import", "-window", "root", foto.replace(".png", "-tab.png"))
    passo(f"Tab to R3: its tooltip at {suggerimento}, reading {descrizione.splitlines()[0]!r}")
    scrivi("8")
    uguale("R3 typed under its tooltip", "8", lambda: testo(c["R3"]))
    # The value as typed is what the circuit uses, and what the tooltip says.
    nuova = attendi("R3's description as typed",
                    lambda: c["R3"].description if c["R3"].description.endswith(": 8") else None)
    attendi("R3's tooltip following the typed value", lambda: suggerimento_atspi(app, nuova), 5)
    tasti("Return")
    uguale("E3 after Enter", valore("66.76"), lambda: testo(c["E3"]))
    attendi("R3's tooltip after Enter", lambda: suggerimento_atspi(app, c["R3"].description), 5)
    passo("typed 8 and Enter under it: the tooltip follows")
    tasti("Escape")
    attendi("R3's tooltip closed after Escape", lambda: suggerimento_x(pid, finestra) is None, 5)
    if not stato(c["R3"], pyatspi.STATE_FOCUSED) or testo(c["R3"]) != "8":
        raise Fallito("Escape moved the focus or changed R3")
    passo("Escape: tooltip closed, the focus and R3 as they were")


def principale(pid):
    finestra = finestra_x(pid)
    radice = applicazione(pid)
    c = attendi("every control by its accessible name", lambda: indice(radice))

    # The program centres its client area on the screen, and that is what is
    # checked; openbox then puts its frame around it, the title bar above and
    # the grip below, so the frame as a whole sits a few pixels higher.
    x, y, w, h = geometria_x(finestra)
    passo(f"window {finestra}: client area {w}x{h} at {x},{y}")
    if (w, h) != AREA:
        raise Fallito(f"client area is {w}x{h}, not {AREA[0]}x{AREA[1]}")
    # Centred to the pixel: (1280 - 1005) / 2 = 137.5, (1024 - 585) / 2 = 219.5.
    cx, cy = (SCHERMO[0] - w) / 2, (SCHERMO[1] - h) / 2
    if abs(x - cx) > 1 or abs(y - cy) > 1:
        raise Fallito(f"client area at {x},{y}, not centred at {cx},{cy}")
    cornice = attendi("the window manager's frame", lambda: bordi_cornice(finestra))
    passo(f"frame of openbox: left, right, top, bottom = {cornice}")
    if cornice[2] <= 0:
        raise Fallito("the window has no title bar")
    uguale("the window's place in the accessibility tree", (x, y, w, h),
           lambda: riquadro(radice))
    uguale("the active window", int(finestra), finestra_attiva)

    caselle_mostrano(c, ("100", "100", "95.24", "2", "2", "20", "2.38", "2.38", "4.76"),
                     "at start")
    if stato(c[TX], pyatspi.STATE_SHOWING) or stato(c[TX], pyatspi.STATE_VISIBLE):
        raise Fallito("Tx shows at start")
    passo("start: nine boxes as expected, Tx hidden")

    # One "+" on E1.
    clic(c[piu("E1")])
    caselle_mostrano(c, ("100.1", "100", "95.29", "2", "2", "20", "2.41", "2.36", "4.76"),
                     "after + E1")
    passo("+ E1: E1 100.1, E3 95.29, I1 2.41, I2 2.36, I3 4.76")

    # R3 typed as 7; nothing is solved before Enter.
    scrivi_in(c, "R3", "7")
    uguale("E3 before Enter", valore("95.29"), lambda: testo(c["E3"]))
    tasti("Return")
    caselle_mostrano(c, ("100.1", "100", "87.54", "2", "2", "7", "6.28", "6.23", "12.51"),
                     "after R3 = 7")
    passo("R3 typed 7 and Enter: E3 87.54, I1 6.28, I2 6.23, I3 12.51")

    # E1 typed back to 100.
    scrivi_in(c, "E1", "100")
    tasti("Return")
    caselle_mostrano(c, ("100", "100", "87.5", "2", "2", "7", "6.25", "6.25", "12.5"),
                     "after E1 = 100")
    passo("E1 typed 100 and Enter: E3 87.5, I1 6.25, I2 6.25, I3 12.5")

    # Bt shows Tx below itself, over the schematic, and hides it again.
    for volta, mostra in ((1, True), (2, False), (3, True)):
        clic(c[BT])
        for quale, nome_stato in ((pyatspi.STATE_SHOWING, "showing"),
                                  (pyatspi.STATE_VISIBLE, "visible")):
            uguale(f"Tx {nome_stato} after {volta} clicks on Bt", mostra,
                   lambda q=quale: stato(c[TX], q))
        passo(f"Bt clicked {volta}: Tx {'shown' if mostra else 'hidden'}")
    # Left 3600, Top 600, 5895 wide, 4455 high.
    uguale("Tx in the window", (240, 40, 393, 297), lambda: in_finestra(c[TX], (x, y)))
    # Tx lies over the R2 panel: a click where "+ R2" stands reaches Tx.
    if stato(c[TX], pyatspi.STATE_FOCUSED):
        raise Fallito("Tx has the focus before it is clicked")
    clic(c[piu("R2")])
    attendi("the focus in Tx after a click over + R2",
            lambda: stato(c[TX], pyatspi.STATE_FOCUSED))
    caselle_mostrano(c, ("100", "100", "87.5", "2", "2", "7", "6.25", "6.25", "12.5"),
                     "after the clicks on Bt and on Tx")
    passo("a click over the covered + R2 reaches Tx; no box changed")

    # A person drags the grip at the bottom-right corner of openbox's frame
    # 100 pixels right and 80 down: the window grows by as much, its top-left
    # corner stays, and nothing in it moves.
    prima = {nome: in_finestra(acc, (x, y)) for nome, acc in c.items()}
    _, destra, _, basso = cornice
    ax, ay = x + w + destra - 2, y + h + basso - 2
    comando("xdotool", "mousemove", str(ax), str(ay), "mousedown", "1")
    for i in range(1, 11):
        comando("xdotool", "mousemove", str(ax + 10 * i), str(ay + 8 * i))
    comando("xdotool", "mouseup", "1")
    cresciuta = (x, y, w + 100, h + 80)
    uguale("the client area after dragging the frame", cresciuta, lambda: geometria_x(finestra))
    uguale("the grown window in the accessibility tree", cresciuta, lambda: riquadro(radice))
    for nome, rettangolo in prima.items():
        uguale(f"{nome} in the grown window", rettangolo, lambda a=c[nome]: in_finestra(a, (x, y)))
    passo(f"frame dragged by 100, 80: client area {cresciuta[2]}x{cresciuta[3]}, "
          "every box, button and panel where it was")

    # What a box shows is what the circuit uses: "50" typed into E2, without
    # Enter, is what its "+" steps from.
    scrivi_in(c, "E2", "50")
    clic(c[piu("E2")])
    uguale("E2 after 50 and + E2", valore("50.1"), lambda: testo(c["E2"]))
    passo(f"E2 typed 50, then + E2: {valore('50.1')}")

    # A quick hand: the pointer rests on a box until its tooltip opens, then
    # clicks a step button below it at once. The press steps.
    riposa_e_premi(pid, finestra, c, "E1", piu("E1"), "100.1",
                   os.environ.get("AMBIVOLTA_FOTO_SUGGERIMENTO"))
    passo(f"rested on E1, + E1 at once: {valore('100.1')}")
    riposa_e_premi(pid, finestra, c, "R3", meno("R3"), "6.9")
    passo(f"rested on R3, - R3 at once: {valore('6.9')}")

    # The keyboard: from "- R3", two Tabs reach R3's box.
    tab_mostra(pid, finestra, radice, c)


def avvia(verifiche):
    """Runs verifiche(PROGRAM_PID, the first argument); 0 if every check passed."""
    pid = int(sys.argv[1])
    try:
        verifiche(pid)
    except Fallito as errore:
        print(f"FAIL: {errore}", file=sys.stderr, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(avvia(principale))
