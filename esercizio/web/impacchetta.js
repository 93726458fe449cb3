// Packs the practice page in its two forms, beside the window's page:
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
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const argomenti = process.argv.slice(2);
if (argomenti.length !== 7) {
  console.error('usage: node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI');
  process.exit(2);
}
const [sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni] = argomenti;
const { leggiCatalogo } = require(path.resolve(finestra, 'catalogo.js'));
const T = require(path.resolve(sorgenti, 'testi.js'));

const leggi = (f) => fs.readFileSync(f, 'utf8');
const dataUrl = (tipo, f) => 'data:' + tipo + ';base64,' + fs.readFileSync(f).toString('base64');
const impronta = (testo) => "'sha256-" + crypto.createHash('sha256').update(testo, 'utf8').digest('base64') + "'";
const testo = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const attributo = (s) => testo(s).replace(/"/g, '&quot;');
// Inside a script element "</script" would end it and "<!--" changes how
// it is parsed; both are written differently, to the same effect, in
// JavaScript and in JSON alike.
const inline = (js) => js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\u0021--');

function sostituisci(t, cerca, con) {
  if (!t.includes(cerca)) throw new Error('the page template lacks ' + cerca);
  return t.split(cerca).join(con);
}


// The template with its fixed texts and its seven questions written in.
function conITesti(html) {
  for (const [chiave, t] of Object.entries(T.fissi)) {
    const [id, nome] = chiave.split(' ');
    if (nome) {
      html = sostituisci(html, 'id="' + id + '"', 'id="' + id + '" ' + nome + '="' + attributo(t) + '"');
    } else {
      const re = new RegExp('(id="' + id + '"[^>]*>)(</)');
      if (!re.test(html)) throw new Error('the page template lacks an empty element #' + id);
      html = html.replace(re, (m, a, b) => a + testo(t) + b);
    }
  }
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

// The catalogues, by language code: each as the data block of the page's
// head, with the contexts of this page, of the window's description (the
// schematic's texts) and the test maker's texts of the methods' names and
// questions.
function cataloghi() {
  const verifica = testiVerifica();
  return fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
    const codice = f.slice('ambivolta_'.length, -'.ts'.length);
    const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
    const pagina = {};
    for (const k of [T.contesto, 'Form1']) if (c.contesti[k]) pagina[k] = c.contesti[k];
    if (c.contesti.Verifica) {
      pagina.Verifica = Object.fromEntries(Object.entries(c.contesti.Verifica).filter(([k]) => verifica.has(k)));
    }
    return { codice, testi: pagina[T.contesto] || {}, blocco: '<script type="application/json" data-catalogo="' +
        attributo(codice) + '">' + inline(JSON.stringify(pagina)) + '</script>' };
  });
}

// Without scripts the page cannot choose its language: the notice in each.
function senzaScript(html, tutti) {
  const avviso = T.fissi['senza-script'];
  return sostituisci(html, '<noscript><p id="senza-script">' + testo(avviso) + '</p></noscript>',
    '<noscript><p id="senza-script" lang="it">' + testo(avviso) + '</p>' +
    tutti.map((c) => '<p lang="' + attributo(c.codice) + '">' + testo(c.testi[avviso] || avviso) + '</p>').join('') +
    '</noscript>');
}

const POLITICA = '<meta http-equiv="Content-Security-Policy" content="POLITICA">';
const politica = (regole) => POLITICA.replace('POLITICA', regole.join('; '));
const script = ['testi.js', 'separatore.js', 'esercizio.js'];
const origine = (f) => path.join(f === 'separatore.js' ? finestra : sorgenti, f);
const tutti = cataloghi();
const modello = sostituisci(senzaScript(conITesti(leggi(path.join(sorgenti, 'esercizio.html'))), tutti),
  '<!-- the catalogues -->', tutti.map((c) => c.blocco).join('\n'));

// The folder, beside the window's page, with its manifest: the same app.
const sito = path.join(uscita, 'sito');
fs.mkdirSync(sito, { recursive: true });
const propri = new Map([
  ['esercizio.css', fs.readFileSync(path.join(sorgenti, 'esercizio.css'))],
  ['testi.js', fs.readFileSync(path.join(sorgenti, 'testi.js'))],
  ['separatore.js', fs.readFileSync(path.join(finestra, 'separatore.js'))],
  ['esercizio.js', fs.readFileSync(path.join(sorgenti, 'esercizio.js'))],
  ['esercizio-modulo.js', fs.readFileSync(path.join(moduloCartella, 'esercizio-modulo.js'))],
  ['esercizio-modulo.wasm', fs.readFileSync(path.join(moduloCartella, 'esercizio-modulo.wasm'))],
]);
let cartella = sostituisci(modello, POLITICA, politica([
  "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'", "style-src 'self'",
  "img-src 'self' data:", "manifest-src 'self'", "worker-src 'self'", "base-uri 'none'", "form-action 'none'"]));
cartella = sostituisci(cartella, '<link rel="stylesheet" href="esercizio.css">',
  '<link rel="stylesheet" href="esercizio.css">\n<link rel="manifest" href="ambivolta.webmanifest">');
propri.set('esercizio.html', Buffer.from(cartella));
for (const [nome, dati] of propri) fs.writeFileSync(path.join(sito, nome), dati);

// The single file: the module as gzip in base64, which esercizio.js
// unpacks and runs after the first paint.
const stile = '\n' + leggi(path.join(sorgenti, 'esercizio.css'));
const corpi = script.map((f) => '\n' + inline(leggi(origine(f))));
// The unpacker of the module's block, shared with the window's page, before
// esercizio.js, which runs it; the folder loads the module as a file.
const decomprimi = '\n' + inline(leggi(path.join(finestra, 'decomprimi.js')));
const lingua = '\n' + inline(leggi(path.join(finestra, 'lingua.js')));
const moduloJs = leggi(path.join(moduloUnico, 'esercizio-modulo.js'));
const compresso = zlib.gzipSync(Buffer.from(moduloJs, 'utf8'), { level: 9 }).toString('base64');
let unico = modello;
unico = sostituisci(unico, POLITICA, politica([
  "default-src 'none'", 'script-src ' + [lingua, ...corpi, decomprimi, moduloJs].map(impronta).join(' ') + " 'wasm-unsafe-eval'",
  "style-src " + impronta(stile), "img-src data:", "base-uri 'none'", "form-action 'none'"]));
unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
  '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
unico = sostituisci(unico, '<link rel="stylesheet" href="esercizio.css">', '<style>' + stile + '</style>');
unico = sostituisci(unico, '<script src="lingua.js"></script>', '<script>' + lingua + '</script>');
unico = sostituisci(unico, '<script src="esercizio.js"></script>',
  '<script>' + decomprimi + '</script>\n<script src="esercizio.js"></script>');
script.forEach((f, i) => {
  unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>' + corpi[i] + '</script>');
});
unico = sostituisci(unico, '</body>', '<script type="text/plain" id="modulo">' + compresso + '</script>\n</body>');
fs.writeFileSync(path.join(uscita, 'ambivolta-esercizio.html'), unico);
