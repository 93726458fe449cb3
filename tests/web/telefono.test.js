// The page on touch screens of a phone, upright and on its side, and of a
// tablet: the window scales as one to fit the viewport, centred, with every
// control inside it and the layout of scale 1 unchanged underneath; on the
// phone held upright it is drawn turned a quarter turn, filling the
// screen; every one of the eleven buttons answers a tap, two quick taps are
// two steps, and a box tapped takes an on-screen keyboard's input. The
// touch areas: every step button's at least 24 x 24 CSS pixels on the
// phone, 200 taps at random points of the areas each acting on the control
// tapped, and the window drawn as for a mouse. The screenshots of the phone
// stay beside the page, to be looked at.
// node telefono.test.js PAGE_HTML [SCREENSHOT_PREFIX]
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, occorre, fileUrl, immagine, INIZIO, PASSI } = require('./banco');

const [pagina, schermate] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node telefono.test.js PAGE_HTML [SCREENSHOT_PREFIX]');
  process.exit(2);
}
richiedi(pagina);
occorre('touch');

// Name, width, height, drawn turned.
const SCHERMI = [
  ['phone upright', 390, 844, true],
  ['phone on its side', 844, 390, false],
  ['tablet', 768, 1024, false],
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
      // A push button's face: inside the border that is its touch area
      // (on a touch screen, where the pointer is coarse).
      const faccia = el instanceof HTMLButtonElement && matchMedia('(pointer: coarse)').matches;
      return { nome: c.nome, disco: c.genere === 'disco', px: c.px, schermo: r(el),
        layout: faccia ? { x: el.offsetLeft + el.clientLeft, y: el.offsetTop + el.clientTop, larghezza: el.clientWidth, altezza: el.clientHeight } :
          { x: el.offsetLeft, y: el.offsetTop, larghezza: el.offsetWidth, altezza: el.offsetHeight } };
    }),
  };
}

// Whether the engine's touch screen tells the page its pointer is coarse,
// which is what the page goes by (Firefox's, under WebDriver BiDi, does
// not: there the page is as for a mouse).
const grossolano = (b) => b.valuta(() => matchMedia('(pointer: coarse)').matches);

for (const [nome, larghezza, altezza, girataSeToccata] of SCHERMI) {
  test(nome + ', ' + larghezza + ' x ' + altezza, async (t) => {
    const b = await apri(fileUrl(pagina), { larghezza, altezza, touch: true });
    try {
      const girata = girataSeToccata && await grossolano(b);
      await t.test('the window fits, scaled as one, centred', async () => {
        const m = await b.valuta(misure);
        assert.deepEqual(m.vista, { larghezza, altezza });
        assert.equal(m.scorre, false, 'the page scrolls');
        // Turned, the window's width runs down the screen.
        const [l, a] = girata ? [585, 1005] : [1005, 585];
        const scala = Math.min(larghezza / l, altezza / a);
        const vicino = (x, y, perche) => assert.ok(Math.abs(x - y) < 0.01, perche + ': ' + x + ', not ' + y);
        vicino(m.form.larghezza, l * scala, 'width');
        vicino(m.form.altezza, a * scala, 'height');
        vicino(m.form.x, (larghezza - l * scala) / 2, 'left');
        vicino(m.form.y, (altezza - a * scala) / 2, 'top');
        // Filling the screen: as wide or as high as it.
        assert.ok(Math.abs(m.form.larghezza - larghezza) < 0.01 || Math.abs(m.form.altezza - altezza) < 0.01);
        // Which way: its title bar, Bt, along the right edge when turned.
        const bt = m.controlli.find((c) => c.nome === 'Bt').schermo;
        if (girata) assert.ok(bt.x > larghezza / 2 && bt.altezza > bt.larghezza, 'Bt at ' + JSON.stringify(bt));
        else assert.ok(bt.y < altezza / 2 && bt.larghezza > bt.altezza, 'Bt at ' + JSON.stringify(bt));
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

// The controls with a touch area, and where each area is on the screen:
// a push button's is the button, an input box's the element behind it.
function aree() {
  const { forma } = window.ambivolta;
  return forma.controlli.filter((c) => ['passo', 'ingresso', 'tasto'].includes(c.genere)).map((c) => {
    const el = document.getElementById(c.genere === 'ingresso' ? 'area-' + c.nome : c.nome);
    const b = el.getBoundingClientRect();
    return { nome: c.nome, genere: c.genere, x: b.left, y: b.top, larghezza: b.width, altezza: b.height };
  });
}

// The same random taps at every run.
function casuale(seme) {
  let s = seme;
  return () => {
    s = (s * 1103515245 + 12345) % 2147483648;
    return s / 2147483648;
  };
}

// The box a step button steps.
const casellaDi = (tasto) => 'Tx' + tasto.slice(2, 4);

for (const [nome, larghezza, altezza] of [['phone upright', 390, 844], ['phone on its side', 844, 390]]) {
  test('touch areas, ' + nome + ', ' + larghezza + ' x ' + altezza, async (t) => {
    const b = await apri(fileUrl(pagina), { larghezza, altezza, touch: true });
    try {
      if (!await grossolano(b)) {
        t.skip(b.motore + ': its touch screen does not report a coarse pointer, so the page has no touch areas');
        return;
      }
      if (schermate) await b.schermata(schermate + '-' + (altezza > larghezza ? 'verticale' : 'orizzontale') + '.png');
      const zone = await b.valuta(aree);

      await t.test('every step button takes taps in at least 24 x 24 CSS pixels', () => {
        const piccole = zone.filter((z) => z.genere === 'passo' && (z.larghezza < 24 || z.altezza < 24));
        assert.deepEqual(piccole, []);
      });

      await t.test('no area over another', () => {
        const sopra = [];
        for (const a of zone) {
          for (const q of zone) {
            if (a.nome < q.nome && a.x < q.x + q.larghezza - 0.01 && q.x < a.x + a.larghezza - 0.01 &&
                a.y < q.y + q.altezza - 0.01 && q.y < a.y + a.altezza - 0.01) sopra.push(a.nome + ' and ' + q.nome);
          }
        }
        assert.deepEqual(sopra, []);
      });

      await t.test('200 taps at random points of the areas, each on the control tapped', async () => {
        await b.valuta(() => {
          window.cliccati = [];
          document.addEventListener('click', (e) => window.cliccati.push(e.target.id), true);
        });
        const caso = casuale(18);
        const sbagli = [];
        for (let i = 0; i < 200; ++i) {
          const z = zone[Math.floor(caso() * zone.length)];
          // Inside, 4 pixels from the edge where a neighbour's area may
          // begin: nearer than that, the browser's touch adjustment gives
          // a touch to whichever of the two it finds likelier.
          const x = z.x + 4 + caso() * (z.larghezza - 8);
          const y = z.y + 4 + caso() * (z.altezza - 8);
          // Tx shown by a tap on Bt lies in front of much of the window.
          if (await b.visibile('Tx')) await b.tocca('Bt');
          const prima = await b.nove();
          await b.valuta(() => { window.cliccati = []; });
          await b.toccaIn(x, y);
          const dopo = await b.nove();
          const cliccati = await b.valuta(() => window.cliccati);
          const dove = z.nome + ' at ' + x.toFixed(1) + ',' + y.toFixed(1) + ': ';
          if (z.genere === 'ingresso') {
            if (await b.fuoco() !== z.nome) sbagli.push(dove + 'the focus went to ' + await b.fuoco());
          } else if (cliccati[cliccati.length - 1] !== z.nome) {
            sbagli.push(dove + 'clicked ' + cliccati.join(' '));
          } else if (z.genere === 'passo') {
            const k = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'].indexOf(casellaDi(z.nome));
            if (dopo[k] === prima[k]) sbagli.push(dove + casellaDi(z.nome) + ' stayed ' + prima[k]);
          } else if (!await b.visibile('Tx')) {
            sbagli.push(dove + 'Tx did not show');
          }
        }
        assert.deepEqual(sbagli, []);
      });
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// With a touch screen and with a mouse, at the same size, the window looks
// the same: the areas are not drawn, and the buttons' faces are as the
// browser draws them. Only the edges of the buttons' faces are smoothed a
// little differently at a scale between whole ones (by up to 45 of 255 in
// a colour channel; a face one pixel off or an area drawn differs by far
// more).
test('the window drawn the same for touch and for a mouse', async () => {
  const viste = [];
  for (const touch of [true, false]) {
    const b = await apri(fileUrl(pagina), { larghezza: 844, altezza: 390, touch });
    try {
      viste.push(immagine(await b.schermata()));
    } finally {
      await b.chiudi();
    }
  }
  const [a, m] = viste;
  const diverse = [];
  for (let y = 0; y < a.altezza; ++y) {
    for (let x = 0; x < a.larghezza; ++x) {
      const p = a.rgb(x, y);
      const q = m.rgb(x, y);
      const d = Math.max(...[16, 8, 0].map((k) => Math.abs(((p >> k) & 255) - ((q >> k) & 255))));
      if (d > 56) diverse.push(x + ',' + y + ' ' + a.colore(x, y) + ' ' + m.colore(x, y));
    }
  }
  assert.deepEqual(diverse.slice(0, 10), []);
});
