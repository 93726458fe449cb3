#!/usr/bin/env python3
"""Writes the three pictures of the schematic as PNG files next to this script.

    python3 assets/genera_immagini.py

Black (#000000) drawings on #DCDCDC, 8-bit RGB, no interlace. Standard
library only. The files are committed; run this again only to change them.
"""

import os
import struct
import zlib

NERO = (0x00, 0x00, 0x00)
FONDO = (0xDC, 0xDC, 0xDC)


def resistenza():
    """36 x 141: the two leads in columns 17 and 18, rows 0-33 and 107-140,
    and between them, on rows 34-106, a zig-zag 2 pixels thick."""
    larghezza, altezza = 36, 141
    nero = set()
    for riga in list(range(0, 34)) + list(range(107, 141)):
        nero.add((17, riga))
        nero.add((18, riga))
    punti = [(18, 34), (35, 40), (0, 52), (35, 64), (0, 76), (35, 88), (0, 100), (17, 106)]
    for (x0, y0), (x1, y1) in zip(punti, punti[1:]):
        # Every stroke is wider than it is high: one pixel pair per column,
        # the row taken on the straight line between the two points.
        passo = 1 if x1 > x0 else -1
        for x in range(x0, x1 + passo, passo):
            y = y0 + (y1 - y0) * (x - x0) / (x1 - x0)
            r = int(y + 0.5)  # never a tie: 12 and 6 rows over 35 and 17 columns
            nero.add((x, r))
            if r + 1 <= 106:  # the lower lead alone fills row 107
                nero.add((x, r + 1))
    return larghezza, altezza, nero


# Upward arrow, 23 x 38: the black columns of each row.
FRECCIA = {}
for _r in range(1, 4):
    FRECCIA[_r] = (11, 11)
for _r, _c in ((4, 10), (6, 9), (8, 8), (10, 7), (12, 6), (14, 5)):
    FRECCIA[_r] = FRECCIA[_r + 1] = (_c, 22 - _c)
for _r in range(16, 33):
    FRECCIA[_r] = (10, 12)


def freccia(verso_il_basso):
    larghezza, altezza = 23, 38
    nero = set()
    for riga, (da, a) in FRECCIA.items():
        r = altezza - 1 - riga if verso_il_basso else riga
        for x in range(da, a + 1):
            nero.add((x, r))
    return larghezza, altezza, nero


def png(larghezza, altezza, nero):
    righe = bytearray()
    for y in range(altezza):
        righe.append(0)  # filter: none
        for x in range(larghezza):
            righe.extend(NERO if (x, y) in nero else FONDO)

    def blocco(tipo, dati):
        corpo = tipo + dati
        return struct.pack(">I", len(dati)) + corpo + struct.pack(">I", zlib.crc32(corpo))

    testata = struct.pack(">IIBBBBB", larghezza, altezza, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + blocco(b"IHDR", testata)
            + blocco(b"IDAT", zlib.compress(bytes(righe), 9)) + blocco(b"IEND", b""))


def main():
    cartella = os.path.dirname(os.path.abspath(__file__))
    for nome, immagine in (("resistenza.png", resistenza()),
                           ("freccia_su.png", freccia(False)),
                           ("freccia_giu.png", freccia(True))):
        with open(os.path.join(cartella, nome), "wb") as f:
            f.write(png(*immagine))


if __name__ == "__main__":
    main()
