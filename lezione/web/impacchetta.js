// Packs the lesson page in its two forms, beside the window's page:
//   ambivolta-metodi.html  one self-contained file: styles, scripts,
//                          catalogues and the WebAssembly inside; opens
//                          from a file, offline;
//   sito/metodi.html       the same page as static files, beside the
//                          window's index.html; the folder's service
//                          worker, written once every page is in it, keeps
//                          it for offline use.
// The page's fixed texts are written in from testi.js, in Italian; each
// catalogue of translations/ becomes a data block in the head, before
// lingua.js (the window page's), with the contexts this page uses; the
// decimal separator is the pages' shared script (separatore.js). Each
// form carries the window's content security policy: nothing from the
// network, only the page's own scripts (the inline ones by their hashes).
// node impacchetta.js SORGENTI WINDOW_WEB ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI
//   SORGENTI         folder of metodi.html, metodi.css, testi.js, metodi.js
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

// The template with its fixed texts written in.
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
  return html;
}

// The contexts the page shows: its own, the lesson core's (the sections),
// the window's description (the step buttons' names) and the test maker's
// (the reading of the address's circuit).
const CONTESTI = [T.contesto, 'Form1', 'Verifica'];

// The catalogues, by language code: each as the data block of the page's
// head.
function cataloghi() {
  return fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
    const codice = f.slice('ambivolta_'.length, -'.ts'.length);
    const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
    const pagina = {};
    for (const k of CONTESTI) if (c.contesti[k]) pagina[k] = c.contesti[k];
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
const script = ['testi.js', 'separatore.js', 'metodi.js'];
const origine = (f) => path.join(f === 'separatore.js' ? finestra : sorgenti, f);
const tutti = cataloghi();
const modello = sostituisci(senzaScript(conITesti(leggi(path.join(sorgenti, 'metodi.html'))), tutti),
  '<!-- the catalogues -->', tutti.map((c) => c.blocco).join('\n'));

// The folder, beside the window's page, with its manifest: the same app.
const sito = path.join(uscita, 'sito');
fs.mkdirSync(sito, { recursive: true });
const propri = new Map([
  ['metodi.css', fs.readFileSync(path.join(sorgenti, 'metodi.css'))],
  ['testi-metodi.js', fs.readFileSync(path.join(sorgenti, 'testi.js'))],
  ['separatore.js', fs.readFileSync(path.join(finestra, 'separatore.js'))],
  ['metodi.js', fs.readFileSync(path.join(sorgenti, 'metodi.js'))],
  ['metodi-modulo.js', fs.readFileSync(path.join(moduloCartella, 'metodi-modulo.js'))],
  ['metodi-modulo.wasm', fs.readFileSync(path.join(moduloCartella, 'metodi-modulo.wasm'))],
]);
let cartella = sostituisci(modello, POLITICA, politica([
  "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'", "style-src 'self'",
  "img-src 'self' data:", "manifest-src 'self'", "worker-src 'self'", "base-uri 'none'", "form-action 'none'"]));
cartella = sostituisci(cartella, '<link rel="stylesheet" href="metodi.css">',
  '<link rel="stylesheet" href="metodi.css">\n<link rel="manifest" href="ambivolta.webmanifest">');
// The practice page's texts are testi.js in the folder: these go by another name.
cartella = sostituisci(cartella, '<script src="testi.js"></script>', '<script src="testi-metodi.js"></script>');
propri.set('metodi.html', Buffer.from(cartella));
for (const [nome, dati] of propri) fs.writeFileSync(path.join(sito, nome), dati);

// The single file: the module as gzip in base64, which metodi.js unpacks
// and runs after the first paint.
const stile = '\n' + leggi(path.join(sorgenti, 'metodi.css'));
const corpi = script.map((f) => '\n' + inline(leggi(origine(f))));
const lingua = '\n' + inline(leggi(path.join(finestra, 'lingua.js')));
const moduloJs = leggi(path.join(moduloUnico, 'metodi-modulo.js'));
const compresso = zlib.gzipSync(Buffer.from(moduloJs, 'utf8'), { level: 9 }).toString('base64');
let unico = modello;
unico = sostituisci(unico, POLITICA, politica([
  "default-src 'none'", 'script-src ' + [lingua, ...corpi, moduloJs].map(impronta).join(' ') + " 'wasm-unsafe-eval'",
  "style-src " + impronta(stile), "img-src data:", "base-uri 'none'", "form-action 'none'"]));
unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
  '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
unico = sostituisci(unico, '<link rel="stylesheet" href="metodi.css">', '<style>' + stile + '</style>');
unico = sostituisci(unico, '<script src="lingua.js"></script>', '<script>' + lingua + '</script>');
script.forEach((f, i) => {
  unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>' + corpi[i] + '</script>');
});
unico = sostituisci(unico, '</body>', '<script type="text/plain" id="modulo">' + compresso + '</script>\n</body>');
fs.writeFileSync(path.join(uscita, 'ambivolta-metodi.html'), unico);
