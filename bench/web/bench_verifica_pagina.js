// The test maker's page's benchmark, in headless Chromium:
//  - 26 variants with the key, made in the page: from the choices to the
//    pages laid out (the module reads the choices, draws the variants,
//    writes the sheets and the key; the page builds 26 schematics and cuts
//    the key into pages, then the browser lays them out), a new seed each
//    round; and the module's share of it alone;
//  - start-up: from navigation to the 26 sheets and the key on the page;
//  - the same test printed to PDF by the browser (page.pdf()): its time,
//    its size and its pages;
//  - the size of the single file, as it is and compressed with gzip.
//
//   node bench_verifica_pagina.js PAGE_HTML [--quick]
// Figures are only printed, never checked; the exit status is 1 only when
// something did not run (a round that did not give 26 sheets and a key).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const banco = require('../../tests/web/banco');
const { mediana, cifre, ripeti, dimensioni, tabella, esegui } = require('./misura');

const [pagina, opzione] = process.argv.slice(2);
if (!pagina || (opzione && opzione !== '--quick')) {
  console.error('usage: node bench_verifica_pagina.js PAGE_HTML [--quick]');
  process.exit(2);
}
const rapido = opzione === '--quick';
const playwright = banco.richiedi(pagina);

const MISURA = rapido ? { giri: 3, avvii: 2, stampe: 1 } : { giri: 40, avvii: 15, stampe: 5 };
const OBIETTIVI = { pagineMs: 300, pdfByte: 1024 * 1024 };
const FILE = 26;

async function nuovaPagina(browser, url) {
  const c = await browser.newContext({ viewport: { width: 1000, height: 900 }, locale: 'it-IT' });
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  return { c, page };
}

// Rounds of the whole path and of the module alone, each with its own seed.
async function giri(browser, url) {
  const { c, page } = await nuovaPagina(browser, url);
  const esito = await page.evaluate(({ giri, file }) => {
    const v = window.ambivolta;
    const pagine = [];
    const modulo = [];
    let mancate = 0;
    for (let i = 0; i < giri; ++i) {
      v.scelte.seme = String(1000 + i);
      const t0 = performance.now();
      const e = v.aggiorna();
      // The layout of all the pages, as the browser makes it to show them.
      void document.getElementById('fogli').scrollHeight;
      pagine.push(performance.now() - t0);
      const sheets = document.querySelectorAll('#fogli > .foglio').length;
      if (!e.documento || sheets !== file || !document.querySelector('#fogli > .soluzioni')) ++mancate;
    }
    for (let i = 0; i < giri; ++i) {
      const r = { file: String(file), seme: String(2000 + i), titolo: 'Verifica', controcorrente: true,
        suggerimento: false, valori: [] };
      const t0 = performance.now();
      // In Italian: the page's catalogue and the test's both empty.
      v.modulo.prepara(r, v.separatore, {}, {});
      modulo.push(performance.now() - t0);
    }
    return { pagine, modulo, mancate };
  }, { giri: MISURA.giri, file: FILE });
  await c.close();
  return esito;
}

// From navigation to the pages shown.
async function avvio(browser, url) {
  const c = await browser.newContext({ viewport: { width: 1000, height: 900 }, locale: 'it-IT' });
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const ms = await page.evaluate(() => performance.now());
  await c.close();
  return ms;
}

async function stampe(browser, url, file) {
  const { c, page } = await nuovaPagina(browser, url);
  const tempi = [];
  for (let i = 0; i < MISURA.stampe; ++i) {
    const t0 = process.hrtime.bigint();
    await page.pdf({ path: file, preferCSSPageSize: true, printBackground: true });
    tempi.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  const pagine = await page.evaluate(() => document.querySelectorAll('#fogli > .pagina').length);
  await c.close();
  return { tempi, byte: fs.statSync(file).size, pagine };
}

esegui(playwright, 'ambivolta-bench-verifica', async (browser, cartella) => {
  const url = pathToFileURL(path.resolve(pagina)).href + '?file=' + FILE + '&seme=1';
  const g = await giri(browser, url);
  const avvii = await ripeti(MISURA.avvii, () => avvio(browser, url));
  const s = await stampe(browser, url, path.join(cartella, 'verifica.pdf'));
  const d = dimensioni(pagina);

  const righe = [
    [FILE + ' variants and the key, choices to pages laid out (ms, median)', cifre(mediana(g.pagine), 1),
      '< ' + OBIETTIVI.pagineMs],
    ['  fastest and slowest round (ms)', cifre(Math.min(...g.pagine), 1) + ' / ' + cifre(Math.max(...g.pagine), 1), ''],
    ['  of which the module: draw, solve, write (ms, median)', cifre(mediana(g.modulo), 2), ''],
    ['start-up to the ' + FILE + ' sheets and the key shown (ms, median)', cifre(mediana(avvii), 1), ''],
    ['printed to PDF by the browser (ms, median)', cifre(mediana(s.tempi), 1), ''],
    ['  the PDF (KB), its pages', cifre(s.byte / 1024, 1) + ', ' + s.pagine, '< ' + OBIETTIVI.pdfByte / 1024],
    ['single file (KB)', cifre(d.byte / 1024, 1), ''],
    ['single file, gzip (KB)', cifre(d.gzip / 1024, 1), ''],
  ];
  tabella('The test maker\'s page in headless Chromium (' + (rapido ? 'quick run' : MISURA.giri + ' rounds, ' +
    MISURA.avvii + ' start-ups, ' + MISURA.stampe + ' prints') + ')', righe);
  if (g.mancate > 0) {
    console.error('bench_verifica_pagina: ' + g.mancate + ' rounds did not give ' + FILE + ' sheets and the key');
    process.exitCode = 1;
  }
});
