// The bench of the page's tests: the page opened in one of the three
// browser engines (motori.js: Chromium, Firefox, WebKit; the npm packages
// that drive them in tests/web/package.json, installed by
// scripts/setup-web.sh) and worked through the same few operations in
// each, with every page error and every request that is not the page's
// own file collected, and every refusal of its security policy; the folder
// form served on the loopback;
// screenshots read pixel by pixel; the window tests' pixel table; and the
// contrast of a text as WCAG 2 measures it.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { MOTORI, motore, entro } = require('./motori');

const CASELLE = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'];
// The start texts, with the point and with the comma.
const INIZIO = {
  '.': ['100', '100', '95.24', '2', '2', '20', '2.38', '2.38', '4.76'],
  ',': ['100', '100', '95,24', '2', '2', '20', '2,38', '2,38', '4,76'],
};

// The nine texts after one press of each step button from the start, with
// the comma.
const PASSI = [
  ['BtE1p', '100,1 100 95,29 2 2 20 2,41 2,36 4,76'],
  ['BtE1m', '99,9 100 95,19 2 2 20 2,35 2,4 4,76'],
  ['BtE2p', '100 100,1 95,29 2 2 20 2,36 2,41 4,76'],
  ['BtE2m', '100 99,9 95,19 2 2 20 2,4 2,35 4,76'],
  ['BtR1p', '100 100 95,13 2,1 2 20 2,32 2,44 4,76'],
  ['BtR1m', '100 100 95,35 1,9 2 20 2,44 2,32 4,77'],
  ['BtR2p', '100 100 95,13 2 2,1 20 2,44 2,32 4,76'],
  ['BtR2m', '100 100 95,35 2 1,9 20 2,32 2,44 4,77'],
  ['BtR3p', '100 100 95,26 2 2 20,1 2,37 2,37 4,74'],
  ['BtR3m', '100 100 95,22 2 2 19,9 2,39 2,39 4,78'],
];

// Every wait of a page test ends in a message of its own, saying where it
// stopped: an operation of the engine that has not answered in
// LIMITE_OPERAZIONE fails, naming the engine, the operation and what the
// test was doing (dove); and the whole test, past AMBIVOLTA_SCADENZA
// seconds (set by CTest a little short of its own time-out), ends saying
// the same of the operation it was waiting on.
const LIMITE_OPERAZIONE = 60000;
let luogo = '';
let inCorso = '';

// What the test is doing now, for the messages: "sequence 5 under it-IT,
// event 34 of 100 {...}".
function dove(testo) {
  luogo = testo;
}
const qui = () => (luogo ? ', ' + luogo : '');

if (process.env.AMBIVOLTA_SCADENZA) {
  const s = Number(process.env.AMBIVOLTA_SCADENZA);
  setTimeout(() => {
    console.error('not ok: the test did not end in ' + s + ' s; it was waiting on ' +
      (inCorso || 'nothing of the engine' + qui()));
    process.exit(1);
  }, s * 1000).unref();
}

// An argument of an operation as the messages show it.
const breve = (a) => (typeof a === 'function' ? 'a function' : String(JSON.stringify(a)).slice(0, 80));

function salta(perche) {
  console.log('SKIP: ' + perche);
  process.exit(77);
}

// The chromium on PATH (AMBIVOLTA_CHROMIUM overrides it).
const chromium = () => MOTORI.chromium.eseguibile();

// Ends the test as skipped (77 for CTest) when the engine of this run
// (AMBIVOLTA_MOTORE, motori.js), its driver or the built page is missing;
// gives playwright-core when the engine is Chromium.
function richiedi(...file) {
  for (const f of file) if (!fs.existsSync(f)) salta(f + ' is not built (scripts/build-web.sh builds it)');
  const m = motore();
  const manca = m.manca();
  if (manca) salta(m.nome + ': ' + manca);
  return m.nome === 'chromium' ? require('playwright-core') : null;
}

// Ends the test as skipped in an engine that cannot do what it needs
// (touch: a touch screen), with the engine's reason.
function occorre(...capacita) {
  const m = motore();
  for (const c of capacita) if (m.non[c]) salta(m.nome + ': ' + m.non[c]);
}

// Why this run's engine cannot do what a subtest needs (ime: an input
// method's composition), or false where it can:
// the subtest's skip, which node:test prints with the reason.
function nonPuo(...capacita) {
  const m = motore();
  const perche = capacita.filter((c) => m.non[c]).map((c) => m.nome + ': ' + m.non[c]);
  return perche.length ? perche.join('; ') : false;
}

const fileUrl = (f) => pathToFileURL(path.resolve(f)).href;

// Opens url (file:// or http://) in a new browser of this run's engine, at
// the given viewport (in CSS pixels), device pixels to a CSS pixel and
// browser language, and waits until the page has marked itself ready.
//   touch     a touch screen, a phone's browser
//   isolata   the network blocked: offline, and every request that is not
//             the page's own file or inline data aborted (where the engine
//             lets a client block requests)
//   appunti   the page may read and write the clipboard
// Gives the operations the tests use, each the same in every engine; a
// control is named by its id.
async function apri(url, {
  lingua = 'it-IT', larghezza = 1005, altezza = 585, scala = 1, touch = false, isolata = false, appunti = false,
} = {}) {
  richiedi();
  const m = motore();
  if (touch) occorre('touch');
  // Each operation of the engine, limited and named (entro).
  const limitata = (nome, fn) => (...a) => {
    const cosa = m.nome + ': ' + nome + '(' + a.map(breve).join(', ') + ')' + qui();
    inCorso = cosa;
    return entro(LIMITE_OPERAZIONE, cosa, Promise.resolve().then(() => fn(...a))).finally(() => {
      if (inCorso === cosa) inCorso = '';
    });
  };
  const p = Object.fromEntries(Object.entries(await limitata('avvia', m.avvia.bind(m))(url,
    { lingua, larghezza, altezza, scala, touch, isolata, appunti }))
    .map(([k, v]) => [k, typeof v === 'function' ? limitata(k, v) : v]));
  const pronta = () => p.pronta(() => window.ambivolta !== undefined);
  try {
    await p.vai(url);
    await pronta();
  } catch (e) {
    await p.chiudi();
    throw e;
  }
  const valuta = (fn, arg) => p.valuta(fn, arg);
  // Where a control lies in the viewport, in CSS pixels.
  const riquadro = (nome) => valuta((n) => {
    const r = document.getElementById(n).getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  }, nome);
  const centro = async (nome) => {
    const r = await riquadro(nome);
    return [r.x + r.width / 2, r.y + r.height / 2];
  };
  return {
    motore: m.nome,
    // The engine's own page object where it gives one (Playwright's in
    // Chromium), for what only that engine's tests do: printing to PDF.
    page: p.page,
    valuta,
    // A mouse click at the middle of the control, or at a point.
    clic: async (nome) => p.clicIn(...await centro(nome)),
    clicIn: (x, y) => p.clicIn(x, y),
    // The mouse moved to the middle of the control, or to a point, no
    // button held.
    muovi: async (nome) => p.muoviIn(...await centro(nome)),
    muoviIn: (x, y) => p.muoviIn(x, y),
    // A finger's tap there (a touch screen: apri with touch).
    tocca: async (nome) => p.toccaIn(...await centro(nome)),
    toccaIn: (x, y) => p.toccaIn(x, y),
    // A key pressed and released, in Playwright's names: "Enter", "7",
    // "Control+A", "Shift+Tab".
    premi: (tasto) => p.premi(tasto),
    // One character typed as a key with that text, as a keyboard that has
    // it (an Italian one's "é") sends it: to whatever holds the focus.
    digita: (carattere) => p.carattere(carattere),
    // Text as an on-screen keyboard or an input method gives it: no key.
    inserisci: (testo) => p.inserisci(testo),
    // The clipboard holds that text (apri with appunti).
    appunti: (testo) => p.appunti(testo),
    // The whole text of the box set as an assistive technology, voice
    // control or a test tool sets it: the value replaced, then an 'input'
    // event; the focus stays where it is.
    imposta: (nome, testo) => valuta(([n, t]) => {
      const box = document.getElementById(n);
      box.value = t;
      box.dispatchEvent(new Event('input', { bubbles: true }));
    }, [nome, testo]),
    // An input method composes testo where the caret is, then commits it
    // (commette) or gives it up; only where the engine can (nonPuo('ime')).
    componi: (testo, commette) => p.componi(testo, commette),
    // The accessible name the browser gives the control, as it hands it to
    // a screen reader or voice control. An engine that only finds controls
    // by their name (Firefox) gives atteso if the control is among those
    // so named, and says otherwise.
    nomeAccessibile: (nome, atteso) => p.nomeAccessibile(nome, atteso),
    // The control takes the focus, as from its focus() in the page.
    metti: (nome) => valuta((n) => document.getElementById(n).focus(), nome),
    valore: (nome) => valuta((n) => document.getElementById(n).value, nome),
    // Whether the control shows: laid out, with a size, not hidden.
    visibile: (nome) => valuta((n) => {
      const el = document.getElementById(n);
      const r = el.getBoundingClientRect();
      return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== 'hidden';
    }, nome),
    riquadro,
    // The viewport as a PNG, at the device pixels; also into file.
    schermata: async (file) => {
      const png = await p.schermata();
      if (file) fs.writeFileSync(file, png);
      return png;
    },
    // The nine value texts, TxE1 to TxI3.
    nove: () => valuta((c) => c.map((n) => document.getElementById(n).value), CASELLE),
    // The id of the element that holds the focus.
    fuoco: () => valuta(() => document.activeElement && document.activeElement.id),
    // Another address opened in the same page, as a person types it, once
    // the page there has marked itself ready.
    vai: async (indirizzo) => {
      await p.vai(indirizzo);
      await pronta();
    },
    // The page loaded anew, as it starts.
    ricarica: async () => {
      await p.ricarica();
      await pronta();
    },
    // Every error the page raised or logged, and every request it made that
    // is not its own, so far.
    errori: () => p.errori(),
    richieste: () => p.richieste(),
    chiudi: () => p.chiudi(),
  };
}

// A real click on a control of the page of apri, scrolled into view first
// as a person scrolls, once the scroll has been drawn (WebKit scrolls on
// its own thread).
async function premi(b, id) {
  await b.valuta((n) => new Promise((fatto) => {
    document.getElementById(n).scrollIntoView({ block: 'center' });
    requestAnimationFrame(() => requestAnimationFrame(() => fatto()));
  }), id);
  await b.clic(id);
}

// A scratch folder, "ambivolta-<nome>-..." in the system's, removed when
// the test ends.
function cartellaProvvisoria(nome) {
  const cartella = fs.mkdtempSync(path.join(require('node:os').tmpdir(), 'ambivolta-' + nome + '-'));
  process.on('exit', () => fs.rmSync(cartella, { recursive: true, force: true }));
  return cartella;
}

// A copy of a page's file without its security policy, which would refuse
// axe-core's script, in a scratch folder; gives its path.
function senzaPolitica(file) {
  const copia = path.join(cartellaProvvisoria('axe'), path.basename(file));
  fs.writeFileSync(copia, fs.readFileSync(file, 'utf8').replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n?/, ''));
  return copia;
}

// axe-core's audit of the page of apri (opened from senzaPolitica's copy),
// put into the page as a script of its own, as a browser extension puts it
// there: every rule it runs by default, WCAG 2 A and AA and its best
// practices. Gives its violations and what it cannot decide on its own.
async function audita(b) {
  const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
  await b.valuta((codice) => {
    const s = document.createElement('script');
    s.textContent = codice;
    document.head.appendChild(s);
  }, axe);
  return b.valuta(() => window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }));
}

// A page of the folder (sito) served on the loopback and opened in
// Chromium (Playwright's own page) with its module's file held back until
// the test lets it go, and without the service worker, whose own requests
// for it would be held back too; gives it as soon as its form is there,
// not when the page has loaded (which waits for the module). corpo(page,
// errori, rilascia) runs then, errori the page's errors so far; rilascia()
// lets the module's file through. Held back for a fixed time instead, on
// a busy machine the module came before the test's edits were done. All is
// closed after.
async function conModuloTrattenuto(sito, indirizzo, modulo, corpo) {
  const { chromium: driver } = require('playwright-core');
  const server = await servi(sito);
  const browser = await driver.launch({ executablePath: chromium() });
  try {
    const page = await (await browser.newContext({ locale: 'it-IT', serviceWorkers: 'block' })).newPage();
    const errori = [];
    page.on('pageerror', (e) => errori.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
    let rilascia;
    const rilasciato = new Promise((fatto) => { rilascia = fatto; });
    await page.route('**/' + modulo, async (r) => {
      await rilasciato;
      await r.continue();
    });
    await page.goto(server.url + indirizzo, { waitUntil: 'domcontentloaded' });
    // Whatever corpo does, the module is let through before the browser closes.
    try {
      await corpo(page, errori, rilascia);
    } finally {
      rilascia();
    }
  } finally {
    await browser.close();
    await server.chiudi();
  }
}

// Serves a folder of static files on 127.0.0.1 at a free port (or the
// port given), as scripts/web.sh does; gives its address and a way to stop
// it.
async function servi(cartella, porta = 0) {
  const radice = path.resolve(cartella);
  const tipi = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((req, res) => {
    const nome = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/\/$/, '/index.html');
    const f = path.join(radice, path.normalize(nome));
    if (!f.startsWith(radice + path.sep) || !fs.existsSync(f)) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': tipi[path.extname(f)] || 'application/octet-stream' });
    fs.createReadStream(f).pipe(res);
  });
  await new Promise((fatto) => server.listen(porta, '127.0.0.1', fatto));
  return {
    url: 'http://127.0.0.1:' + server.address().port + '/',
    chiudi: () => new Promise((fatto) => {
      server.close(fatto);
      server.closeAllConnections();
    }),
  };
}

// A PNG (a screenshot) as colours: colore(x, y) is "#rrggbb".
function immagine(png) {
  const { PNG } = require('pngjs');
  const i = PNG.sync.read(png);
  const rgb = (x, y) => {
    const k = (y * i.width + x) * 4;
    return (i.data[k] << 16) | (i.data[k + 1] << 8) | i.data[k + 2];
  };
  return {
    larghezza: i.width,
    altezza: i.height,
    rgb,
    colore: (x, y) => '#' + rgb(x, y).toString(16).padStart(6, '0'),
  };
}

// The pixel table of the window tests (x, y, colour, Tx shown, what), as
// the grab of the desktop window and its screenshots are checked with it.
function sonde(file) {
  const righe = [];
  for (const riga of fs.readFileSync(file, 'utf8').split('\n')) {
    if (riga.trim() === '' || riga.startsWith('#')) continue;
    const [x, y, colore, tx, nome] = riga.split('\t');
    if (!/^\d+$/.test(x) || !/^\d+$/.test(y) || !/^#[0-9a-f]{6}$/i.test(colore) || !['yes', 'no'].includes(tx) || !nome) {
      throw new Error(file + ': bad line: ' + riga);
    }
    righe.push({ x: Number(x), y: Number(y), colore: colore.toLowerCase(), spiegazione: tx === 'yes', nome });
  }
  if (righe.length === 0) throw new Error(file + ' holds no pixel');
  return righe;
}

// Relative luminance of an sRGB colour 0xRRGGBB, 0 for black to 1 for white.
function luminanza(c) {
  const lineare = (canale) => {
    const v = canale / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * lineare((c >> 16) & 255) + 0.7152 * lineare((c >> 8) & 255) + 0.0722 * lineare(c & 255);
}

// Contrast ratio, 1 to 21, whichever colour is the lighter one.
function rapporto(a, b) {
  const la = luminanza(a);
  const lb = luminanza(b);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// The text inside zona {x, y, larghezza, altezza} of an immagine, holding
// the text and its background only: the background of each pixel row is
// its most frequent colour, a glyph pixel one that differs from it, and the
// measure the darkest glyph pixel against the background of its row.
function misuraTesto(img, zona) {
  const m = { testo: 0, fondo: 0, rapporto: 1, inchiostro: 0 };
  let piuScuro = 2;
  for (let y = zona.y; y < zona.y + zona.altezza; ++y) {
    const quanti = new Map();
    for (let x = zona.x; x < zona.x + zona.larghezza; ++x) {
      const c = img.rgb(x, y);
      quanti.set(c, (quanti.get(c) || 0) + 1);
    }
    let fondo = 0;
    let massimo = 0;
    for (const [c, n] of quanti) if (n > massimo) [fondo, massimo] = [c, n];
    for (let x = zona.x; x < zona.x + zona.larghezza; ++x) {
      const c = img.rgb(x, y);
      if (c === fondo) continue;
      ++m.inchiostro;
      const l = luminanza(c);
      if (l < piuScuro) [piuScuro, m.testo, m.fondo] = [l, c, fondo];
    }
  }
  if (m.inchiostro > 0) m.rapporto = rapporto(m.testo, m.fondo);
  return m;
}

const esadecimale = (c) => '#' + c.toString(16).padStart(6, '0');

module.exports = {
  CASELLE, INIZIO, PASSI, salta, richiedi, chromium, fileUrl, apri, premi, cartellaProvvisoria, senzaPolitica,
  audita, servi,
  conModuloTrattenuto, immagine,
  sonde,
  luminanza, rapporto, misuraTesto, esadecimale, occorre, nonPuo, dove, entro,
};
