// The bench of the page's tests: the page opened in Debian's headless
// Chromium, driven by playwright-core (tests/web/package.json, installed by
// scripts/setup-web.sh), with every page error and every request that is
// not the page's own file collected; the folder form served on the loopback;
// screenshots read pixel by pixel; the window tests' pixel table; and the
// contrast of a text as WCAG 2 measures it.
'use strict';
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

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

function salta(perche) {
  console.log('SKIP: ' + perche);
  process.exit(77);
}

// The chromium on PATH (AMBIVOLTA_CHROMIUM overrides it).
function chromium() {
  if (process.env.AMBIVOLTA_CHROMIUM) return process.env.AMBIVOLTA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const nome of ['chromium', 'chromium-browser']) {
      const f = path.join(dir, nome);
      try {
        fs.accessSync(f, fs.constants.X_OK);
        return f;
      } catch (e) { /* not here */ }
    }
  }
  return null;
}

// Ends the test as skipped (77 for CTest) when the browser, the driver or
// the built page is missing; gives playwright-core.
function richiedi(...file) {
  for (const f of file) if (!fs.existsSync(f)) salta(f + ' is not built (scripts/build-web.sh builds it)');
  if (!chromium()) salta('chromium is not on PATH; scripts/setup-web.sh installs it');
  try {
    return require('playwright-core');
  } catch (e) {
    return salta('playwright-core is missing; scripts/setup-web.sh installs it');
  }
}

const fileUrl = (f) => pathToFileURL(path.resolve(f)).href;

// Opens url (file:// or http://) in a new browser, at the given viewport (in
// CSS pixels), device pixels to a CSS pixel and browser language, and waits
// until the page has run its load event.
//   touch     a touch screen, a phone's browser (isMobile)
//   isolata   the network blocked: offline, and every request that is not
//             the page's own file or inline data aborted
//   appunti   the page may read and write the clipboard
async function apri(url, {
  lingua = 'it-IT', larghezza = 1005, altezza = 585, scala = 1, touch = false, isolata = false, appunti = false,
} = {}) {
  const { chromium: driver } = richiedi();
  const browser = await driver.launch({ executablePath: chromium() });
  const context = await browser.newContext({
    viewport: { width: larghezza, height: altezza },
    deviceScaleFactor: scala,
    locale: lingua,
    hasTouch: touch,
    isMobile: touch,
    offline: isolata,
  });
  const propria = (u) => u === url || u.startsWith('data:') || (!url.startsWith('file:') && u.startsWith(new URL('.', url).href));
  if (isolata) await context.route('**/*', (r) => (propria(r.request().url()) ? r.continue() : r.abort()));
  if (appunti) await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await context.newPage();
  // A control that cannot be clicked fails the test at once, not after
  // Playwright's half a minute of retries.
  page.setDefaultTimeout(5000);
  const errori = [];
  const richieste = [];
  page.on('pageerror', (e) => errori.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
  page.on('request', (r) => { if (!propria(r.url())) richieste.push(r.url()); });
  page.on('requestfailed', (r) => { if (!propria(r.url())) errori.push('request failed: ' + r.url()); });
  const pronta = () => page.waitForFunction(() => window.ambivolta !== undefined, null, { timeout: 10000 });
  try {
    await page.goto(url);
    await pronta();
  } catch (e) {
    await browser.close();
    throw e;
  }
  return {
    browser,
    page,
    errori,
    richieste,
    // The nine value texts, TxE1 to TxI3.
    nove: () => page.evaluate((c) => c.map((n) => document.getElementById(n).value), CASELLE),
    // The id of the element that holds the focus.
    fuoco: () => page.evaluate(() => document.activeElement && document.activeElement.id),
    // The page loaded anew, as it starts.
    ricarica: async () => {
      await page.reload();
      await pronta();
    },
    chiudi: () => browser.close(),
  };
}

// Serves a folder of static files on 127.0.0.1 at a free port, as
// scripts/web.sh does; gives its address and a way to stop it.
async function servi(cartella) {
  const radice = path.resolve(cartella);
  const tipi = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.png': 'image/png', '.svg': 'image/svg+xml' };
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
  await new Promise((fatto) => server.listen(0, '127.0.0.1', fatto));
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

// One character typed as a key with that text, as a keyboard that has it
// (an Italian one's "é") sends it: to whatever holds the focus, and only
// an editable control takes it. Playwright's keyboard knows the US layout
// only, and types other characters as an input method's commit, which
// Chromium puts into the last edited box even while a button has the focus.
async function digita(page, carattere) {
  if (/^[\x20-\x7e]$/.test(carattere)) {
    await page.keyboard.type(carattere);
    return;
  }
  if (!page._ambivoltaCdp) page._ambivoltaCdp = await page.context().newCDPSession(page);
  const tasto = { key: carattere, text: carattere, unmodifiedText: carattere };
  await page._ambivoltaCdp.send('Input.dispatchKeyEvent', { type: 'keyDown', ...tasto });
  await page._ambivoltaCdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: carattere });
}

// The accessible name that the browser gives the element of that id, as it
// hands it to a screen reader or voice control (Chromium's accessibility
// tree, through the DevTools protocol).
async function nomeAccessibile(page, id) {
  if (!page._ambivoltaCdp) page._ambivoltaCdp = await page.context().newCDPSession(page);
  const cdp = page._ambivoltaCdp;
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  return nodes[0].name ? nodes[0].name.value : '';
}

const esadecimale = (c) => '#' + c.toString(16).padStart(6, '0');

module.exports = {
  CASELLE, INIZIO, PASSI, salta, richiedi, chromium, fileUrl, apri, servi, immagine, sonde,
  luminanza, rapporto, misuraTesto, esadecimale, digita, nomeAccessibile,
};
