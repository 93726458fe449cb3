// Seeded sequences of what a person does to the window, for playing the
// same one on the desktop window and on the page. One event is one of:
//   { "clic": "BtE1p" }     a mouse click at the centre of that control as
//                           placed, taken by whatever lies on top there
//   { "fuoco": "TxR3" }     that box takes the focus, the caret at its end
//   { "tasto": "5" }        a key pressed and released, to whatever holds
//                           the focus: a character, or Enter, Backspace,
//                           Delete, Home, End, ArrowLeft, ArrowRight, Tab,
//                           Shift+Tab, Control+A
//   { "incolla": "1,5" }    the clipboard holds that text; Control+V
//   { "imposta": ["TxR3", "1,5"] }
//                           an assistive technology sets the whole text of
//                           that input box, without the focus moving
// node sequenze.js SEED EVENTS OUT.json   writes one sequence
'use strict';

const TASTI_PASSO = ['BtE1p', 'BtE1m', 'BtE2p', 'BtE2m', 'BtR1p', 'BtR1m', 'BtR2p', 'BtR2m', 'BtR3p', 'BtR3m'];
const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];
const CIFRE = '0123456789'.split('');
// Characters the filters pass, some they drop, and some beyond ASCII.
const ALTRI = ['-', '%', '&', "'", '(', '.', ',', '+', ')', ' ', 'a', 'e', 'E', 'x', '\u00E9', '\u20AC'];
const COMANDI = ['Enter', 'Backspace', 'Delete', 'Home', 'End', 'Control+A', 'Tab', 'Shift+Tab'];
// An arrow comes right after Home or End. With text selected, each toolkit
// moves the caret its own way (the desktop's one step from the caret, the
// browser's to the selection's edge): the box's own editing, not the
// window's. From a push button the arrows move the focus on both.
const FRECCE = ['ArrowLeft', 'ArrowRight'];
// Pasted texts: numbers well and badly formed, with either separator, at
// the display limit and the resistances' floor, words, blanks.
const INCOLLATI = ['7', '12', '1.5', '1,5', '-3', '2.675', '0,05', '0.1', '0', '-0', '21474837', '-21474836.49',
  '21474836.47', ' 42 ', '1e3', 'abc', 'OL', '12,5.3', '.', ',', '3,,4', '\u00E910', '+8', '5\t6'];

// A small, fast generator with a 32-bit state (mulberry32): the same seed
// gives the same sequence on every machine.
function caso(seme) {
  let s = seme >>> 0;
  const prossimo = () => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const sotto = (n) => Math.floor(prossimo() * n);
  return { sotto, uno: (a) => a[sotto(a.length)] };
}

// The step buttons of an input box's parameter.
const passiDi = (box) => TASTI_PASSO.filter((t) => t.slice(2, 4) === box.slice(2));

// One sequence of n events: mostly keys in the boxes, with clicks of the
// step buttons and of Bt, focus moves, pastes and texts set by an assistive
// technology among them. Half the step
// clicks go to the parameter of the box last focused, where what the keys
// left in the parameter shows.
function genera(seme, n) {
  const c = caso(seme);
  const eventi = [];
  let casella = null;
  while (eventi.length < n) {
    const r = c.sotto(100);
    if (r < 12) eventi.push({ clic: c.uno(casella && c.sotto(2) ? passiDi(casella) : TASTI_PASSO) });
    else if (r < 15) eventi.push({ clic: 'Bt' });
    else if (r < 27) eventi.push({ fuoco: (casella = c.uno(INGRESSI)) });
    else if (r < 32) eventi.push({ incolla: c.uno(INCOLLATI) });
    else if (r < 34) eventi.push({ imposta: [c.uno(INGRESSI), c.uno(INCOLLATI)] });
    else if (r < 60) eventi.push({ tasto: c.uno(CIFRE) });
    else if (r < 72) eventi.push({ tasto: c.uno(ALTRI) });
    else if (r < 82) eventi.push({ tasto: 'Enter' });
    else if (r < 88) eventi.push({ tasto: 'Backspace' });
    else if (r < 94) eventi.push({ tasto: c.uno(COMANDI) });
    else eventi.push({ tasto: c.uno(['Home', 'End']) }, { tasto: c.uno(FRECCE) });
  }
  return eventi.slice(0, n);
}

module.exports = { genera };

if (require.main === module) {
  const [seme, n, file] = process.argv.slice(2);
  if (!file) {
    console.error('usage: node sequenze.js SEED EVENTS OUT.json');
    process.exit(2);
  }
  require('node:fs').writeFileSync(file, JSON.stringify(genera(Number(seme), Number(n)), null, 1) + '\n');
}
