// Every text a person reads on the page (each label's caption, each box's
// text, the captions of the step buttons and of Bt, the explanation in Tx
// shown) measured on screenshots at scale 1 and 2 as on the desktop's grab:
// its darkest glyph pixel against the background right behind it, at
// least 4.5:1; and the greyed results plainly lighter than the black of the
// input boxes, so that they still read as results.
// node contrasto.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, fileUrl, immagine, misuraTesto, rapporto, luminanza, esadecimale } = require('./banco');

const [pagina] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node contrasto.test.js PAGE_HTML');
  process.exit(2);
}
richiedi(pagina);

const TESTI = ['etichetta', 'ingresso', 'risultato', 'passo', 'tasto', 'multiriga'];

// Where each text lies, in CSS pixels of the viewport: inside the control's
// border (a box: inside its padding's first column too, where the caret
// goes), cut to the panel that holds it.
function zone(generi) {
  const dentro = (el) => {
    const r = el.getBoundingClientRect();
    return { x1: r.left + el.clientLeft, y1: r.top + el.clientTop,
      x2: r.left + el.clientLeft + el.clientWidth, y2: r.top + el.clientTop + el.clientHeight };
  };
  const { forma, elementi } = window.ambivolta;
  return forma.controlli.filter((c) => generi.includes(c.genere)).map((c) => {
    const el = elementi.get(c.nome);
    const z = dentro(el);
    if (c.genere === 'ingresso' || c.genere === 'risultato') Object.assign(z, { x1: z.x1 + 1, y1: z.y1 + 1, x2: z.x2 - 1, y2: z.y2 - 1 });
    const p = dentro(el.parentElement);
    return { nome: c.nome, genere: c.genere, testo: c.genere === 'multiriga' ? '' : el.value || el.textContent,
      x1: Math.max(z.x1, p.x1), y1: Math.max(z.y1, p.y1), x2: Math.min(z.x2, p.x2), y2: Math.min(z.y2, p.y2) };
  });
}

// The device pixels wholly inside a zone of CSS pixels.
const dispositivo = (z, s) => {
  const x = Math.ceil(z.x1 * s - 1e-9);
  const y = Math.ceil(z.y1 * s - 1e-9);
  return { x, y, larghezza: Math.floor(z.x2 * s + 1e-9) - x, altezza: Math.floor(z.y2 * s + 1e-9) - y };
};

const testo = (m) => esadecimale(m.testo) + ' on ' + esadecimale(m.fondo) + ', ' + m.rapporto.toFixed(2) +
  ':1 (' + m.inchiostro + ' glyph pixels)';

for (const scala of [1, 2]) {
  test('contrast at scale ' + scala, async (t) => {
    const b = await apri(fileUrl(pagina), { scala });
    try {
      const misure = new Map();
      for (const spiegazione of [false, true]) {
        if (spiegazione) await b.clic('Bt');
        const img = immagine(await b.schermata());
        assert.equal(img.larghezza, 1005 * scala);
        const generi = spiegazione ? ['multiriga'] : TESTI.filter((g) => g !== 'multiriga');
        for (const z of await b.valuta(zone, generi)) {
          const m = misuraTesto(img, dispositivo(z, scala));
          misure.set(z.nome, m);
          await t.test(z.genere + ' ' + z.nome + (z.testo ? ' "' + z.testo + '"' : ''), () => {
            console.log('# ' + z.nome + ' at scale ' + scala + ': ' + testo(m));
            assert.ok(m.inchiostro > 0, 'no text found');
            assert.ok(m.rapporto >= 4.5, testo(m));
          });
        }
      }
      await t.test('the greyed results lighter than the input boxes', () => {
        const nero = misure.get('TxE1').testo;
        for (const r of ['TxE3', 'TxI1', 'TxI2', 'TxI3']) {
          const grigio = misure.get(r).testo;
          const distanza = rapporto(grigio, nero);
          assert.ok(luminanza(grigio) > luminanza(nero) && distanza >= 2.5,
            r + ' ' + esadecimale(grigio) + ', TxE1 ' + esadecimale(nero) + ': ' + distanza.toFixed(2) + ':1');
        }
      });
    } finally {
      await b.chiudi();
    }
  });
}
