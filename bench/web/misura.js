// What the page benchmarks share (bench_pagina.js, bench_verifica_pagina.js):
// the timing loop, which runs a measurement a given number of times after
// a first run that warms the browser's caches and is not counted; the
// median; a file's size as it is and compressed with gzip; the table of
// figures and targets they print; and the run itself, in one headless
// Chromium with a scratch folder, removed at the end. Figures are only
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

module.exports = { mediana, cifre, ripeti, dimensioni, tabella, esegui };
