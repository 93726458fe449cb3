// Packs the page in its two forms:
//   ambivolta.html  one self-contained file: styles, scripts, pictures and
//                   the WebAssembly inside; opens from a file, offline;
//   sito/           the same page as static files for any web server, with
//                   a web app manifest and a service worker that keeps it
//                   for offline use.
// The window is written into the page from the module's description and
// its load event, run here under node, so that the browser draws it with
// the first paint (costruisci.js); the opening script (apertura.js) then
// puts the browser's decimal separator into it before that paint. Both
// forms carry a Content-Security-Policy: nothing from the network, only the
// page's own scripts and styles.
// node impacchetta.js SORGENTI ASSETS ICONE MODULO USCITA
//   SORGENTI  folder of ambivolta.html, ambivolta.css and the scripts
//   ASSETS    folder of the pictures (resistenza.png ...)
//   ICONE     folder of the program's icon: ambivolta.svg, ambivolta-192.png,
//             ambivolta-512.png
//   MODULO    the module built with its WebAssembly embedded
//   USCITA    where both forms go
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { stato, costruisci, nominatoDalContenuto } = require('./costruisci');

// The separator's place in the texts that hold one.
const SEGNO = '\uE000';

const leggi = (f) => fs.readFileSync(f, 'utf8');
const dataUrl = (tipo, f) => 'data:' + tipo + ';base64,' + fs.readFileSync(f).toString('base64');
const sha256 = (testo) => "'sha256-" + crypto.createHash('sha256').update(testo, 'utf8').digest('base64') + "'";
const attributo = (s) => String(s).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

function sostituisci(testo, cerca, con) {
  if (!testo.includes(cerca)) throw new Error('the page template lacks ' + cerca);
  return testo.split(cerca).join(con);
}

// Inside a script element "</script" would end it and "<!--" changes how
// it is parsed; both are written differently, to the same effect (in
// JavaScript and in JSON alike).
const inline = (js) => js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\u0021--');

// The decimal separator of every language and region that CLDR knows (as
// node's Intl has it), where it is not the point: { tag: separator } with
// lowercase tags, a region listed only where it differs from its language.
// The page reads it before its first paint (apertura.js).
function separatori() {
  const lettere = 'abcdefghijklmnopqrstuvwxyz';
  const nomiLingue = new Intl.DisplayNames('en', { type: 'language', fallback: 'none' });
  const nomiRegioni = new Intl.DisplayNames('en', { type: 'region', fallback: 'none' });
  const lingue = [];
  const regioni = [];
  for (const a of lettere) {
    for (const b of lettere) {
      if (nomiLingue.of(a + b)) lingue.push(a + b);
      if (nomiRegioni.of((a + b).toUpperCase())) regioni.push((a + b).toUpperCase());
    }
  }
  const noto = (tag) => Intl.NumberFormat.supportedLocalesOf(tag, { localeMatcher: 'lookup' })[0] === tag;
  const di = (tag) => {
    const parte = new Intl.NumberFormat(tag).formatToParts(1.5).find((p) => p.type === 'decimal');
    return parte ? parte.value : '.';
  };
  const tabella = {};
  for (const l of lingue) {
    if (!noto(l)) continue;
    const s = di(l);
    if (s !== '.') tabella[l] = s;
    for (const r of regioni) {
      const tag = l + '-' + r;
      if (noto(tag) && di(tag) !== s) tabella[tag.toLowerCase()] = di(tag);
    }
  }
  return tabella;
}

// The window as the load event leaves it, with this separator.
function finestra(modulo, separatore) {
  const forma = modulo.forma(separatore);
  const s = stato(forma);
  const pagina = new modulo.Pagina(s.superficie, separatore);
  pagina.avvia();
  pagina.delete();
  return { forma, controlli: s.controlli };
}

// The texts that hold the separator, as [id, field, text with SEGNO]: the
// window written with the comma and with SEGNO differ in these alone.
function testiColSeparatore(conVirgola, conSegno) {
  const righe = [];
  for (const [nome, a] of conVirgola.controlli) {
    const b = conSegno.controlli.get(nome);
    const casella = a.genere === 'ingresso' || a.genere === 'risultato' || a.genere === 'multiriga';
    const campi = [
      [nome, casella ? 'value' : 'textContent', a.testo, b.testo],
      [nome, 'title', a.titolo, b.titolo],
      ['descrizione-' + nome, 'textContent', a.descrizione, b.descrizione],
    ];
    for (const [id, campo, virgola, segno] of campi) {
      if (virgola === segno) continue;
      if (segno.split(SEGNO).join(',') !== virgola) throw new Error(id + ': its texts differ in more than the separator');
      righe.push([id, campo, segno]);
    }
    if (a.visibile !== b.visibile || a.altezza !== b.altezza) throw new Error(nome + ' depends on the separator');
  }
  // Accessible names that hold a value ("+ E1, aumenta di 0,1"): a button's
  // out of view in its content, another's in its aria-label.
  const [cv, cs] = [conVirgola.forma.controlli, conSegno.forma.controlli];
  cv.forEach((c, i) => {
    const segno = cs[i].nomeAccessibile;
    if (c.nomeAccessibile === segno || c.genere === 'etichetta') return;
    if (segno.split(SEGNO).join(',') !== c.nomeAccessibile) throw new Error(c.nome + ': its names differ in more than the separator');
    if (!nominatoDalContenuto(c)) righe.push([c.nome, 'aria-label', segno]);
    else righe.push(['nome-' + c.nome, 'textContent', segno.slice(c.testo.length)]);
  });
  return righe;
}

// The page's HTML from the template: the window written in, the policy,
// the title and the description in the head.
function scriviPagina(modello, { forma, finestra: f, testi, politica, testa = '' }) {
  const dati = '<script type="application/json" id="testi">' + inline(JSON.stringify(testi)) + '</script>\n' +
    '<script type="application/json" id="separatori">' + inline(JSON.stringify(separatori())) + '</script>';
  let html = sostituisci(modello, '<!-- the window -->', f.html + '\n' + dati);
  html = sostituisci(html, '<title></title>',
    '<meta name="description" content="' + attributo(forma.descrizione) + '">\n' +
    '<title>' + attributo(forma.titolo) + '</title>' + testa);
  return sostituisci(html, '<meta charset="utf-8">',
    '<meta charset="utf-8">\n<meta http-equiv="Content-Security-Policy" content="' + politica + '">');
}

// The hashes of the page's inline scripts that run and of its style
// elements, for the policy.
function impronte(html, elemento) {
  const re = elemento === 'script' ? /<script>([\s\S]*?)<\/script>/g : /<style>([\s\S]*?)<\/style>/g;
  return [...html.matchAll(re)].map((m) => sha256(m[1]));
}

const politica = (regole) => Object.entries(regole).map(([k, v]) => k + ' ' + v.join(' ')).join('; ');

async function impacchetta(sorgenti, assets, icone, modulo, uscita) {
  const caricato = await require(path.resolve(modulo, 'ambivolta.js'))();
  const conVirgola = finestra(caricato, ',');
  const testi = testiColSeparatore(conVirgola, finestra(caricato, SEGNO));
  const forma = conVirgola.forma;
  const f = costruisci(forma, conVirgola.controlli);

  const modello = leggi(path.join(sorgenti, 'ambivolta.html'));
  const css = leggi(path.join(sorgenti, 'ambivolta.css')) + '\n/* The window, written when the page is packed. */\n' + f.css;
  const apertura = leggi(path.join(sorgenti, 'apertura.js'));
  const figure = ['resistenza.png', 'freccia_su.png', 'freccia_giu.png'];
  const script = { 'ambivolta.js': path.join(modulo, 'ambivolta.js'), 'pagina.js': path.join(sorgenti, 'pagina.js') };
  const conApertura = sostituisci(modello, '<script src="apertura.js"></script>', '<script>\n' + inline(apertura) + '</script>');
  const fondo = '#' + forma.fondo.toString(16).padStart(6, '0');

  // The folder.
  const sito = path.join(uscita, 'sito');
  fs.rmSync(sito, { recursive: true, force: true });
  fs.mkdirSync(sito, { recursive: true });
  const file = new Map();
  const metti = (nome, dati) => file.set(nome, typeof dati === 'string' ? Buffer.from(dati) : dati);
  metti('ambivolta.css', css);
  metti('ambivolta.svg', fs.readFileSync(path.join(icone, 'ambivolta.svg')));
  for (const lato of [192, 512]) metti('ambivolta-' + lato + '.png', fs.readFileSync(path.join(icone, 'ambivolta-' + lato + '.png')));
  for (const fig of figure) metti(fig, fs.readFileSync(path.join(assets, fig)));
  for (const [nome, da] of Object.entries(script)) metti(nome, fs.readFileSync(da));
  metti('ambivolta.webmanifest', JSON.stringify({
    name: forma.titolo,
    short_name: forma.titolo,
    description: forma.descrizione,
    lang: 'it',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: fondo,
    theme_color: fondo,
    icons: [
      { src: 'ambivolta-192.png', sizes: '192x192', type: 'image/png', purpose: 'any' },
      { src: 'ambivolta-512.png', sizes: '512x512', type: 'image/png', purpose: 'any' },
      { src: 'ambivolta.svg', sizes: 'any', type: 'image/svg+xml' },
    ],
  }, null, 2) + '\n');
  const indice = scriviPagina(conApertura, {
    forma, finestra: f, testi,
    testa: '\n<link rel="manifest" href="ambivolta.webmanifest">\n<meta name="theme-color" content="' + fondo + '">',
    politica: politica({
      'default-src': ["'none'"],
      'script-src': ["'self'", ...impronte(conApertura, 'script'), "'wasm-unsafe-eval'"],
      'style-src': ["'self'"],
      'img-src': ["'self'"],
      'manifest-src': ["'self'"],
      'worker-src': ["'self'"],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    }),
  });
  metti('index.html', indice);
  // The worker's cache is named after everything it keeps.
  const impronta = crypto.createHash('sha256');
  for (const [nome, dati] of [...file].sort()) impronta.update(nome).update(dati);
  const nomi = ['./', ...[...file.keys()].filter((n) => n !== 'index.html').sort()];
  metti('servizio.js', sostituisci(leggi(path.join(sorgenti, 'servizio.js')), 'const CONTENUTO = null;',
    'const CONTENUTO = ' + JSON.stringify({ nome: 'ambivolta-' + impronta.digest('hex').slice(0, 16), file: nomi }) + ';'));
  for (const [nome, dati] of file) fs.writeFileSync(path.join(sito, nome), dati);

  // The single file.
  let stile = css;
  for (const fig of figure) stile = sostituisci(stile, 'url(' + fig + ')', 'url(' + dataUrl('image/png', path.join(assets, fig)) + ')');
  let unico = conApertura;
  unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
    '<link rel="icon" href="' + dataUrl('image/svg+xml', path.join(icone, 'ambivolta.svg')) + '">');
  unico = sostituisci(unico, '<link rel="stylesheet" href="ambivolta.css">', '<style>\n' + stile + '</style>');
  unico = sostituisci(unico, '<script src="pagina.js"></script>', '<script>\n' + inline(leggi(script['pagina.js'])) + '</script>');
  // The module as text that pagina.js runs after the first paint.
  const moduloJs = '\n' + inline(leggi(script['ambivolta.js']));
  unico = sostituisci(unico, '</body>', '<script type="text/plain" id="modulo">' + moduloJs + '</script>\n</body>');
  unico = scriviPagina(unico, {
    forma, finestra: f, testi,
    politica: politica({
      'default-src': ["'none'"],
      'script-src': [...impronte(unico, 'script'), sha256(moduloJs), "'wasm-unsafe-eval'"],
      'style-src': impronte(unico, 'style'),
      'img-src': ['data:'],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    }),
  });
  fs.writeFileSync(path.join(uscita, 'ambivolta.html'), unico);
}

if (require.main === module) {
  const argomenti = process.argv.slice(2);
  if (argomenti.length !== 5) {
    console.error('usage: node impacchetta.js SORGENTI ASSETS ICONE MODULO USCITA');
    process.exit(2);
  }
  impacchetta(...argomenti).catch((e) => {
    console.error(e);
    process.exit(1);
  });
}

module.exports = { impacchetta, sha256, inline, politica, impronte };
