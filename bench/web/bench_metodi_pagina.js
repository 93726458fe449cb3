// The lesson page's benchmark, in one headless Chromium, at a teacher's
// desktop (1280 x 800) and on a phone held upright (390 x 844):
//  - start-up: from navigation to the first contentful paint, which is the
//    form with its texts and the five start values (written into the page
//    when it is packed), against a static page with the same elements,
//    styles and texts, every section drawn into it, and no script (the
//    page's own DOM after start-up, written out); the two in turn, each in
//    a new browser context, the first round of each not counted; and when
//    the page shows every section (the module loaded after that paint,
//    the address read, every method worked and laid out);
//  - an edit: a click on a step button, from its handler to every section
//    worked again and laid out (a layout read forced), in rounds;
//  - the size of the single file, as it is and compressed with gzip.
//
//   node bench_metodi_pagina.js PAGE_HTML [--quick]
// Figures are only printed, never checked; the exit status is 1 only when
// something did not run.
'use strict';
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const banco = require('../../tests/web/banco');
const { mediana, cifre, ripeti, dimensioni, tabella, esegui, paginaNuda, primaPittura } = require('./misura');

const [pagina, ...opzioni] = process.argv.slice(2);
const rapido = opzioni.includes('--quick');
if (!pagina || opzioni.length !== (rapido ? 1 : 0)) {
  console.error('usage: node bench_metodi_pagina.js PAGE_HTML [--quick]');
  process.exit(2);
}
const playwright = banco.richiedi(pagina);

const MISURA = rapido ? { avvii: 3, modifiche: 5 } : { avvii: 30, modifiche: 200 };
const OBIETTIVI = { avvio: 1.2, modificaMs: 50 };
const SCHERMI = [['desktop', 1280, 800], ['phone', 390, 844]];

const contesto = (browser, larghezza, altezza) => browser.newContext({ viewport: { width: larghezza, height: altezza },
  deviceScaleFactor: 1, locale: 'it-IT' });

// The "+" of R3 clicked, each round timed from the click to every section
// laid out again; a round whose address did not follow counts as lost.
async function modifica(browser, url) {
  const c = await contesto(browser, 1280, 800);
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const esito = await page.evaluate((n) => {
    const tasto = document.getElementById('BtR3p');
    const tempi = [];
    let persi = 0;
    for (let i = 0; i < n; ++i) {
      const prima = location.search;
      const t0 = performance.now();
      tasto.click();
      if (document.documentElement.scrollHeight <= 0 || location.search === prima) ++persi;
      tempi.push(performance.now() - t0);
    }
    return { tempi, persi, sezioni: document.querySelectorAll('#sezioni > section').length };
  }, MISURA.modifiche);
  await c.close();
  return esito;
}

esegui(playwright, 'ambivolta-bench-metodi', async (browser, cartella) => {
  const url = pathToFileURL(path.resolve(pagina)).href + '?valori=24:12:2:4,5:10';
  const righe = [];
  let nude = null;
  for (const [schermo, larghezza, altezza] of SCHERMI) {
    const nuda = path.join(cartella, 'nuda-' + schermo + '.html');
    await paginaNuda(contesto(browser, larghezza, altezza), url, nuda);
    const urlNuda = pathToFileURL(nuda).href;
    // The two in turn.
    const giri = await ripeti(MISURA.avvii, async () => ({
      p: await primaPittura(contesto(browser, larghezza, altezza), url),
      n: await primaPittura(contesto(browser, larghezza, altezza), urlNuda),
    }));
    const avvioP = mediana(giri.map((g) => g.p.dipinta));
    const avvioN = mediana(giri.map((g) => g.n.dipinta));
    righe.push([schermo + ': start-up to the first paint, page (ms, median)', cifre(avvioP, 1), ''],
      [schermo + ': start-up to the first paint, static page (ms, median)', cifre(avvioN, 1), ''],
      ['  ratio page / static', cifre(avvioP / avvioN, 2), '<= ' + OBIETTIVI.avvio],
      ['  page: every section shown (ms, median)', cifre(mediana(giri.map((g) => g.p.pronta)), 1), '']);
    nude = nude || dimensioni(nuda);
  }
  const k = await modifica(browser, url);
  const d = dimensioni(pagina);
  righe.push(['a step button, click to all ' + k.sezioni + ' sections laid out (ms, median)', cifre(mediana(k.tempi), 3),
    '< ' + OBIETTIVI.modificaMs],
  ['  fastest and slowest (ms)', cifre(Math.min(...k.tempi), 3) + ' / ' + cifre(Math.max(...k.tempi), 3), ''],
  ['single file (KB)', cifre(d.byte / 1024, 1), ''],
  ['single file, gzip (KB)', cifre(d.gzip / 1024, 1), ''],
  ['  static page for comparison (KB, gzip KB)', cifre(nude.byte / 1024, 1) + ', ' + cifre(nude.gzip / 1024, 1), '']);
  tabella('The lesson page in headless Chromium (' + (rapido ? 'quick run' : MISURA.avvii +
    ' start-ups of each on each screen, ' + MISURA.modifiche + ' edits') + ')', righe);
  if (k.persi > 0) {
    console.error('bench_metodi_pagina: ' + k.persi + ' edits left the address as it was');
    process.exitCode = 1;
  }
});
