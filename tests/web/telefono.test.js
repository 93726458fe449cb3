// The page on touch screens of a phone, upright and on its side, and of a
// tablet: the window scales as one to fit the viewport, centred, with every
// control inside it and the layout of scale 1 unchanged underneath; every
// one of the eleven buttons answers a tap, two quick taps are two steps,
// and a box tapped takes an on-screen keyboard's input.
// node telefono.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, occorre, fileUrl, INIZIO, PASSI } = require('./banco');

const [pagina] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node telefono.test.js PAGE_HTML');
  process.exit(2);
}
richiedi(pagina);
occorre('touch');

const SCHERMI = [
  ['phone upright', 390, 844],
  ['phone on its side', 844, 390],
  ['tablet', 768, 1024],
];

// Where the page placed everything, and where its description puts it.
function misure() {
  const { forma, elementi } = window.ambivolta;
  const r = (el) => {
    const b = el.getBoundingClientRect();
    return { x: b.left, y: b.top, larghezza: b.width, altezza: b.height };
  };
  const form = document.getElementById(forma.nome);
  return {
    vista: { larghezza: window.innerWidth, altezza: window.innerHeight },
    scorre: document.documentElement.scrollWidth > window.innerWidth ||
      document.documentElement.scrollHeight > window.innerHeight,
    form: r(form),
    controlli: forma.controlli.filter((c) => !elementi.get(c.nome).hidden).map((c) => {
      const el = elementi.get(c.nome);
      return { nome: c.nome, disco: c.genere === 'disco', px: c.px, schermo: r(el),
        layout: { x: el.offsetLeft, y: el.offsetTop, larghezza: el.offsetWidth, altezza: el.offsetHeight } };
    }),
  };
}

for (const [nome, larghezza, altezza] of SCHERMI) {
  test(nome + ', ' + larghezza + ' x ' + altezza, async (t) => {
    const b = await apri(fileUrl(pagina), { larghezza, altezza, touch: true });
    try {
      await t.test('the window fits, scaled as one, centred', async () => {
        const m = await b.valuta(misure);
        assert.deepEqual(m.vista, { larghezza, altezza });
        assert.equal(m.scorre, false, 'the page scrolls');
        const scala = Math.min(larghezza / 1005, altezza / 585);
        const vicino = (a, b, perche) => assert.ok(Math.abs(a - b) < 0.01, perche + ': ' + a + ', not ' + b);
        vicino(m.form.larghezza, 1005 * scala, 'width');
        vicino(m.form.altezza, 585 * scala, 'height');
        vicino(m.form.x, (larghezza - 1005 * scala) / 2, 'left');
        vicino(m.form.y, (altezza - 585 * scala) / 2, 'top');
        for (const c of m.controlli) {
          const s = c.schermo;
          assert.ok(s.x >= m.form.x - 0.01 && s.y >= m.form.y - 0.01 && s.x + s.larghezza <= m.form.x + m.form.larghezza + 0.01 &&
            s.y + s.altezza <= m.form.y + m.form.altezza + 0.01, c.nome + ' outside the window: ' + JSON.stringify(s));
          // Underneath, the layout of scale 1: no reflow.
          if (!c.disco) assert.deepEqual(c.layout, c.px, c.nome);
        }
      });

      for (const [tasto, dopo] of PASSI) {
        await t.test('a tap on ' + tasto, async () => {
          await b.ricarica();
          await b.tocca(tasto);
          assert.deepEqual(await b.nove(), dopo.split(' '));
        });
      }

      await t.test('a tap on Bt shows Tx, another hides it', async () => {
        await b.ricarica();
        await b.tocca('Bt');
        assert.equal(await b.visibile('Tx'), true);
        await b.tocca('Bt');
        assert.equal(await b.visibile('Tx'), false);
      });

      await t.test('two quick taps are two steps', async () => {
        await b.ricarica();
        const r = await b.riquadro('BtR3p');
        await b.toccaIn(r.x + r.width / 2, r.y + r.height / 2);
        await b.toccaIn(r.x + r.width / 2, r.y + r.height / 2);
        assert.equal(await b.valore('TxR3'), '20,2');
      });

      // An on-screen keyboard sends no key codes for what it types, only
      // the text, as an input method does.
      await t.test('a tapped box takes an on-screen keyboard\'s text', async () => {
        await b.ricarica();
        await b.tocca('TxR3');
        assert.equal(await b.fuoco(), 'TxR3');
        await b.premi('Backspace');
        await b.premi('Backspace');
        await b.inserisci('7');
        assert.deepEqual(await b.nove(), INIZIO[','].map((v, i) => (i === 5 ? '7' : v)));
        await b.premi('Enter');
        assert.deepEqual(await b.nove(), '100 100 87,5 2 2 7 6,25 6,25 12,5'.split(' '));
      });
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}
