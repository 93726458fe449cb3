// The value boxes' tooltips, the page's own, as people call them up: the
// mouse resting on a box and moving onto the tooltip; Tab and Shift+Tab,
// typing under it and Enter, which it follows; Escape, which hides it and
// nothing else; a click, which shows none; taps on a phone (display boxes
// and anywhere on their panels, input boxes with the on-screen keyboard's
// text, elsewhere, a step button); the text against the circuit worked out here, in Italian and
// English; and the place of every box's tooltip on a desktop window, a
// small one, a phone on its side and upright: clear of every step button
// (its touch area on a touch screen) and of its own box, inside the window
// and the visual viewport, its text drawn at 12 CSS pixels or more, in
// front of what it covers. The screenshots of I3's
// tooltip on each screen stay beside the page, to be looked at.
// node suggerimento.test.js PAGE_HTML [SCREENSHOT_PREFIX]
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, fileUrl, nonPuo } = require('./banco');

const [pagina, schermate] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node suggerimento.test.js PAGE_HTML [SCREENSHOT_PREFIX]');
  process.exit(2);
}
richiedi(pagina);

const CASELLE = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'];
// Each display box's panel, which takes the focus for it.
const PANNELLO = { TxE3: 'Picture9', TxI1: 'Picture3', TxI2: 'Picture6', TxI3: 'Picture8' };

// The tooltips that show, in the page: each one's box, text and place,
// and whether it is what the viewport shows at its middle.
function visti() {
  return [...document.querySelectorAll('.suggerimento')].filter((el) => !el.hidden).map((el) => {
    const r = el.getBoundingClientRect();
    const centro = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return { casella: el.id.replace('suggerimento-', ''), testo: el.textContent,
      r: { x: r.left, y: r.top, w: r.width, h: r.height }, davanti: centro !== null && el.contains(centro) };
  });
}
const mostrati = async (b) => (await b.valuta(visti)).map((v) => v.casella);

// The boxes whose tooltips show, once they are attesi (in the page: each
// change of a tooltip's hidden), or after some seconds those that show
// then, for the test's assertion to name.
const attendiMostrati = (b, attesi) => b.valuta(([attesi, limite]) => new Promise((fatto) => {
  const mostrati = () => [...document.querySelectorAll('.suggerimento')].filter((el) => !el.hidden)
    .map((el) => el.id.replace('suggerimento-', ''));
  let osservatore = null;
  let orologio = null;
  const fine = (m) => {
    if (osservatore) osservatore.disconnect();
    clearTimeout(orologio);
    fatto(m);
  };
  const guarda = () => {
    const m = mostrati();
    if (JSON.stringify(m) === JSON.stringify(attesi)) fine(m);
  };
  osservatore = new MutationObserver(guarda);
  osservatore.observe(document.body, { attributes: true, attributeFilter: ['hidden'], subtree: true, childList: true });
  orologio = setTimeout(() => fine(mostrati()), limite);
  guarda();
}), [attesi, 8000]);

// A double in full as the explanations write it: fifteen significant
// digits, trailing zeros dropped.
const esteso = (x, sep) => String(Number(x.toPrecision(15))).replace('.', sep);

// The four results' tooltips for E1, E2, R1, R2, R3, worked out here in
// IEEE doubles step by step as the seven steps go.
const DESCRIZIONI = {
  it: { TxE3: 'tensione sul carico', TxI1: 'corrente del ramo del generatore 1',
    TxI2: 'corrente del ramo del generatore 2', TxI3: 'corrente nel carico', valore: 'Valore non arrotondato: ' },
  en: { TxE3: 'voltage across the load', TxI1: 'current in the branch of generator 1',
    TxI2: 'current in the branch of generator 2', TxI3: 'current in the load', valore: 'Unrounded value: ' },
};
function attesi([E1, E2, R1, R2, R3], lingua, sep) {
  const Ie = (E1 - E2) / (R1 + R2);
  const Ve = E1 - R1 * Ie;
  const Re = (R1 * R2) / (R1 + R2);
  const I3 = Ve / (Re + R3);
  const E3 = R3 * I3;
  const I1 = (E1 - E3) / R1;
  const I2 = (E2 - E3) / R2;
  const n = (x) => esteso(x, sep);
  const d = DESCRIZIONI[lingua];
  const testo = (box, valore, formula) => box.slice(2) + ': ' + d[box] + '\n' + d.valore + n(valore) + '\n' + formula;
  return {
    TxE3: testo('TxE3', E3, 'E3 = R3 * I3 = ' + n(R3) + ' * ' + n(I3) + ' = ' + n(E3)),
    TxI1: testo('TxI1', I1, 'I1 = (E1 - E3) / R1 = (' + n(E1) + ' - ' + n(E3) + ') / ' + n(R1) + ' = ' + n(I1)),
    TxI2: testo('TxI2', I2, 'I2 = (E2 - E3) / R2 = (' + n(E2) + ' - ' + n(E3) + ') / ' + n(R2) + ' = ' + n(I2)),
    TxI3: testo('TxI3', I3, 'I3 = Ve / (Re + R3) = ' + n(Ve) + ' / (' + n(Re) + ' + ' + n(R3) + ') = ' + n(I3)),
  };
}

// The five parameters typed in, whole numbers, each box's text replaced
// and Enter pressed.
async function circuito(b, valori) {
  const ingressi = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];
  for (let i = 0; i < ingressi.length; ++i) {
    await b.metti(ingressi[i]);
    await b.valuta((n) => document.getElementById(n).select(), ingressi[i]);
    for (const c of String(valori[i])) await b.digita(c);
    await b.premi('Enter');
  }
}

// Where a box's tooltip stands against the controls, in the viewport:
// the step buttons and input boxes it meets (a button's rectangle holds its
// touch area on a touch screen, an input box's area is an element of its
// own), whether it meets its own box, whether it lies inside the window
// and the visual viewport, and the size of its text as drawn, in CSS
// pixels: its font scaled with the window.
function luogo(nome) {
  const el = document.getElementById('suggerimento-' + nome);
  const r = el.getBoundingClientRect();
  const incontra = (q) => r.left < q.right - 0.5 && q.left < r.right - 0.5 && r.top < q.bottom - 0.5 && q.top < r.bottom - 0.5;
  const passi = [...document.querySelectorAll('button.passo')].filter((p) => incontra(p.getBoundingClientRect())).map((p) => p.id);
  const propri = [document.getElementById(nome), document.getElementById('area-' + nome)]
    .filter((q) => q && q.offsetParent !== null && incontra(q.getBoundingClientRect())).map((q) => q.id);
  const f = document.getElementById('Form1').getBoundingClientRect();
  const dentro = (q) => r.left >= q.left - 0.5 && r.top >= q.top - 0.5 && r.right <= q.right + 0.5 && r.bottom <= q.bottom + 0.5;
  const vv = window.visualViewport || { offsetLeft: 0, offsetTop: 0, width: innerWidth, height: innerHeight };
  const m = new DOMMatrixReadOnly(getComputedStyle(document.getElementById('Form1')).transform);
  return { passi, propri, nellaFinestra: dentro(f),
    nellaVista: dentro({ left: vv.offsetLeft, top: vv.offsetTop, right: vv.offsetLeft + vv.width,
      bottom: vv.offsetTop + vv.height }),
    corpo: parseFloat(getComputedStyle(el).fontSize) * Math.hypot(m.a, m.b),
    r: [r.left, r.top, r.width, r.height].map(Math.round).join(' ') };
}

test('the mouse resting on a box, then on its tooltip, then elsewhere', async () => {
  const b = await apri(fileUrl(pagina) + '?lingua=it');
  try {
    for (const nome of ['TxI3', 'TxR3']) {
      await b.muovi(nome);
      assert.deepEqual(await attendiMostrati(b, [nome]), [nome], nome + ' after resting');
      // Onto the tooltip: it stays.
      const [v] = await b.valuta(visti);
      assert.ok(v.davanti, nome + "'s tooltip is behind something");
      await b.muoviIn(v.r.x + v.r.w / 2, v.r.y + v.r.h / 2);
      await new Promise((fatto) => setTimeout(fatto, 400));
      assert.deepEqual(await mostrati(b), [nome], nome + ' with the pointer on its tooltip');
      // Away from both, onto the bare window: it goes.
      await b.muoviIn(20, 570);
      assert.deepEqual(await attendiMostrati(b, []), [], nome + ' after the pointer left');
    }
    // A press hides the mouse's tooltip, and a click that focuses a box
    // shows none: the mouse has its hover.
    await b.muovi('TxR1');
    assert.deepEqual(await attendiMostrati(b, ['TxR1']), ['TxR1']);
    await b.clic('TxR1');
    assert.equal(await b.fuoco(), 'TxR1');
    assert.deepEqual(await mostrati(b), []);
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

test('Tab and Shift+Tab show it at once, typing goes on under it, Escape hides it', async () => {
  const b = await apri(fileUrl(pagina) + '?lingua=it');
  try {
    assert.equal(await b.fuoco(), 'Picture1');
    assert.deepEqual(await mostrati(b), [], 'shown at the opening');
    await b.premi('Tab');
    assert.equal(await b.fuoco(), 'TxE1');
    assert.deepEqual(await mostrati(b), ['TxE1'], 'after Tab');
    // Typing into the box, with the tooltip shown: it follows the value
    // as typed, which the circuit uses; the results' wait for Enter.
    const i3 = await b.valuta(() => document.getElementById('suggerimento-TxI3').textContent);
    await b.digita('5');
    assert.equal(await b.valore('TxE1'), '5');
    const [v] = await b.valuta(visti);
    assert.deepEqual([v.casella, v.testo], ['TxE1', 'E1: forza elettromotrice del generatore 1\nValore non arrotondato: 5']);
    assert.equal(await b.valuta(() => document.getElementById('suggerimento-TxI3').textContent), i3);
    await b.premi('Enter');
    assert.deepEqual(await mostrati(b), ['TxE1'], 'after Enter');
    assert.notEqual(await b.valuta(() => document.getElementById('suggerimento-TxI3').textContent), i3);
    // Escape: hidden, the focus and the box as they were; typing goes on.
    await b.premi('Escape');
    assert.deepEqual(await mostrati(b), [], 'after Escape');
    assert.equal(await b.fuoco(), 'TxE1');
    assert.equal(await b.valore('TxE1'), '5');
    await b.digita('0');
    assert.equal(await b.valore('TxE1'), '50');
    assert.deepEqual(await mostrati(b), [], 'back after Escape');
    // The focus leaves: to a step button, which has none; back by Shift+Tab.
    await b.premi('Tab');
    assert.equal(await b.fuoco(), 'BtE1p');
    assert.deepEqual(await mostrati(b), []);
    await b.premi('Shift+Tab');
    assert.deepEqual(await mostrati(b), ['TxE1'], 'after Shift+Tab');
    // A display box's panel takes the focus for it; the page's own focus
    // moves (the arrows on a button) show it too.
    for (let i = 0; i < 7; ++i) await b.premi('Tab');
    assert.equal(await b.fuoco(), 'Picture3');
    const [i1] = await b.valuta(visti);
    assert.equal(i1.casella, 'TxI1');
    // Solved with E1 = 5, before the 0 typed without Enter.
    assert.match(i1.testo, /^I1: corrente del ramo del generatore 1\n.*\nI1 = \(E1 - E3\) \/ R1 = \(5 - /s);
    await b.premi('Shift+Tab');
    assert.equal(await b.fuoco(), 'TxR1');
    await b.premi('Shift+Tab');
    assert.equal(await b.fuoco(), 'BtR1p');
    await b.premi('ArrowRight');
    assert.deepEqual(await mostrati(b), ['TxR1'], 'after an arrow on a button');
    // After a step, a display box's tooltip has the new values.
    await b.clic('BtR3p');
    await b.metti('Picture8');
    const [dopo] = await b.valuta(visti);
    assert.match(dopo.testo, /\(Re \+ R3\) = .* \+ 20,1\) = /);
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

for (const [lingua, browser, sep] of [['it', 'it-IT', ','], ['en', 'en-US', '.']]) {
  test('the text is the circuit\'s, worked out here, in ' + lingua, async () => {
    const b = await apri(fileUrl(pagina) + '?lingua=' + lingua, { lingua: browser });
    try {
      for (const valori of [[100, 100, 2, 2, 20], [24, 12, 2, 4, 10], [-30, 45, 3, 7, 11], [9, 0, 1, 5, 1]]) {
        if (valori[0] !== 100) await circuito(b, valori);
        const attesa = attesi(valori, lingua, sep);
        for (const [box, testo] of Object.entries(attesa)) {
          await b.metti(PANNELLO[box]);
          const v = await b.valuta(visti);
          assert.deepEqual(v.map((x) => [x.casella, x.testo]), [[box, testo]], valori.join(':') + ' ' + box);
          // The box's accessible description is the same text.
          const descrizione = await b.valuta((n) =>
            document.getElementById(document.getElementById(n).getAttribute('aria-describedby')).textContent, box);
          assert.equal(descrizione, testo);
        }
      }
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// Every box's tooltip called up as its users call it: a tap on a touch
// screen, the focus elsewhere; with the start values and with every value
// beyond the display limit, whose tooltips have their longest lines.
// Name, viewport, touch; the phones at two device pixels a CSS pixel.
const SCHERMI = [
  ['a desktop window', 1005, 585, false],
  ['a small window', 640, 400, false],
  ['a phone on its side', 844, 390, true],
  ['a phone upright', 390, 844, true],
];
for (const [nome, larghezza, altezza, touch] of SCHERMI) {
  test('placed clear of the buttons and of its box: ' + nome, { skip: touch && nonPuo('touch') }, async () => {
    const b = await apri(fileUrl(pagina) + '?lingua=it', { larghezza, altezza, touch, scala: touch ? 2 : 1 });
    try {
      for (const fuoriScala of [false, true]) {
        if (fuoriScala) {
          await b.metti('TxE1');
          await b.valuta(() => document.getElementById('TxE1').select());
          for (const c of '99999999') await b.digita(c);
          await b.premi('Enter');
          assert.equal(await b.valore('TxE3'), 'OL');
        }
        for (const box of CASELLE) {
          // The one shown before put away first: a tap on it would keep it,
          // and its larger text on a phone may lie over the next box.
          if (touch) {
            await b.premi('Escape');
            await b.tocca(box);
          } else {
            await b.metti(PANNELLO[box] || box);
          }
          assert.deepEqual(await mostrati(b), [box], box);
          const l = await b.valuta(luogo, box);
          const dove = box + (fuoriScala ? ' (OL)' : '') + ' at ' + l.r;
          assert.deepEqual(l.passi, [], dove + ' meets step buttons');
          assert.deepEqual(l.propri, [], dove + ' meets its own box');
          assert.ok(l.nellaFinestra, dove + ' leaves the window');
          assert.ok(l.nellaVista, dove + ' leaves the viewport');
          // Legible however small the window is drawn: the desktop's 9 pt;
          // the longest texts, beyond the display limit, only as large as
          // a place clear of the buttons and its box allows.
          if (!fuoriScala) assert.ok(l.corpo >= 12 - 0.01, dove + ': its text is drawn at ' + l.corpo.toFixed(2) + ' px');
          assert.ok((await b.valuta(visti))[0].davanti, dove + ' is behind something');
          if (box === 'TxI3' && !fuoriScala && schermate) await b.schermata(schermate + '-' + nome.replace(/ /g, '-') + '.png');
        }
      }
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// A point of a display box's panel, in the viewport, beside its box: near
// one of the panel's corners, where the page finds the panel itself or
// its label, not the box.
function bordoDelPannello([box, pannello]) {
  const p = document.getElementById(pannello);
  const c = document.getElementById(box).getBoundingClientRect();
  const r = p.getBoundingClientRect();
  const fuori = (x, y) => x < c.left || x >= c.right || y < c.top || y >= c.bottom;
  for (const [x, y] of [[r.left + 4, r.top + 4], [r.right - 4, r.top + 4], [r.left + 4, r.bottom - 4],
    [r.right - 4, r.bottom - 4]]) {
    const el = document.elementFromPoint(x, y);
    if (fuori(x, y) && el && el.closest('.pannello') === p && !el.classList.contains('casella')) return { x, y };
  }
  return null;
}

test('taps on a phone', { skip: nonPuo('touch') }, async () => {
  const b = await apri(fileUrl(pagina) + '?lingua=it', { larghezza: 844, altezza: 390, touch: true });
  try {
    // A display box, then another: the tooltip moves.
    await b.tocca('TxE3');
    assert.deepEqual(await mostrati(b), ['TxE3']);
    await b.tocca('TxI1');
    assert.deepEqual(await mostrati(b), ['TxI1']);
    // An input box: focused for typing, its tooltip shown.
    await b.tocca('TxR1');
    assert.equal(await b.fuoco(), 'TxR1');
    assert.deepEqual(await mostrati(b), ['TxR1']);
    // A tap on the tooltip keeps it, and the focus in the box (the
    // on-screen keyboard stays up); its text goes on under it.
    const [v] = await b.valuta(visti);
    await b.toccaIn(v.r.x + v.r.w / 2, v.r.y + v.r.h / 2);
    assert.equal(await b.fuoco(), 'TxR1');
    assert.deepEqual(await mostrati(b), ['TxR1']);
    await b.valuta(() => document.getElementById('TxR1').select());
    await b.inserisci('7');
    assert.equal(await b.valore('TxR1'), '7');
    assert.deepEqual(await mostrati(b), ['TxR1'], 'after the keyboard typed');
    // A step button: one step, and the tooltip gone.
    await b.tocca('BtE1p');
    assert.equal(await b.valore('TxE1'), '100,1');
    assert.deepEqual(await mostrati(b), []);
    // Elsewhere: the bare window hides it.
    await b.tocca('TxI3');
    assert.deepEqual(await mostrati(b), ['TxI3']);
    const f = await b.riquadro('Form1');
    const altrove = () => b.toccaIn(f.x + f.width * 0.4, f.y + f.height * 0.97);
    await altrove();
    assert.deepEqual(await mostrati(b), []);
    // Anywhere on a display box's panel, not only on the box: its tooltip.
    for (const [box, pannello] of Object.entries(PANNELLO)) {
      const p = await b.valuta(bordoDelPannello, [box, pannello]);
      assert.ok(p, pannello + ' has no corner of its own');
      await b.toccaIn(p.x, p.y);
      assert.deepEqual(await mostrati(b), [box], 'a tap on ' + pannello + ' at ' + p.x + ', ' + p.y);
      await altrove();
    }
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});
