// The page's benchmark, side by side in one headless Chromium:
//  - start-up: from navigation to the first contentful paint, which on the
//    page is the window with its nine start texts (written into the page,
//    with the browser's separator put in before that paint), against a
//    static page with the same controls, styles and texts and no script and
//    no wasm (the page's own DOM after start-up, written out); the two in
//    turn, each in a new browser context, the first round of each not counted; with the
//    times at which the page had its module and had run its load event;
//  - one step click until the nine boxes hold their new texts: the click
//    handler through the module, Calcola and the nine writes, timed in
//    batches; and from a real mouse button's release to the end of the
//    click's handlers;
//  - the size of the single file, as it is and compressed with gzip;
//  - Lighthouse's performance score of the folder form served on the
//    loopback, in its phone and its desktop presets (with --lighthouse SITE).
//
//   node bench_pagina.js PAGE_HTML [--quick] [--lighthouse SITE_FOLDER]
// Figures are only printed, never checked; the exit status is 1 only when
// something did not run (a click that left the texts as they were).
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const banco = require('../../tests/web/banco');
const { mediana, cifre, ripeti, dimensioni, tabella, esegui } = require('./misura');

const [pagina, ...opzioni] = process.argv.slice(2);
const rapido = opzioni.includes('--quick');
const iSito = opzioni.indexOf('--lighthouse');
const sito = iSito >= 0 ? opzioni[iSito + 1] : null;
if (!pagina || opzioni.length !== (rapido ? 1 : 0) + (iSito >= 0 ? 2 : 0) || (iSito >= 0 && !sito)) {
  console.error('usage: node bench_pagina.js PAGE_HTML [--quick] [--lighthouse SITE_FOLDER]');
  process.exit(2);
}
const playwright = banco.richiedi(pagina);

const MISURA = rapido ? { avvii: 3, lotti: 5, perLotto: 20, veri: 10 } : { avvii: 30, lotti: 200, perLotto: 50, veri: 200 };
const OBIETTIVI = { avvio: 1.2, clicMs: 0.5, byte: 250 * 1024, gzip: 100 * 1024 };

async function contesto(browser) {
  return browser.newContext({ viewport: { width: 1005, height: 585 }, deviceScaleFactor: 1, locale: 'it-IT' });
}

// The static page: the page's DOM once started, every box's text written
// into it, without its scripts.
async function paginaNuda(browser, url, file) {
  const c = await contesto(browser);
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const html = await page.evaluate(() => {
    for (const el of document.querySelectorAll('input')) el.setAttribute('value', el.value);
    for (const el of document.querySelectorAll('textarea')) el.textContent = el.value;
    for (const el of document.querySelectorAll('script')) el.remove();
    // Its policy would refuse the styles the scripts left in attributes.
    for (const el of document.querySelectorAll('meta[http-equiv]')) el.remove();
    return '<!doctype html>\n' + document.documentElement.outerHTML;
  });
  await c.close();
  fs.writeFileSync(file, html);
  return html;
}

// Where the page's start-up goes, marked from outside the page: when the
// module's factory has its module, and when the page has run its load
// event and published window.ambivolta.
function tappe() {
  let fabbrica;
  Object.defineProperty(window, 'AmbivoltaModulo', {
    configurable: true,
    get: () => fabbrica,
    set: (f) => {
      fabbrica = (...a) => {
        const p = f(...a);
        p.then(() => performance.mark('modulo'));
        return p;
      };
    },
  });
  Object.defineProperty(window, 'ambivolta', {
    configurable: true,
    set: (v) => {
      Object.defineProperty(window, 'ambivolta', { value: v, writable: true, configurable: true });
      performance.mark('avviata');
    },
  });
}

// Milliseconds from navigation to the first contentful paint, to the
// module and to the end of the load event.
async function avvio(browser, url) {
  const c = await contesto(browser);
  await c.addInitScript(tappe);
  const page = await c.newPage();
  await page.goto(url);
  const dipinta = await page.evaluate(() => new Promise((fatto) => {
    new PerformanceObserver((l, o) => {
      const e = l.getEntries().find((x) => x.name === 'first-contentful-paint');
      if (e) {
        o.disconnect();
        fatto(e.startTime);
      }
    }).observe({ type: 'paint', buffered: true });
  }));
  // The page loads its module after the first paint; the static page has
  // none.
  const testi = await page.evaluate(() => document.getElementById('TxE3').value);
  const ms = await page.evaluate((d) => new Promise((fatto) => {
    const tappa = (n) => (performance.getEntriesByName(n)[0] || { startTime: NaN }).startTime;
    const guarda = () => {
      if (window.ambivolta !== undefined || !document.querySelector('script')) {
        fatto({ dipinta: d, modulo: tappa('modulo'), avviata: tappa('avviata') });
      } else {
        setTimeout(guarda, 10);
      }
    };
    guarda();
  }), dipinta);
  await c.close();
  if (testi !== '95,24') throw new Error(url + ': TxE3 holds ' + testi + ' at first paint');
  return ms;
}

// Per click, from batches of handler runs: BtE1p and BtE1m in turn, each
// checked to have changed TxE1.
async function clic(browser, url) {
  const c = await contesto(browser);
  const page = await c.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  const lotti = await page.evaluate(({ lotti, perLotto }) => {
    const su = document.getElementById('BtE1p');
    const giu = document.getElementById('BtE1m');
    const nove = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'].map((n) => document.getElementById(n));
    const esiti = [];
    let persi = 0;
    for (let l = 0; l < lotti; ++l) {
      const t0 = performance.now();
      for (let i = 0; i < perLotto; ++i) {
        const prima = nove[0].value;
        (i % 2 ? giu : su).click();
        // The nine texts as they now stand, read as a person's eyes would.
        let testi = '';
        for (const b of nove) testi += b.value;
        if (nove[0].value === prima || testi.length === 0) ++persi;
      }
      esiti.push((performance.now() - t0) / perLotto);
    }
    return { esiti, persi };
  }, MISURA);
  // Real clicks: from the mouse button's release to the end of the click's
  // handlers, the button's own first.
  await page.evaluate(() => {
    window.tempi = [];
    document.addEventListener('mouseup', (e) => { window.rilascio = e.timeStamp; }, true);
    document.addEventListener('click', () => { window.tempi.push(performance.now() - window.rilascio); });
  });
  const r = await page.locator('#BtE1p').boundingBox();
  const s = await page.locator('#BtE1m').boundingBox();
  for (let i = 0; i < MISURA.veri; ++i) {
    const b = i % 2 ? s : r;
    await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
  }
  const veri = await page.evaluate(() => window.tempi);
  await c.close();
  return { ...lotti, veri };
}

// Lighthouse's performance score, 0 to 1, in each preset.
async function prestazioni() {
  const { audit } = require('../../tests/web/revisione');
  const server = await banco.servi(sito);
  try {
    const esito = {};
    for (const preset of ['mobile', 'desktop']) esito[preset] = (await audit(server.url, preset, ['performance'])).categories.performance.score;
    return esito;
  } finally {
    await server.chiudi();
  }
}

esegui(playwright, 'ambivolta-bench', async (browser, cartella) => {
  const url = pathToFileURL(path.resolve(pagina)).href;
  const nuda = path.join(cartella, 'nuda.html');
  await paginaNuda(browser, url, nuda);
  const urlNuda = pathToFileURL(nuda).href;

  // The two in turn.
  const avvii = await ripeti(MISURA.avvii, async () => ({ p: await avvio(browser, url), n: await avvio(browser, urlNuda) }));
  const tempi = {
    pagina: avvii.map((a) => a.p.dipinta),
    nuda: avvii.map((a) => a.n.dipinta),
    modulo: avvii.map((a) => a.p.modulo),
    avviata: avvii.map((a) => a.p.avviata),
  };
  const c = await clic(browser, url);
  const d = dimensioni(pagina);
  const lh = sito ? await prestazioni() : null;
  const dn = dimensioni(nuda);

  const avvioP = mediana(tempi.pagina);
  const avvioN = mediana(tempi.nuda);
  const clicMs = mediana(c.esiti);
  const righe = [
    ['start-up to the first paint, page (ms, median)', cifre(avvioP, 1), ''],
    ['start-up to the first paint, static page (ms, median)', cifre(avvioN, 1), ''],
    ['  ratio page / static', cifre(avvioP / avvioN, 2), '<= ' + OBIETTIVI.avvio],
    ...(lh ? [['  Lighthouse performance, phone / desktop preset', cifre(lh.mobile, 2) + ' / ' + cifre(lh.desktop, 2), '']] : []),
    ['  page: module ready, load event done (ms, median)', cifre(mediana(tempi.modulo), 1) + ', ' +
      cifre(mediana(tempi.avviata), 1), ''],
    ['one step click, handler to nine texts (ms, median)', cifre(clicMs, 4), '< ' + OBIETTIVI.clicMs],
    ['  fastest and slowest batch (ms a click)', cifre(Math.min(...c.esiti), 4) + ' / ' + cifre(Math.max(...c.esiti), 4), ''],
    ['real click, release to nine texts (ms, median)', cifre(mediana(c.veri), 3), ''],
    ['single file (KB)', cifre(d.byte / 1024, 1), '< ' + OBIETTIVI.byte / 1024],
    ['single file, gzip (KB)', cifre(d.gzip / 1024, 1), '< ' + OBIETTIVI.gzip / 1024],
    ['  static page for comparison (KB, gzip KB)', cifre(dn.byte / 1024, 1) + ', ' + cifre(dn.gzip / 1024, 1), ''],
  ];
  tabella('The page in headless Chromium (' + (rapido ? 'quick run' : MISURA.avvii + ' start-ups of each, ' +
    MISURA.lotti * MISURA.perLotto + ' handler clicks, ' + MISURA.veri + ' real clicks') + ')', righe);
  if (c.persi > 0) {
    console.error('bench_pagina: ' + c.persi + ' clicks left TxE1 as it was');
    process.exitCode = 1;
  }
});
