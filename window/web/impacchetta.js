// Packs the page in its two forms:
//   ambivolta.html  one self-contained file: styles, scripts, pictures and
//                   the WebAssembly inside; opens from a file, offline;
//   sito/           the same page as static files for any web server, with
//                   a web app manifest; the service worker that keeps it
//                   for offline use, with the other pages of the folder,
//                   is written after them (impacchetta_servizio.js).
// The window is written into the page from the module's description and
// its load event, run here under node, so that the browser draws it with
// the first paint (costruisci.js); the opening script (apertura.js) then
// puts the page's language and the browser's decimal separator into it
// before that paint. Both forms carry a Content-Security-Policy: nothing
// from the network, only the page's own scripts and styles.
// node impacchetta.js SORGENTI ASSETS ICONE MODULO USCITA TRADUZIONI
//   SORGENTI  folder of ambivolta.html, ambivolta.css and the scripts
//   ASSETS    folder of the pictures (resistenza.png ...)
//   ICONE     folder of the program's icon: ambivolta.svg, ambivolta-192.png,
//             ambivolta-512.png
//   MODULO    the module built with its WebAssembly embedded
//   USCITA    where both forms go
//   TRADUZIONI  the catalogues, ambivolta_<code>.ts: each becomes a data
//             block of the page in its head, before lingua.js, and the
//             window is written once in each language, for the texts that
//             the opening puts in its place
// node finds sax (Debian's node-sax) through NODE_PATH.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const zlib = require('zlib');
const { stato, costruisci, nominatoDalContenuto } = require('./costruisci');
const { leggiCatalogo } = require('./catalogo');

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
// JavaScript and in JSON alike). So is every character past ASCII, as a
// \u escape: the page is all ASCII (soloAscii), which the browser reads
// into text faster before its first paint.
const inline = (js) => js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\u0021--')
  .replace(/[^\x00-\x7f]/g, (c) => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));

// A script written into the page without its comment lines (the lines that
// hold a // comment alone): the browser would read them before its first
// paint for nothing, and they are a third of the page's own scripts. The
// folder's script files keep theirs. Such a line could be text only inside
// a template literal, which no script of the page has: the packing stops
// if one does, and if what is left is not a script.
function senzaCommenti(js, nome) {
  if (js.includes('`')) throw new Error(nome + ' holds a template literal: its comment lines are not dropped');
  const corto = js.split('\n').filter((riga) => !/^\s*\/\//.test(riga)).join('\n');
  new vm.Script(corto, { filename: nome });
  return corto;
}

// The page with every character past ASCII outside its scripts and styles
// written as a character reference, the same text to the browser. Scripts
// come here escaped already (inline), and their hashes stand for what is
// written; a style past ASCII stops the packing.
function soloAscii(html) {
  return html.split(/(<script[^>]*>[\s\S]*?<\/script>|<style>[\s\S]*?<\/style>)/).map((parte, i) => {
    if (i % 2 === 0) return parte.replace(/[^\x00-\x7f]/gu, (c) => '&#x' + c.codePointAt(0).toString(16) + ';');
    if (/[^\x00-\x7f]/.test(parte)) throw new Error('a script or style of the page is past ASCII: ' + parte.slice(0, 60));
    return parte;
  }).join('');
}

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

// Marks a text for the catalogues (lupdate reads it): the Italian itself.
const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
const kSenzaScript = QT_TRANSLATE_NOOP('Pagina', 'Ambivolta ha bisogno di JavaScript.');

// The catalogues of translations/, by language code, sorted: each with the
// data block that the page carries in its head, which holds the texts of
// the window's page alone: its description, the tooltips' explanations and
// the page's own texts (not those of the desktop entry and the metainfo, nor
// those of the test maker, its Moodle export or the practice page, which
// their own pages carry). A data block
// is not run: the page reads only the chosen language's (lingua.js).
const kContestiDellaPagina = ['Form1', 'Spiegazione', 'Pagina'];
function cataloghi(traduzioni) {
  const perLaPagina = (contesti) =>
    Object.fromEntries(Object.entries(contesti).filter(([k]) => kContestiDellaPagina.includes(k)));
  return fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
    const codice = f.slice('ambivolta_'.length, -'.ts'.length);
    const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
    if (c.lingua !== codice.split('_')[0]) throw new Error(f + ' holds the language ' + c.lingua);
    const pagina = perLaPagina(c.contesti);
    const blocco = '<script type="application/json" data-catalogo="' + attributo(codice) + '">' +
        inline(JSON.stringify(pagina)) + '</script>';
    return { codice, contesti: c.contesti, pagina, blocco };
  });
}

// The window as the load event leaves it, with this separator, in the
// language of this catalogue (null: Italian).
function finestra(modulo, separatore, catalogo = null) {
  const forma = modulo.forma(separatore, catalogo);
  const s = stato(forma);
  const pagina = new modulo.Pagina(s.superficie, separatore, catalogo);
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
      ['suggerimento-' + nome, 'textContent', a.suggerimento, b.suggerimento],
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

// Every text of the window a person sees or hears, as [id, field, text]
// rows, field one of value, textContent, aria-label, content (the
// page's meta description): what the window's HTML holds, read the same
// way the opening writes it.
function testiFinestra(f) {
  const righe = [['descrizione-pagina', 'content', f.forma.descrizione],
    [f.forma.nome, 'aria-label', f.forma.titolo], ['descrizione-' + f.forma.nome, 'textContent', f.forma.descrizione]];
  for (const c of f.forma.controlli) {
    const s = f.controlli.get(c.nome);
    const casella = c.genere === 'ingresso' || c.genere === 'risultato' || c.genere === 'multiriga';
    const pulsante = c.genere === 'passo' || c.genere === 'tasto';
    if (casella) righe.push([c.nome, 'value', s.testo]);
    // A button whose name is in its content holds its caption and, after
    // it, the rest of its name: the field "caption" is the caption alone.
    else if (pulsante && nominatoDalContenuto(c)) righe.push([c.nome, 'caption', s.testo]);
    else if (c.genere !== 'pannello' && c.genere !== 'disco') righe.push([c.nome, 'textContent', s.testo]);
    if (c.genere === 'ingresso' || c.genere === 'risultato') righe.push(['suggerimento-' + c.nome, 'textContent', s.suggerimento]);
    if (s.descrizione) righe.push(['descrizione-' + c.nome, 'textContent', s.descrizione]);
    if (c.genere === 'etichetta' || !c.nomeAccessibile) continue;
    if (!nominatoDalContenuto(c)) righe.push([c.nome, 'aria-label', c.nomeAccessibile]);
    else if (c.nomeAccessibile.length > s.testo.length) righe.push(['nome-' + c.nome, 'textContent', c.nomeAccessibile.slice(s.testo.length)]);
  }
  return righe;
}

// The rows that turn the Italian window into the translated one: the texts
// that differ. Both windows must hold the same elements, so that the
// opening can put one language's texts into the other's HTML.
function testiTradotti(italiana, tradotta, codice) {
  const chiave = ([id, campo]) => id + ' ' + campo;
  const [a, b] = [testiFinestra(italiana), testiFinestra(tradotta)];
  if (a.map(chiave).join('\n') !== b.map(chiave).join('\n')) {
    throw new Error(codice + ': the translated window holds other elements than the Italian one');
  }
  const html = (f) => costruisci(f.forma, f.controlli);
  if (html(italiana).css !== html(tradotta).css) throw new Error(codice + ': the translated window is laid out otherwise');
  return b.filter((r, i) => r[2] !== a[i][2]);
}

// The page's HTML from the template: the window written in, the policy,
// the title and the description in the head, the translations of its
// texts.
function scriviPagina(modello, { forma, finestra: f, testi, lingue, politica, testa = '' }) {
  const dati = '<script type="application/json" id="testi">' + inline(JSON.stringify(testi)) + '</script>\n' +
    '<script type="application/json" id="lingue">' + inline(JSON.stringify(lingue)) + '</script>\n' +
    '<script type="application/json" id="separatori">' + inline(JSON.stringify(separatori())) + '</script>';
  let html = sostituisci(modello, '<!-- the window -->', f.html + '\n' + dati);
  html = sostituisci(html, '<title></title>',
    '<meta name="description" id="descrizione-pagina" content="' + attributo(forma.descrizione) + '">\n' +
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

// Packs both forms once the module has loaded under node. Written with
// then() rather than async/await, which lupdate's script reader (Qt 6.4)
// does not read, and so would miss the texts marked in this file.
function impacchetta(sorgenti, assets, icone, modulo, uscita, traduzioni) {
  return require(path.resolve(modulo, 'ambivolta.js'))().then((caricato) =>
    impacchettaCon(caricato, sorgenti, assets, icone, modulo, uscita, traduzioni));
}

function impacchettaCon(caricato, sorgenti, assets, icone, modulo, uscita, traduzioni) {
  const conVirgola = finestra(caricato, ',');
  const testi = testiColSeparatore(conVirgola, finestra(caricato, SEGNO));
  const forma = conVirgola.forma;
  const f = costruisci(forma, conVirgola.controlli);
  // Each language: its texts that hold the separator, as the Italian ones
  // in testi, and its other texts that differ from the Italian ones; the
  // opening puts both in place.
  const tutti = cataloghi(traduzioni);
  const lingue = {};
  for (const c of tutti) {
    const tradotta = finestra(caricato, ',', c.pagina);
    const separatore = testiColSeparatore(tradotta, finestra(caricato, SEGNO, c.pagina));
    const conSegno = new Set(separatore.map(([id, campo]) => id + ' ' + campo));
    lingue[c.codice] = {
      testi: testiTradotti(conVirgola, tradotta, c.codice).filter(([id, campo]) => !conSegno.has(id + ' ' + campo)),
      separatore,
    };
  }

  // Without scripts the page cannot choose: the notice in every language.
  const senzaScript = '<noscript><p lang="it">' + attributo(kSenzaScript) + '</p>' + tutti.map((c) =>
    '<p lang="' + attributo(c.codice) + '">' + attributo((c.pagina.Pagina || {})[kSenzaScript] || kSenzaScript) + '</p>').join('') +
    '</noscript>';
  const modello = sostituisci(leggi(path.join(sorgenti, 'ambivolta.html')), '<noscript></noscript>', senzaScript);
  const css = leggi(path.join(sorgenti, 'ambivolta.css')) + '\n/* The window, written when the page is packed. */\n' + f.css;
  const apertura = leggi(path.join(sorgenti, 'apertura.js'));
  const figure = ['resistenza.png', 'freccia_su.png', 'freccia_giu.png'];
  const script = { 'ambivolta.js': path.join(modulo, 'ambivolta.js'), 'pagina.js': path.join(sorgenti, 'pagina.js'),
    'lingua.js': path.join(sorgenti, 'lingua.js'), 'separatore.js': path.join(sorgenti, 'separatore.js'),
    'suggerimento.js': path.join(sorgenti, 'suggerimento.js'), 'decomprimi.js': path.join(sorgenti, 'decomprimi.js') };
  const conApertura = sostituisci(modello, '<script src="apertura.js"></script>',
    '<script>\n' + inline(senzaCommenti(apertura, 'apertura.js')) + '</script>');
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
  // The folder loads the module as a file: it needs no unpacker.
  for (const [nome, da] of Object.entries(script)) if (nome !== 'decomprimi.js') metti(nome, fs.readFileSync(da));
  // The web app's manifest in each language: the Italian one, which the
  // page names, and ambivolta-<code>.webmanifest, which lingua.js names in
  // its place when the page is in that language.
  const manifesto = (d, lingua) => JSON.stringify({
    name: d.titolo,
    short_name: d.titolo,
    description: d.descrizione,
    lang: lingua,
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
  }, null, 2) + '\n';
  metti('ambivolta.webmanifest', manifesto(forma, 'it'));
  for (const c of tutti) metti('ambivolta-' + c.codice + '.webmanifest', manifesto(caricato.forma(',', c.pagina), c.codice));
  const cartella = sostituisci(conApertura, '<script src="cataloghi.js"></script>', tutti.map((c) => c.blocco).join('\n'));
  const indice = scriviPagina(cartella, {
    forma, finestra: f, testi, lingue,
    testa: '\n<link rel="manifest" href="ambivolta.webmanifest">\n<meta name="theme-color" content="' + fondo + '">',
    politica: politica({
      'default-src': ["'none'"],
      'script-src': ["'self'", ...impronte(cartella, 'script'), "'wasm-unsafe-eval'"],
      'style-src': ["'self'"],
      'img-src': ["'self'"],
      'manifest-src': ["'self'"],
      'worker-src': ["'self'"],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    }),
  });
  metti('index.html', soloAscii(indice));
  // The worker (servizio.js) is written once the other pages are in the
  // folder too (impacchetta_servizio.js).
  for (const [nome, dati] of file) fs.writeFileSync(path.join(sito, nome), dati);

  // The single file.
  let stile = css;
  for (const fig of figure) stile = sostituisci(stile, 'url(' + fig + ')', 'url(' + dataUrl('image/png', path.join(assets, fig)) + ')');
  const inlineScript = (nome) => '<script>\n' + inline(senzaCommenti(leggi(script[nome]), nome)) + '</script>';
  let unico = sostituisci(cartella, '<script src="lingua.js"></script>', inlineScript('lingua.js'));
  unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
    '<link rel="icon" href="' + dataUrl('image/svg+xml', path.join(icone, 'ambivolta.svg')) + '">');
  unico = sostituisci(unico, '<link rel="stylesheet" href="ambivolta.css">', '<style>\n' + stile + '</style>');
  // The unpacker of the module's block below, before the script that runs it.
  unico = sostituisci(unico, '<script src="pagina.js"></script>',
    inlineScript('decomprimi.js') + '\n<script src="pagina.js"></script>');
  for (const nome of ['separatore.js', 'suggerimento.js', 'pagina.js']) {
    unico = sostituisci(unico, '<script src="' + nome + '"></script>', inlineScript(nome));
  }
  // The module as text that pagina.js runs after the first paint: gzip in
  // base64, less than half its size, so that the browser has less of the
  // file to read before it can paint.
  const moduloJs = leggi(script['ambivolta.js']);
  const compresso = zlib.gzipSync(Buffer.from(moduloJs, 'utf8'), { level: 9 }).toString('base64');
  unico = sostituisci(unico, '</body>', '<script type="text/plain" id="modulo">' + compresso + '</script>\n</body>');
  unico = scriviPagina(unico, {
    forma, finestra: f, testi, lingue,
    politica: politica({
      'default-src': ["'none'"],
      'script-src': [...impronte(unico, 'script'), sha256(moduloJs), "'wasm-unsafe-eval'"],
      'style-src': impronte(unico, 'style'),
      'img-src': ['data:'],
      'base-uri': ["'none'"],
      'form-action': ["'none'"],
    }),
  });
  fs.writeFileSync(path.join(uscita, 'ambivolta.html'), soloAscii(unico));
}

if (require.main === module) {
  const argomenti = process.argv.slice(2);
  if (argomenti.length !== 6) {
    console.error('usage: node impacchetta.js SORGENTI ASSETS ICONE MODULO USCITA TRADUZIONI');
    process.exit(2);
  }
  impacchetta(...argomenti).catch((e) => {
    console.error(e);
    process.exit(1);
  });
}

module.exports = { impacchetta, sha256, inline, politica, impronte };
