// The practice page's benchmark, in one headless Chromium, phone-sized
// (390 x 844, as a student holds it):
//  - start-up: from navigation to the first contentful paint, which is the
//    form with its texts (written into the page when it is packed), against
//    a static page with the same elements, styles and texts, the exercise
//    drawn into it, and no script (the page's own DOM after start-up,
//    written out); the two in turn, each in a new browser context, the
//    first round of each not counted; and when the page shows its exercise
//    (the module loaded after that paint, the seed read, the circuit drawn
//    and its schematic laid out);
//  - "Controlla" with the seven boxes filled, from the click's handler to
//    the verdicts laid out, in rounds;
//  - the size of the single file, as it is and compressed with gzip.
//
//   node bench_esercizio_pagina.js PAGE_HTML [--quick]
// Figures are only printed, never checked; the exit status is 1 only when
// something did not run.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const banco = require('../../tests/web/banco');
const { mediana, cifre, ripeti, dimensioni, tabella, esegui, paginaNuda, primaPittura } = require('./misura');

const [pagina, ...opzioni] = process.argv.slice(2);
const rapido = opzioni.includes('--quick');
if (!pagina || opzioni.length !== (rapido ? 1 : 0)) {
  console.error('usage: node bench_esercizio_pagina.js PAGE_HTML [--quick]');
  process.exit(2);
}
const playwright = banco.richiedi(pagina);

const MISURA = rapido ? { avvii: 3, controlli: 5 } : { avvii: 30, controlli: 200 };
const OBIETTIVI = { avvio: 1.2, controllaMs: 50 };
const RISPOSTE = ['2,09', '56,48', '11,5', 'tre', '30,4', '2,65', '1,57'];

const contesto = (browser) => browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 1,
  locale: 'it-IT' });

// "Controlla" clicked with the seven boxes filled, each round timed from
// the click to the verdicts laid out (a layout read forced).
async function controlla(browser, url) {
  const c = await contesto(browser);
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const esito = await page.evaluate(({ risposte, n }) => {
    ['Ie', 'Ve', 'Re', 'I3', 'E3', 'I1', 'I2'].forEach((s, i) => { document.getElementById('risposta-' + s).value = risposte[i]; });
    const tasto = document.getElementById('controlla');
    const tempi = [];
    let persi = 0;
    for (let i = 0; i < n; ++i) {
      const t0 = performance.now();
      tasto.click();
      if (document.documentElement.scrollHeight <= 0 || document.getElementById('punteggio').textContent !== '2 su 7') ++persi;
      tempi.push(performance.now() - t0);
    }
    return { tempi, persi };
  }, { risposte: RISPOSTE, n: MISURA.controlli });
  await c.close();
  return esito;
}

esegui(playwright, 'ambivolta-bench-esercizio', async (browser, cartella) => {
  const url = pathToFileURL(path.resolve(pagina)).href + '?seme=6';
  const nuda = path.join(cartella, 'nuda.html');
  await paginaNuda(contesto(browser), url, nuda);
  const urlNuda = pathToFileURL(nuda).href;
  // The two in turn.
  const giri = await ripeti(MISURA.avvii, async () => ({
    p: await primaPittura(contesto(browser), url), n: await primaPittura(contesto(browser), urlNuda) }));
  const k = await controlla(browser, url);
  const d = dimensioni(pagina);
  const dn = dimensioni(nuda);
  const avvioP = mediana(giri.map((g) => g.p.dipinta));
  const avvioN = mediana(giri.map((g) => g.n.dipinta));
  tabella('The practice page in headless Chromium, 390 x 844 (' + (rapido ? 'quick run' : MISURA.avvii +
    ' start-ups of each, ' + MISURA.controlli + ' checks') + ')', [
    ['start-up to the first paint, page (ms, median)', cifre(avvioP, 1), ''],
    ['start-up to the first paint, static page (ms, median)', cifre(avvioN, 1), ''],
    ['  ratio page / static', cifre(avvioP / avvioN, 2), '<= ' + OBIETTIVI.avvio],
    ['  page: the exercise shown (ms, median)', cifre(mediana(giri.map((g) => g.p.pronta)), 1), ''],
    ['"Controlla", seven boxes, click to verdicts laid out (ms, median)', cifre(mediana(k.tempi), 3),
      '< ' + OBIETTIVI.controllaMs],
    ['  fastest and slowest (ms)', cifre(Math.min(...k.tempi), 3) + ' / ' + cifre(Math.max(...k.tempi), 3), ''],
    ['single file (KB)', cifre(d.byte / 1024, 1), ''],
    ['single file, gzip (KB)', cifre(d.gzip / 1024, 1), ''],
    ['  static page for comparison (KB, gzip KB)', cifre(dn.byte / 1024, 1) + ', ' + cifre(dn.gzip / 1024, 1), ''],
  ]);
  if (k.persi > 0) {
    console.error('bench_esercizio_pagina: ' + k.persi + ' checks gave another score');
    process.exitCode = 1;
  }
});
