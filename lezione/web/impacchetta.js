// Packs the lesson page in its two forms, beside the window's page
// (window/web/impacchetta_pagina.js packs both):
//   ambivolta-metodi.html  one self-contained file: styles, scripts,
//                          catalogues and the WebAssembly inside; opens
//                          from a file, offline;
//   sito/metodi.html       the same page as static files, beside the
//                          window's index.html; the folder's service
//                          worker, written once every page is in it, keeps
//                          it for offline use.
// The five values' boxes are written into the template, each between its
// step buttons, the window's start values in them.
// node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI
//   SORGENTI         folder of metodi.html, metodi.css, testi.js, metodi.js
//   WINDOW_WEB       folder of the window page's lingua.js, separatore.js,
//                    catalogo.js and impacchetta_pagina.js
//   ICONA            the program's icon, SVG
//   MODULO_CARTELLA  the module built with its .wasm beside it
//   MODULO_UNICO     the module built with its .wasm embedded
//   USCITA           where both forms go
//   TRADUZIONI       the catalogues, ambivolta_<code>.ts
'use strict';
const fs = require('fs');
const path = require('path');

const argomenti = process.argv.slice(2);
if (argomenti.length !== 7) {
  console.error('usage: node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI');
  process.exit(2);
}
const [sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni] = argomenti;
const { impacchettaPagina, sostituisci } = require(path.resolve(finestra, 'impacchetta_pagina.js'));
const T = require(path.resolve(sorgenti, 'testi.js'));

// The five values, their units and the window's start values. The step
// buttons' names come with the module, from the window's description.
const VALORI = [['E1', 'V', '100'], ['E2', 'V', '100'], ['R1', '\u03A9', '2'], ['R2', '\u03A9', '2'], ['R3', '\u03A9', '20']];
const passo = (s, verso, segno) => '<button type="button" class="passo" id="Bt' + s + verso + '">' + segno +
  '<span class="fuori-vista" id="nome-Bt' + s + verso + '"></span></button>';
const conIValori = (html) => sostituisci(html, '<!-- the five values -->', VALORI.map(([s, unita, inizio]) =>
  '<div class="valore">\n<label for="Tx' + s + '" id="etichetta-Tx' + s + '">' + s + '</label>\n' +
  '<span class="campo">' + passo(s, 'm', '-') + '\n<input type="text" id="Tx' + s + '" value="' + inizio +
  '" inputmode="decimal" autocomplete="off" autocapitalize="off" spellcheck="false" aria-labelledby="etichetta-Tx' +
  s + ' unita-Tx' + s + '">\n<span class="unita" id="unita-Tx' + s + '">' + unita + '</span>\n' + passo(s, 'p', '+') +
  '</span>\n</div>').join('\n'));

// The test maker's texts that the reading of the address's circuit can
// give (verifica/lettura.cpp, verifica/controllo.cpp, with the language's
// separator and the variant's name of verifica/verifica.h and .cpp), and
// only those of its context: each literal marked DA_TRADURRE("Verifica", ...) there, its
// pieces joined and its escapes read.
function testiDellaLettura() {
  const letti = new Set();
  for (const f of ['lettura.cpp', 'controllo.cpp', 'verifica.h', 'verifica.cpp']) {
    const cpp = fs.readFileSync(path.resolve(finestra, '..', '..', 'verifica', f), 'utf8');
    for (const m of cpp.matchAll(/DA_TRADURRE\("Verifica",\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\)/g)) {
      const pezzi = [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((p) => p[1]);
      letti.add(pezzi.join('').replace(/\\u([0-9A-Fa-f]{4})|\\(.)/g, (x, u, c) => (u ? String.fromCharCode(parseInt(u, 16)) : c)));
    }
  }
  if (letti.size === 0) throw new Error('no text of the reading found in verifica/');
  return letti;
}

// The catalogues' contexts: the page's own, the lesson core's (the
// sections), the window's description (the step buttons' names) and the
// reading's messages of the test maker's. The practice page's texts are
// testi.js in the folder: the lesson's go by another name.
const lettura = testiDellaLettura();
impacchettaPagina({
  nome: 'metodi', sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni, T,
  testi: 'testi-metodi.js', contesti: [T.contesto, 'Metodi', 'Form1', ['Verifica', (t) => lettura.has(t)]],
  modello: conIValori,
});
