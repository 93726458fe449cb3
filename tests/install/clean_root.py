"""The installed program in the clean root, read through AT-SPI as a screen
reader would: Bt carries its whole caption; a real click on it shows Tx; Tx
lays out the explanation's 22 lines each on one line of its own, none
wrapped; and on the screen Tx shows each line that is not blank as one band
of text, the last one above its lower edge.

Run by clean_root.sh in its X server and D-Bus session:

    /usr/bin/python3 clean_root.py PROGRAM_PID

The helpers come from the desktop test; every wait has its deadline there.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import pyatspi  # noqa: E402

from desktop import (BT, SCADENZA, TX, Fallito, applicazione, attendi, clic,  # noqa: E402
                     discendenti, finestra_x, passo, riquadro, stato, testo)

RIGHE = 22
MARGINE = 3  # pixels inside Tx's edge: its frame


def controllo(radice, ruolo, nome):
    trovati = [a for a in discendenti(radice) if a.getRole() == ruolo and a.name == nome]
    if len(trovati) != 1:
        raise Fallito(f"{len(trovati)} controls named {nome!r}, not one")
    return trovati[0]


def righe_mostrate(tx):
    """The lines of Tx as laid out on the screen, top to bottom: the line at
    each character offset, once each."""
    t = tx.queryText()
    righe = {}
    for offset in range(t.characterCount):
        parte, a, b = t.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        righe[(a, b)] = parte
    return [righe[k] for k in sorted(righe)]


def principale(pid):
    finestra_x(pid)
    radice = applicazione(pid)
    bt = attendi("Bt by its caption", lambda: controllo(radice, pyatspi.ROLE_PUSH_BUTTON, BT))
    tx = attendi("Tx by its name", lambda: controllo(radice, pyatspi.ROLE_TEXT, TX))
    passo(f"Bt carries its whole caption: {BT!r}")

    clic(bt)
    attendi("Tx showing after the click on Bt", lambda: stato(tx, pyatspi.STATE_SHOWING))
    passo("a click on Bt shows Tx")

    logiche = testo(tx).split("\n")
    if logiche[-1] != "" or len(logiche) != RIGHE + 1:
        raise Fallito(f"Tx holds {len(logiche) - 1} lines, not {RIGHE}")
    logiche = logiche[:-1]
    mostrate = [parte.rstrip("\n") for parte in righe_mostrate(tx)]
    if mostrate[-1] == "":
        mostrate = mostrate[:-1]  # the empty line after the last line break
    if mostrate != logiche:
        spezzate = [r for r in mostrate if r not in logiche]
        raise Fallito(f"Tx lays out {len(mostrate)} lines for its {RIGHE}; "
                      f"wrapped pieces: {spezzate!r}")
    passo(f"Tx lays out its {RIGHE} lines each on one line, none wrapped")

    # As drawn: one band of dark rows for each line that is not blank, the
    # last one above Tx's lower edge. A wrapped line would add a band, a line
    # cut off below would take one away or touch the edge.
    x, y, w, h = riquadro(tx)
    dentro = (x + MARGINE, y + MARGINE, w - 2 * MARGINE, h - 2 * MARGINE)
    piene = [r for r in logiche if r.strip()]

    def disegnate():
        bande = bande_scure(dentro)
        return bande if len(bande) == len(piene) and bande[-1][1] < dentro[3] - 1 else None

    try:
        bande = attendi("Tx drawn with every line whole", disegnate)
    except Fallito:
        bande = bande_scure(dentro)
        raise Fallito(f"Tx shows {len(bande)} bands of text in its {dentro[3]} rows for its "
                      f"{len(piene)} lines that are not blank: {bande}") from None
    passo(f"Tx shows {len(bande)} bands of text for its {len(piene)} lines that are not "
          f"blank, the last at rows {bande[-1][0]} to {bande[-1][1]} of {h - 2 * MARGINE}")


def bande_scure(rettangolo):
    """The runs of rows, top to bottom, in which the screen holds a pixel
    darker than mid grey inside rettangolo (x, y, width, height)."""
    x, y, w, h = rettangolo
    schermo = subprocess.run(["import", "-window", "root", "png:-"], check=True,
                             capture_output=True, timeout=SCADENZA).stdout
    testo_pixel = subprocess.run(
        ["convert", "png:-", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "Gray",
         "-threshold", "50%", "txt:-"],
        input=schermo, check=True, capture_output=True, timeout=SCADENZA).stdout.decode()
    scure = set()
    for riga in testo_pixel.splitlines()[1:]:
        posizione, _, valore = riga.partition(":")
        if "gray(0)" in valore or "#000000" in valore:
            scure.add(int(posizione.split(",")[1]))
    bande = []
    for r in sorted(scure):
        if bande and r == bande[-1][1] + 1:
            bande[-1][1] = r
        else:
            bande.append([r, r])
    return bande


def main():
    try:
        principale(int(sys.argv[1]))
    except Fallito as errore:
        print(f"FAIL: {errore}", file=sys.stderr, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
