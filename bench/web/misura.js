// What the page benchmarks share (bench_pagina.js, bench_verifica_pagina.js,
// bench_esercizio_pagina.js, bench_metodi_pagina.js):
// the timing loop, which runs a measurement a given number of times after
// a first run that warms the browser's caches and is not counted; the
// median; a file's size as it is and compressed with gzip; the table of
// figures and targets they print; and the run itself, in one headless
// Chromium with a scratch folder, removed at the end; for the pages over a
// module, their static twin and their first paint. Figures are only
// printed, never checked.
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const banco = require('../../tests/web/banco');

const mediana = (v) => {
  const s = [...v].sort((a, b) => a - b);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
};
const cifre = (x, d) => x.toFixed(d);

// What misura() gives in each of `volte` runs, after one more run first
// that is not counted.
async function ripeti(volte, misura) {
  const esiti = [];
  for (let i = 0; i <= volte; ++i) {
    const e = await misura(i);
    if (i > 0) esiti.push(e);
  }
  return esiti;
}

function dimensioni(file) {
  const dati = fs.readFileSync(file);
  return { byte: dati.length, gzip: zlib.gzipSync(dati, { level: 9 }).length };
}

// The title, then a row a figure: [what, figure, target], in columns.
function tabella(titolo, righe) {
  const larga = Math.max(...righe.map((r) => r[0].length));
  const numeri = Math.max(...righe.map((r) => r[1].length));
  console.log(titolo);
  console.log('what'.padEnd(larga) + '  ' + 'figure'.padStart(numeri) + '  target');
  for (const [cosa, valore, obiettivo] of righe) {
    console.log((cosa.padEnd(larga) + '  ' + valore.padStart(numeri) + '  ' + obiettivo).trimEnd());
  }
}

// Runs corpo(browser, cartella) in one headless Chromium, with a scratch
// folder named after the benchmark; anything thrown ends the run with
// status 1.
function esegui(playwright, nome, corpo) {
  (async () => {
    const browser = await playwright.chromium.launch({ executablePath: banco.chromium() });
    const cartella = fs.mkdtempSync(path.join(os.tmpdir(), nome + '-'));
    try {
      await corpo(browser, cartella);
    } finally {
      await browser.close();
      fs.rmSync(cartella, { recursive: true, force: true });
    }
  })().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}

// The static page of a page over a module (the practice page, the lesson):
// its DOM once it has started, without its scripts and its policy, written
// to file; in a new browser context (a promise of one), closed after.
async function paginaNuda(contesto, url, file) {
  const c = await contesto;
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const html = await page.evaluate(() => {
    for (const el of document.querySelectorAll('script, meta[http-equiv]')) el.remove();
    return '<!doctype html>\n' + document.documentElement.outerHTML;
  });
  await c.close();
  fs.writeFileSync(file, html);
}

// Milliseconds from navigation to the first contentful paint, and to the
// page started (it has published window.ambivolta; NaN for the static
// page), in a new browser context (a promise of one), closed after. The
// page's title (#titolo) must be there at that paint.
async function primaPittura(contesto, url) {
  const c = await contesto;
  await c.addInitScript(() => {
    Object.defineProperty(window, 'ambivolta', {
      configurable: true,
      set: (v) => {
        Object.defineProperty(window, 'ambivolta', { value: v, writable: true, configurable: true });
        performance.mark('pronta');
      },
    });
  });
  const page = await c.newPage();
  await page.goto(url);
  const ms = await page.evaluate(() => new Promise((fatto) => {
    new PerformanceObserver((l, o) => {
      const e = l.getEntries().find((x) => x.name === 'first-contentful-paint');
      if (!e) return;
      o.disconnect();
      const guarda = () => {
        const m = performance.getEntriesByName('pronta')[0];
        if (m || !document.querySelector('script')) fatto({ dipinta: e.startTime, pronta: m ? m.startTime : NaN });
        else setTimeout(guarda, 5);
      };
      guarda();
    }).observe({ type: 'paint', buffered: true });
  }));
  const titolo = await page.evaluate(() => document.getElementById('titolo').textContent);
  await c.close();
  if (!titolo) throw new Error(url + ': no title at first paint');
  return ms;
}

module.exports = { mediana, cifre, ripeti, dimensioni, tabella, esegui, paginaNuda, primaPittura };
