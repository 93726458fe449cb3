// Packs a page over a WebAssembly module of its own (the practice page,
// the lesson) in its two forms, beside the window's page, with the style
// sheet they share (pagine.css) before its own:
//   ambivolta-NOME.html  one self-contained file: styles, scripts,
//                        catalogues and the WebAssembly inside; opens from
//                        a file, offline;
//   sito/NOME.html       the same page as static files, beside the window's
//                        index.html; the folder's service worker, written
//                        once every page is in it, keeps it for offline use.
// The page's fixed texts are written in from its texts' script (testi.js),
// in Italian; each catalogue of translations/ becomes a data block in the
// head, before lingua.js (the window page's), with the contexts the page
// uses; the decimal separator is the pages' shared script (separatore.js).
// Each form carries the window's content security policy: nothing from the
// network, only the page's own scripts (the inline ones by their hashes).
// node finds sax (Debian's node-sax) through NODE_PATH.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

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

// The template with the fixed texts written in, by the id of the element
// that shows each; an attribute ("id content") by its name.
function conITesti(html, fissi) {
  for (const [chiave, t] of Object.entries(fissi)) {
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

const POLITICA = '<meta http-equiv="Content-Security-Policy" content="POLITICA">';
const politica = (regole) => POLITICA.replace('POLITICA', regole.join('; '));

// o: { nome: 'esercizio' (the template NOME.html, NOME.css, NOME.js, the
// module NOME-modulo.js), sorgenti: its folder, finestra: window/web,
// icona, moduloCartella, moduloUnico, uscita, traduzioni, T: the page's
// texts (contesto, fissi), testi: the name of its texts' script in the
// folder, contesti: the catalogues' contexts it carries, each a name or
// [name, (Italian text) => whether the page needs it], modello: (html)
// => html, what the page adds to its template (optional) }.
function impacchettaPagina(o) {
  const { nome, sorgenti, finestra, icona, moduloCartella, moduloUnico, uscita, traduzioni, T } = o;
  const { leggiCatalogo } = require(path.resolve(finestra, 'catalogo.js'));

  // The catalogues, by language code: each as the data block of the
  // page's head.
  const tutti = fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
    const codice = f.slice('ambivolta_'.length, -'.ts'.length);
    const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
    const pagina = {};
    for (const k of o.contesti) {
      const [nome, solo] = Array.isArray(k) ? k : [k, null];
      const testi = c.contesti[nome];
      if (testi) pagina[nome] = solo ? Object.fromEntries(Object.entries(testi).filter(([t]) => solo(t))) : testi;
    }
    return { codice, testi: pagina[T.contesto] || {}, blocco: '<script type="application/json" data-catalogo="' +
        attributo(codice) + '">' + inline(JSON.stringify(pagina)) + '</script>' };
  });

  // Without scripts the page cannot choose its language: the notice in each.
  const avviso = T.fissi['senza-script'];
  let modello = conITesti(leggi(path.join(sorgenti, nome + '.html')), T.fissi);
  if (o.modello) modello = o.modello(modello);
  modello = sostituisci(modello, '<noscript><p id="senza-script">' + testo(avviso) + '</p></noscript>',
    '<noscript><p id="senza-script" lang="it">' + testo(avviso) + '</p>' +
    tutti.map((c) => '<p lang="' + attributo(c.codice) + '">' + testo(c.testi[avviso] || avviso) + '</p>').join('') +
    '</noscript>');
  modello = sostituisci(modello, '<!-- the catalogues -->', tutti.map((c) => c.blocco).join('\n'));

  const css = nome + '.css';
  // The scripts the pages share are the window page's.
  const comuni = ['testi_pagina.js', 'separatore.js', 'avvio_modulo.js'];
  const script = ['testi_pagina.js', 'testi.js', 'separatore.js', 'avvio_modulo.js', nome + '.js'];
  const origine = (f) => path.join(comuni.includes(f) ? finestra : sorgenti, f);

  // The folder, beside the window's page, with its manifest: the same app.
  const sito = path.join(uscita, 'sito');
  fs.mkdirSync(sito, { recursive: true });
  const propri = new Map([
    ['pagine.css', fs.readFileSync(path.join(finestra, 'pagine.css'))],
    [css, fs.readFileSync(path.join(sorgenti, css))],
    [o.testi, fs.readFileSync(path.join(sorgenti, 'testi.js'))],
    ...comuni.map((f) => [f, fs.readFileSync(path.join(finestra, f))]),
    [nome + '.js', fs.readFileSync(path.join(sorgenti, nome + '.js'))],
    [nome + '-modulo.js', fs.readFileSync(path.join(moduloCartella, nome + '-modulo.js'))],
    [nome + '-modulo.wasm', fs.readFileSync(path.join(moduloCartella, nome + '-modulo.wasm'))],
  ]);
  let cartella = sostituisci(modello, POLITICA, politica([
    "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'", "style-src 'self'",
    "img-src 'self' data:", "manifest-src 'self'", "worker-src 'self'", "base-uri 'none'", "form-action 'none'"]));
  cartella = sostituisci(cartella, '<link rel="stylesheet" href="' + css + '">',
    '<link rel="stylesheet" href="' + css + '">\n<link rel="manifest" href="ambivolta.webmanifest">');
  if (o.testi !== 'testi.js') {
    cartella = sostituisci(cartella, '<script src="testi.js"></script>', '<script src="' + o.testi + '"></script>');
  }
  propri.set(nome + '.html', Buffer.from(cartella));
  for (const [f, dati] of propri) fs.writeFileSync(path.join(sito, f), dati);

  // The single file: the module as gzip in base64, which the page's
  // script unpacks and runs after the first paint.
  const stile = '\n' + leggi(path.join(finestra, 'pagine.css')) + leggi(path.join(sorgenti, css));
  const corpi = script.map((f) => '\n' + inline(leggi(origine(f))));
  const lingua = '\n' + inline(leggi(path.join(finestra, 'lingua.js')));
  // The unpacker of the module's block, shared with the window's page,
  // before the script that runs it; the folder loads the module as a file.
  const decomprimi = '\n' + inline(leggi(path.join(finestra, 'decomprimi.js')));
  const moduloJs = leggi(path.join(moduloUnico, nome + '-modulo.js'));
  const compresso = zlib.gzipSync(Buffer.from(moduloJs, 'utf8'), { level: 9 }).toString('base64');
  let unico = modello;
  unico = sostituisci(unico, POLITICA, politica([
    "default-src 'none'", 'script-src ' + [lingua, ...corpi, decomprimi, moduloJs].map(impronta).join(' ') + " 'wasm-unsafe-eval'",
    "style-src " + impronta(stile), "img-src data:", "base-uri 'none'", "form-action 'none'"]));
  unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
    '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
  unico = sostituisci(unico, '<link rel="stylesheet" href="pagine.css">\n<link rel="stylesheet" href="' + css + '">',
    '<style>' + stile + '</style>');
  unico = sostituisci(unico, '<script src="lingua.js"></script>', '<script>' + lingua + '</script>');
  unico = sostituisci(unico, '<script src="avvio_modulo.js"></script>',
    '<script>' + decomprimi + '</script>\n<script src="avvio_modulo.js"></script>');
  script.forEach((f, i) => {
    unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>' + corpi[i] + '</script>');
  });
  unico = sostituisci(unico, '</body>', '<script type="text/plain" id="modulo">' + compresso + '</script>\n</body>');
  fs.writeFileSync(path.join(uscita, 'ambivolta-' + nome + '.html'), unico);
}

module.exports = { impacchettaPagina, sostituisci, testo, attributo };
