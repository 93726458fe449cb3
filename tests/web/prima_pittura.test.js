// The window at its first paint is the window as it stays: in the frame in
// which it first shows, it already has its nine start texts with the
// browser language's separator, every text in the page's language (Italian,
// English, German), Tx's and Bt's font fitted to those texts, its scale and
// place in the viewport and the focus on the first stop, exactly as once
// the module has taken over; and nothing moves (no layout shift). Under
// several languages and screens, in both forms. Also when the browser's
// own Intl disagrees with the separator table the page was packed with:
// the texts are then corrected as soon as it has painted. And a click and
// a key that come before the module has loaded.
// node prima_pittura.test.js PAGE_HTML SITE_FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { servi, richiedi, chromium, fileUrl, CASELLE, INIZIO } = require('./banco');

const [pagina, sito] = process.argv.slice(2);
if (!sito) {
  console.error('usage: node prima_pittura.test.js PAGE_HTML SITE_FOLDER');
  process.exit(2);
}
const { chromium: driver } = richiedi(pagina, sito);

// Before the page's own scripts: at each frame, until the window shows, the
// state it shows with; and every layout shift.
function osserva(caselle) {
  window.spostamenti = [];
  new PerformanceObserver((l) => {
    for (const e of l.getEntries()) window.spostamenti.push(e.value);
  }).observe({ type: 'layout-shift', buffered: true });
  const fotogramma = () => {
    const form = document.querySelector('main.form');
    if (form && form.classList.contains('pronta')) {
      window.primaPittura = {
        // eslint-disable-next-line no-undef
        stato: statoDi(caselle),
        moduloPronto: window.ambivolta !== undefined,
      };
    } else {
      requestAnimationFrame(fotogramma);
    }
  };
  // eslint-disable-next-line no-undef
  window.statoDi = (nomi) => {
    const form = document.querySelector('main.form');
    const bt = document.getElementById('Bt');
    return {
      nove: nomi.map((n) => document.getElementById(n).value),
      carattereBt: getComputedStyle(bt).fontSize,
      scala: getComputedStyle(form).transform,
      riquadro: JSON.stringify(form.getBoundingClientRect()),
      tx: document.getElementById('Tx').hidden,
      fuoco: document.activeElement && document.activeElement.id,
      suggerimentoTxE3: document.getElementById('suggerimento-TxE3').textContent,
      // Every text the window shows or names, in the page's language: a
      // text put in place only after the first paint, or left Italian
      // there and translated after, differs.
      lingua: document.documentElement.lang,
      testi: [...document.querySelectorAll('main.form *, #descrizioni *')].map((el) =>
        [el.id, el.value !== undefined ? el.value : '', el.childNodes.length && el.firstChild.nodeType === 3 ?
          el.firstChild.nodeValue : '', el.title, el.getAttribute('aria-label')].join('|')).join('\n'),
      descrizionePagina: document.querySelector('meta[name="description"]').content,
    };
  };
  requestAnimationFrame(fotogramma);
}

// Whether Bt's font size at the first paint is the one Tx and Bt are to
// have: the largest, from the default size down in half pixels, at which
// the whole explanation shows inside Tx. Tx is measured out of sight and
// left as it was.
function adatto(carattere) {
  const tx = document.getElementById('Tx');
  const prima = { nascosto: tx.hidden, px: tx.style.fontSize };
  tx.style.visibility = 'hidden';
  tx.hidden = false;
  tx.style.fontSize = '';
  const predefinito = parseFloat(getComputedStyle(tx).fontSize);
  const entra = (px) => {
    tx.style.fontSize = px + 'px';
    return tx.scrollHeight <= tx.clientHeight;
  };
  const px = parseFloat(carattere);
  const esito = entra(px) && (px === predefinito || !entra(px + 0.5));
  tx.hidden = prima.nascosto;
  tx.style.fontSize = prima.px;
  tx.style.visibility = '';
  return esito;
}

// Tx this many pixels high (it is drawn 297), before the page's scripts
// see it, whatever they write in its style.
function alzaTx(altezza) {
  const foglio = new CSSStyleSheet();
  foglio.replaceSync('#Tx { height: ' + altezza + 'px !important; }');
  document.adoptedStyleSheets = [foglio];
}

async function prova(url, { lingua, larghezza, altezza, touch, altezzaTx = 0 }) {
  const browser = await driver.launch({ executablePath: chromium() });
  try {
    const context = await browser.newContext({ locale: lingua, viewport: { width: larghezza, height: altezza },
      hasTouch: touch, isMobile: touch });
    await context.addInitScript(osserva, CASELLE);
    if (altezzaTx) await context.addInitScript(alzaTx, altezzaTx);
    const page = await context.newPage();
    const errori = [];
    page.on('pageerror', (e) => errori.push(e.message));
    page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
    await page.goto(url);
    await page.waitForFunction(() => window.ambivolta !== undefined && window.primaPittura !== undefined);
    // One more frame, for any shift the module's start would cause.
    await page.evaluate(() => new Promise((fatto) => requestAnimationFrame(() => requestAnimationFrame(fatto))));
    const esito = await page.evaluate((c) => ({
      // eslint-disable-next-line no-undef
      prima: window.primaPittura, dopo: statoDi(c), spostamenti: window.spostamenti,
    }), CASELLE);
    esito.adatto = await page.evaluate(adatto, esito.prima.stato.carattereBt);
    assert.deepEqual(errori, []);
    return esito;
  } finally {
    await browser.close();
  }
}

const CASI = [
  ['Italian, at scale 1', { lingua: 'it-IT', larghezza: 1005, altezza: 585, touch: false }, ',', 'it'],
  ['English, a larger screen', { lingua: 'en-US', larghezza: 1280, altezza: 800, touch: false }, '.', 'en'],
  ['Swiss German, the point', { lingua: 'de-CH', larghezza: 1005, altezza: 585, touch: false }, '.', 'de'],
  ['German, on a phone on its side', { lingua: 'de-DE', larghezza: 844, altezza: 390, touch: true }, ',', 'de'],
  ['English, on a phone upright', { lingua: 'en-GB', larghezza: 390, altezza: 844, touch: true }, '.', 'en'],
];

for (const [forma, url] of [['single file', () => fileUrl(pagina)], ['folder', null]]) {
  test(forma + ': the first paint is the window as it stays', async (t) => {
    const server = url ? null : await servi(sito);
    try {
      // The Italian window's texts, which a translated one shares only
      // where a text is a symbol, a number or a formula.
      let italiani = null;
      for (const [nome, opzioni, separatore, lingua] of CASI) {
        await t.test(nome, async () => {
          const esito = await prova(url ? url() : server.url, opzioni);
          const { prima, dopo, spostamenti } = esito;
          assert.deepEqual(prima.stato.nove, INIZIO[separatore]);
          assert.equal(prima.stato.lingua, lingua);
          if (lingua === 'it') {
            italiani = prima.stato;
          } else if (italiani) {
            // Bt's caption, the explanation and the page's description
            // are sentences: translated at the first paint already.
            assert.notEqual(prima.stato.descrizionePagina, italiani.descrizionePagina);
            const riga = (s, id) => s.testi.split('\n').find((r) => r.startsWith(id + '|'));
            for (const id of ['Bt', 'Tx', 'descrizione-Picture1', 'Picture1']) {
              assert.notEqual(riga(prima.stato, id), riga(italiani, id), id + ' in Italian at the first paint');
            }
          }
          assert.equal(esito.adatto, true, 'Bt at ' + prima.stato.carattereBt + ' at the first paint');
          assert.deepEqual(prima.stato, dopo);
          assert.deepEqual(spostamenti, []);
        });
      }
    } finally {
      if (server) await server.chiudi();
    }
  });
}

// Where the explanation has more room, as another font or language may
// give it, the fitting goes up from the size it tries first: to the
// largest that fits, and to the default size at most.
test('the fitting, where the explanation has more room', async (t) => {
  // Room for a size or two more, and room for any size up to the default.
  for (const [nome, altezzaTx] of [['a little more', 320], ['much more', 500]]) {
    await t.test(nome, async () => {
      const { prima, dopo, adatto } = await prova(fileUrl(pagina), { ...CASI[1][1], altezzaTx });
      assert.equal(adatto, true, 'Bt at ' + prima.stato.carattereBt + ' at the first paint');
      if (altezzaTx === 500) assert.equal(prima.stato.carattereBt, '12px');
      assert.deepEqual(prima.stato, dopo);
    });
  }
});

test('a separator table that disagrees with the browser is corrected', async () => {
  // A copy of the single file whose table forgets Italian's comma.
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-'));
  const copia = path.join(cartella, 'ambivolta.html');
  const html = fs.readFileSync(pagina, 'utf8');
  const tabella = /(<script type="application\/json" id="separatori">)([^<]*)(<\/script>)/;
  assert.match(html, tabella);
  fs.writeFileSync(copia, html.replace(tabella, (m, a, dati, c) => {
    const t = JSON.parse(dati);
    delete t.it;
    return a + JSON.stringify(t) + c;
  }));
  try {
    const { prima, dopo } = await prova(fileUrl(copia), CASI[0][1]);
    assert.deepEqual(prima.stato.nove, INIZIO['.']);
    assert.deepEqual(dopo.nove, INIZIO[',']);
    assert.match(dopo.suggerimentoTxE3, /,/);
  } finally {
    fs.rmSync(cartella, { recursive: true, force: true });
  }
});

// Quick hands: the window shows before the module has loaded. A click on a
// step button then is played once it has; a character typed then does not
// go into a box that the load event then fills (and so is not lost without
// a trace: the box refuses it, as it stands).
test('quick hands: a click and a key before the module is ready', async () => {
  const server = await servi(sito);
  const browser = await driver.launch({ executablePath: chromium() });
  try {
    const context = await browser.newContext({ locale: 'it-IT', viewport: { width: 1005, height: 585 } });
    // The module's script held back until the test lets it go.
    let lascia;
    const trattenuto = new Promise((fatto) => { lascia = fatto; });
    await context.route('**/ambivolta.js', async (r) => {
      await trattenuto;
      await r.continue();
    });
    const page = await context.newPage();
    const errori = [];
    page.on('pageerror', (e) => errori.push(e.message));
    // Not until the load event, which may wait for the held-back module.
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.querySelector('main.form.pronta') !== null);
    assert.equal(await page.evaluate(() => window.ambivolta), undefined);
    await page.click('#BtE1p');
    await page.click('#TxR3');
    await page.keyboard.press('End');
    await page.keyboard.type('5');
    assert.equal(await page.inputValue('#TxR3'), '20');
    lascia();
    await page.waitForFunction(() => window.ambivolta !== undefined);
    assert.deepEqual(await page.evaluate((c) => c.map((n) => document.getElementById(n).value), CASELLE),
      '100,1 100 95,29 2 2 20 2,41 2,36 4,76'.split(' '));
    await page.keyboard.type('5');
    assert.equal(await page.inputValue('#TxR3'), '205');
    assert.deepEqual(errori, []);
  } finally {
    await browser.close();
    await server.chiudi();
  }
});
