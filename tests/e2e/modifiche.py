"""Ambivolta's input boxes edited through AT-SPI's EditableText, as an
assistive technology, voice control or a GUI test tool edits them, on a real
desktop: the text is set, inserted or deleted with no key press, then a
person presses Enter in the box (a real X key event) or clicks a step
button. What the box shows is what the circuit uses: the nine boxes then
show the solution for the text put in.

Run by desktop.sh inside its X server, window manager and D-Bus session:

    /usr/bin/python3 modifiche.py PROGRAM_PID

Value texts are expected with the decimal separator of LC_ALL, as in
desktop.py, whose helpers this uses.
"""

import sys

import pyatspi

import desktop as d
from desktop import Fallito, meno, piu, valore

INIZIO = ("100", "100", "95.24", "2", "2", "20", "2.38", "2.38", "4.76")

# Each row: what a person or a tool does, step by step, and the nine boxes
# afterwards (TxE1 ... TxI3, written with the point). A step is
#   ("imposta", box, text)     SetTextContents; every "." of the text is
#                              written as the locale's separator
#   ("letterale", box, text)   SetTextContents of the text as it stands
#   ("inserisci", box, text)   InsertText at the end of the box's text
#   ("cancella", box)          DeleteText of the box's whole text
#   ("prova", box, text)       SetTextContents, whatever the box then shows
#   ("invio", box)             a click into the box, then Return
#   ("clic", name)             a click on the push button of that name
RIGHE = [
    (f"SetTextContents {valore('7.5')} into R3, then Enter",
     [("imposta", "R3", "7.5"), ("invio", "R3")],
     ("100", "100", "88.24", "2", "2", "7.5", "5.88", "5.88", "11.76")),
    (f"SetTextContents {valore('40.3')} into R1, then Enter",
     [("imposta", "R1", "40.3"), ("invio", "R1")],
     ("100", "100", "91.3", "40.3", "2", "20", "0.22", "4.35", "4.57")),
    ("SetTextContents 7.5, with the point, which either locale reads, into R3, then Enter",
     [("letterale", "R3", "7.5"), ("invio", "R3")],
     ("100", "100", "88.24", "2", "2", "7.5", "5.88", "5.88", "11.76")),
    (f"SetTextContents {valore('-12.5')} into E1, then the - of E1",
     [("imposta", "E1", "-12.5"), ("clic", meno("E1"))],
     ("-12.6", "100", "41.62", "2", "2", "20", "-27.11", "29.19", "2.08")),
    ("InsertText 5 at the end of E1, then the + of E1",
     [("inserisci", "E1", "5"), ("clic", piu("E1"))],
     ("1005.1", "100", "526.24", "2", "2", "20", "239.43", "-213.12", "26.31")),
    ("SetTextContents 12 into the display box E3",
     [("prova", "E3", "12")],
     INIZIO),
    ("DeleteText of the whole of R1, then Enter",
     [("cancella", "R1"), ("invio", "R1")],
     ("100", "100", "99.53", "0.1", "2", "20", "4.74", "0.24", "4.98")),
]

INGRESSI = ("E1", "E2", "R1", "R2", "R3")


def modificabile(acc):
    acc.clearCache()
    return acc.queryEditableText()


def esegui(c, passo):
    tipo, nome = passo[0], passo[1]
    if tipo == "clic":
        d.clic(c[nome])
        return
    box = c[nome]
    if tipo == "invio":
        d.clic(box)
        d.attendi(f"the focus in {nome}", lambda: d.stato(box, pyatspi.STATE_FOCUSED))
        d.tasti("Return")
        return
    prima = d.testo(box)
    if tipo == "prova":
        modificabile(box).setTextContents(passo[2])
        return
    if tipo in ("imposta", "letterale"):
        atteso = valore(passo[2]) if tipo == "imposta" else passo[2]
        esito = modificabile(box).setTextContents(atteso)
    elif tipo == "inserisci":
        atteso = prima + passo[2]
        esito = modificabile(box).insertText(len(prima), passo[2], len(passo[2]))
    elif tipo == "cancella":
        atteso = ""
        esito = modificabile(box).deleteText(0, len(prima))
    else:
        raise Fallito(f"unknown step {tipo!r}")
    if not esito:
        raise Fallito(f"{tipo} into {nome} was refused")
    d.uguale(f"{nome} after {tipo}", atteso, lambda: d.testo(box))


def riporta_all_inizio(c):
    """The start values back in the five boxes, then Enter: the start texts."""
    for nome, testo in zip(INGRESSI, ("100", "100", "2", "2", "20")):
        if not modificabile(c[nome]).setTextContents(testo):
            raise Fallito(f"SetTextContents into {nome} was refused")
        d.uguale(f"{nome} set back", testo, lambda n=nome: d.testo(c[n]))
    esegui(c, ("invio", "E1"))
    d.caselle_mostrano(c, INIZIO, "with the start values set back")


def principale(pid):
    d.finestra_x(pid)
    radice = d.applicazione(pid)
    c = d.attendi("every control by its accessible name", lambda: d.indice(radice))
    d.caselle_mostrano(c, INIZIO, "at start")
    for nome in INGRESSI:
        if not c[nome].getState().contains(pyatspi.STATE_EDITABLE):
            raise Fallito(f"{nome} is not editable through AT-SPI")
    d.passo("start: nine boxes as expected, the five input boxes editable")
    for i, (caso, passi, attese) in enumerate(RIGHE):
        if i > 0:
            riporta_all_inizio(c)
        for p in passi:
            esegui(c, p)
        d.caselle_mostrano(c, attese, f"after {caso}")
        d.passo(f"{caso}: {' '.join(valore(t) for t in attese)}")


if __name__ == "__main__":
    sys.exit(d.avvia(principale))
