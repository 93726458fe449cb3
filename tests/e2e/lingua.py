"""Ambivolta in a language of translations/ on a real desktop, read as a
screen reader would: the program started with LANGUAGE set by lingua.sh
picks that catalogue itself. Every name of a control, the caption of Bt and
the text of Tx are compared whole with the catalogue; no control keeps an
Italian name; the values keep the separator of the number settings. Bt is
clicked for real, and a screenshot of the window with Tx shown is saved.

Run by desktop.sh inside its X server, window manager and D-Bus session:

    /usr/bin/python3 lingua.py PROGRAM_PID CATALOGUE.ts SEPARATOR SCREENSHOT.png
"""

import subprocess
import sys
import xml.etree.ElementTree as ET

import pyatspi

import desktop as d


def testo_ts(elemento):
    """The text of a <source> or <translation>, each <byte value="xd"/> a CR."""
    parti = [elemento.text or ""]
    for figlio in elemento:
        if figlio.tag == "byte":
            v = figlio.get("value", "")
            parti.append(chr(int(v[1:], 16) if v.startswith("x") else int(v)))
        parti.append(figlio.tail or "")
    return "".join(parti)


def catalogo(file):
    """context -> Italian text -> translation, finished ones only."""
    contesti = {}
    for contesto in ET.parse(file).getroot().iter("context"):
        testi = contesti.setdefault(contesto.findtext("name"), {})
        for m in contesto.iter("message"):
            t = m.find("translation")
            if t.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            testi[testo_ts(m.find("source"))] = testo_ts(t)
    return contesti


def principale(pid, file, separatore, foto):
    form1 = catalogo(file)["Form1"]
    finestra = d.finestra_x(pid)
    radice = d.applicazione(pid)
    bt = form1["Uando Th\u00e9venin in sette passaggi"]
    tx = form1["Sette passaggi di Th\u00e9venin"]

    # The names that desktop.py finds the Italian window's controls by, in
    # the language, the step written with the separator; none of the Italian
    # ones left.
    modelli = [d.BT, d.TX, *d.PANNELLI,
               *(f"{segno} {q}, {verbo} di %p" for q in ("E1", "E2", "R1", "R2", "R3")
                 for segno, verbo in (("+", "aumenta"), ("-", "diminuisci")))]
    passo = f"0{separatore}1"
    italiani = {m.replace("%p", passo) for m in modelli}
    attesi = {form1.get(m, m).replace("%p", passo) for m in modelli}

    def nomi():
        return {acc.name for acc in d.discendenti(radice) if acc.name}
    d.uguale("every translated name", set(), lambda: attesi - nomi())
    italiani = sorted((italiani - attesi) & nomi())
    if italiani:
        raise d.Fallito(f"controls still named in Italian: {italiani}")
    d.passo(f"{len(attesi)} names as the catalogue has them, none in Italian")

    def per_nome(nome, ruolo):
        for acc in d.discendenti(radice):
            if acc.name == nome and acc.getRole() == ruolo:
                return acc
        return None
    pulsante = d.attendi(f"the button {bt!r}", lambda: per_nome(bt, pyatspi.ROLE_PUSH_BUTTON))
    casella = d.attendi(f"the box {tx!r}", lambda: per_nome(tx, pyatspi.ROLE_TEXT))
    e3 = d.attendi("the box E3", lambda: per_nome("E3", pyatspi.ROLE_TEXT))
    d.uguale("E3's value", f"95{separatore}24", lambda: d.testo(e3))

    d.clic(pulsante)
    d.uguale("Tx shown after a click on Bt", True, lambda: d.stato(casella, pyatspi.STATE_SHOWING))
    atteso = form1[next(s for s in form1 if s.startswith("    'si sostituisce"))]
    d.uguale("the text of Tx", atteso.replace("\r\n", "\n").rstrip("\n"),
             lambda: d.testo(casella).rstrip("\n"))
    d.passo("Bt's caption and the explanation in Tx as the catalogue has them")
    subprocess.run(["import", "-window", finestra, foto], check=True, timeout=20)
    d.passo(f"screenshot: {foto}")


def main():
    pid, file, separatore, foto = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    try:
        principale(pid, file, separatore, foto)
    except d.Fallito as errore:
        print(f"FAIL: {errore}", file=sys.stderr, flush=True)
        return 1
    print("ok", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
