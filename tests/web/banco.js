// The bench of the page's tests: the page opened in Debian's headless
// Chromium, driven by playwright-core (tests/web/package.json, installed by
// scripts/setup-web.sh), with every page error and every request that is
// not the page's own file collected.
'use strict';
const fs = require('node:fs');

const CHROMIUM = process.env.AMBIVOLTA_CHROMIUM || '/usr/bin/chromium';
const CASELLE = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'];

// Ends the test as skipped (77 for CTest) when the browser or the driver
// is missing.
function richiedi() {
  if (!fs.existsSync(CHROMIUM)) salta(CHROMIUM + ' is missing; scripts/setup-web.sh installs chromium');
  try {
    return require('playwright-core');
  } catch (e) {
    return salta('playwright-core is missing; scripts/setup-web.sh installs it');
  }
}

function salta(perche) {
  console.log('SKIP: ' + perche);
  process.exit(77);
}

// Opens url (file:// or http://) in a new browser, at the given viewport and
// browser language, and waits until the page has run its load event.
async function apri(url, { lingua = 'it-IT', larghezza = 1005, altezza = 585, touch = false } = {}) {
  const { chromium } = richiedi();
  const browser = await chromium.launch({ executablePath: CHROMIUM });
  const context = await browser.newContext({
    viewport: { width: larghezza, height: altezza },
    deviceScaleFactor: 1,
    locale: lingua,
    hasTouch: touch,
  });
  const page = await context.newPage();
  const errori = [];
  const richieste = [];
  page.on('pageerror', (e) => errori.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errori.push(m.text()); });
  page.on('request', (r) => { if (r.url() !== url && !r.url().startsWith('data:')) richieste.push(r.url()); });
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined);
  return {
    browser,
    page,
    errori,
    richieste,
    // The nine value texts, TxE1 to TxI3.
    nove: () => page.evaluate((c) => c.map((n) => document.getElementById(n).value), CASELLE),
    chiudi: () => browser.close(),
  };
}

module.exports = { apri, salta, CASELLE };
