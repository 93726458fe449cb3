// Packs the practice page in its two forms, beside the window's page
// (window/web/impacchetta_pagina.js packs both):
//   ambivolta-esercizio.html  one self-contained file: styles, scripts,
//                             pictures, catalogues and the WebAssembly
//                             inside; opens from a file, offline;
//   sito/esercizio.html       the same page as static files, beside the
//                             window's index.html; the folder's service
//                             worker, written once every page is in it,
//                             keeps it for offline use.
// The page's fixed texts are written in from testi.js, in Italian; each
// catalogue of translations/ becomes a data block in the head, before
// lingua.js (the window page's), with the contexts this page uses; the
// decimal separator is the pages' shared script (separatore.js). Each
// form carries the window's content security policy: nothing from the
// network, only the page's own scripts (the inline ones by their hashes).
// node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI
//   SORGENTI         folder of esercizio.html, esercizio.css, testi.js, esercizio.js
//   WINDOW_WEB       folder of the window page's lingua.js, separatore.js and catalogo.js
//   ICONA            the program's icon, SVG
//   MODULO_CARTELLA  the module built with its .wasm beside it
//   MODULO_UNICO     the module built with its .wasm embedded
//   USCITA           where both forms go
//   TRADUZIONI       the catalogues, ambivolta_<code>.ts
// node finds sax (Debian's node-sax) through NODE_PATH.
'use strict';
const path = require('path');

const argomenti = process.argv.slice(2);
if (argomenti.length !== 7) {
  console.error('usage: node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI');
  process.exit(2);
}
const [sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni] = argomenti;
const { impacchettaPagina, sostituisci, testo, attributo } = require(path.resolve(finestra, 'impacchetta_pagina.js'));
const T = require(path.resolve(sorgenti, 'testi.js'));

// The seven questions written into the template.
function conLeDomande(html) {
  const domande = T.domande.map(([s, unita, d]) =>
    '<div class="domanda" id="blocco-' + s + '">\n' +
    '<label for="risposta-' + s + '" id="domanda-' + s + '">' + testo(d) + '</label>\n' +
    '<span class="campo"><input type="text" id="risposta-' + s + '" name="' + s + '" inputmode="decimal" ' +
    'autocomplete="off" autocapitalize="off" spellcheck="false" aria-labelledby="domanda-' + s + ' unita-' + s +
    '" aria-describedby="esito-' + s + '"><span class="unita" id="unita-' + s + '">' + testo(unita) +
    '</span><button type="button" class="segno" id="segno-' + s + '" tabindex="-1" aria-label="' +
    attributo(T.componi(T.composti.segno, s)) + '">\u00B1</button></span>\n' +
    '<div class="esito" id="esito-' + s + '"></div>\n</div>').join('\n');
  return sostituisci(html, '<!-- the questions -->', domande);
}

// The texts of the context Verifica the page looks up (the methods' names,
// questions and choices), as the module itself lists them, run under node.
function testiVerifica() {
  const programma = 'require(process.argv[1])().then((m) => process.stdout.write(JSON.stringify(m.testiVerifica())))';
  const modulo = path.resolve(moduloUnico, 'esercizio-modulo.js');
  return new Set(JSON.parse(require('child_process').execFileSync(process.execPath, ['-e', programma, modulo],
    { encoding: 'utf8' })));
}

// The catalogues' contexts: the page's, the window's description (the
// schematic's texts) and the test maker's texts of the methods' names and
// questions.
const verifica = testiVerifica();
impacchettaPagina({
  nome: 'esercizio', sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni, T,
  testi: 'testi.js', contesti: [T.contesto, 'Form1', ['Verifica', (t) => verifica.has(t)]], modello: conLeDomande,
});
