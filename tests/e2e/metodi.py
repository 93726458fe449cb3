"""ambivolta-metodi on a real desktop, used as a person would and read as a
screen reader would: a value typed into its box with real X key events
(xdotool) and Enter works every section again, as AT-SPI reads their texts
back; every drawing is a picture with a name and a description that say
its numbers, and the step buttons carry the window's names.

Run by desktop.sh inside its X server, window manager and D-Bus session:

    /usr/bin/python3 metodi.py PROGRAM_PID

Value texts are expected with the decimal separator of LC_ALL, as in
desktop.py, whose helpers this uses.
"""

import sys

import pyatspi

import desktop as d
from desktop import Fallito, meno, piu, valore

TITOLO = "Ambivolta: i metodi"
INGRESSI = ("E1", "E2", "R1", "R2", "R3")
# E3 for the start values (R3 = 20) and for R3 = 10, as the window shows it.
E3_INIZIO = "95.24"
E3_DOPO = "90.91"
# The sections that end with E3: nodes, meshes, superposition, Millman,
# Thévenin, Norton.
RISOLUTIVI = 6


def applicazione(pid):
    def prova():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                for figlio in app:
                    if figlio is not None and figlio.name == TITOLO and \
                            figlio.getState().contains(pyatspi.STATE_SHOWING):
                        return figlio
        return None
    return d.attendi(f"the window {TITOLO!r} in the accessibility tree", prova)


def per_ruolo(radice, ruolo):
    return [acc for acc in d.discendenti(radice) if acc.getRole() == ruolo]


def testi(radice):
    """The text of every label of the window, as a screen reader reads it:
    a label's name is its text."""
    esito = []
    for acc in per_ruolo(radice, pyatspi.ROLE_LABEL):
        acc.clearCache()
        esito.append(acc.name)
    return esito


def con_e3(radice, e3):
    """How many blocks of text end a line with E3 = e3 V."""
    return sum(1 for t in testi(radice) if f" = {valore(e3)} V" in t)


def principale(pid):
    finestra = d.attendi("the window to map", lambda: d.comando(
        "xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", f"^{TITOLO}$").split())
    radice = applicazione(pid)
    caselle = {acc.name: acc for acc in per_ruolo(radice, pyatspi.ROLE_TEXT) if acc.name in INGRESSI}
    if sorted(caselle) != sorted(INGRESSI):
        raise Fallito(f"input boxes by name: {sorted(caselle)}")
    for nome, atteso in zip(INGRESSI, ("100", "100", "2", "2", "20")):
        d.uguale(f"{nome} at start", atteso, lambda n=nome: d.testo(caselle[n]))
    d.attendi(f"E3 = {E3_INIZIO} V in every method's section",
              lambda: con_e3(radice, E3_INIZIO) >= RISOLUTIVI)
    bottoni = {acc.name for acc in per_ruolo(radice, pyatspi.ROLE_PUSH_BUTTON)}
    for q in INGRESSI:
        for nome in (piu(q), meno(q)):
            if nome not in bottoni:
                raise Fallito(f"no step button named {nome!r}")
    d.passo(f"start: five boxes, ten step buttons, E3 = {E3_INIZIO} V in the sections")

    # Every drawing a picture with its name and its words.
    figure = per_ruolo(radice, pyatspi.ROLE_IMAGE)
    if len(figure) < 6:
        raise Fallito(f"{len(figure)} pictures, expected the 2 partial circuits, the 2 "
                      "equivalents and the 2 plots at least")
    for f in figure:
        if not f.name or not f.description:
            raise Fallito(f"a picture without name or description: {f.name!r}")
    d.passo("pictures: " + "; ".join(f.name for f in figure))

    # R3 = 10 typed with real keys, then Enter.
    d.scrivi_in(caselle, "R3", "10")
    d.tasti("Return")
    d.attendi(f"E3 = {E3_DOPO} V in every method's section",
              lambda: con_e3(radice, E3_DOPO) >= RISOLUTIVI)
    if con_e3(radice, E3_INIZIO):
        raise Fallito(f"a section still says E3 = {E3_INIZIO} V")
    d.attendi(f"a picture's description saying {valore(E3_DOPO)}",
              lambda: any(valore(E3_DOPO) in f.description for f in per_ruolo(radice, pyatspi.ROLE_IMAGE)))
    d.passo(f"R3 = 10 and Enter: E3 = {E3_DOPO} V in the sections and the pictures")

    # The step button of R3, by a real click: R3 = 10.1 everywhere.
    pulsante = next(acc for acc in per_ruolo(radice, pyatspi.ROLE_PUSH_BUTTON) if acc.name == piu("R3"))
    d.clic(pulsante)
    d.uguale("R3 after its +", valore("10.1"), lambda: d.testo(caselle["R3"]))
    d.attendi("R3 = 10.1 in the sections",
              lambda: any(f"R3 = {valore('10.1')} \u03a9" in t for t in testi(radice)))
    d.passo("the + of R3: 10.1 in the box and the sections")

    # By the keyboard alone: Tab, as real key presses, from R3 reaches a
    # drawing, which a screen reader then announces by its name.
    d.clic(caselle["R3"])
    d.attendi("the focus in R3", lambda: d.stato(caselle["R3"], pyatspi.STATE_FOCUSED))
    figure = per_ruolo(radice, pyatspi.ROLE_IMAGE)
    for colpi in range(1, 61):
        d.tasti("Tab")
        raggiunta = next((f for f in figure if d.stato(f, pyatspi.STATE_FOCUSED)), None)
        if raggiunta:
            break
    else:
        raise Fallito("60 presses of Tab from R3 reached no drawing")
    d.passo(f"Tab x {colpi} from R3: the focus on the picture {raggiunta.name!r}")
    del finestra


if __name__ == "__main__":
    sys.exit(d.avvia(principale))
