// The single-file page opened from a file in headless Chromium under an
// Italian browser language: the start texts with the comma, the focus on the
// first stop, the window at 1005 x 585 at scale 1, no request of its own, no
// error; and a screenshot to look at.
// node schermata.test.js PAGE_HTML SCREENSHOT_PNG
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { apri, salta } = require('./banco');

const [pagina, schermata] = process.argv.slice(2);
if (!schermata) {
  console.error('usage: node schermata.test.js PAGE_HTML SCREENSHOT_PNG');
  process.exit(2);
}

if (!require('node:fs').existsSync(pagina)) salta(pagina + ' is not built (scripts/build-web.sh builds it)');

test('the page at start, from a file', async () => {
  const b = await apri(pathToFileURL(path.resolve(pagina)).href);
  try {
    assert.deepEqual(await b.nove(), ['100', '100', '95,24', '2', '2', '20', '2,38', '2,38', '4,76']);
    assert.equal(await b.page.evaluate(() => document.activeElement.id), 'Picture1');
    assert.deepEqual(await b.page.locator('#Form1').boundingBox(), { x: 0, y: 0, width: 1005, height: 585 });
    assert.equal(await b.page.locator('#Tx').isVisible(), false);
    await b.page.screenshot({ path: schermata });
    assert.deepEqual(b.richieste, []);
    assert.deepEqual(b.errori, []);
  } finally {
    await b.chiudi();
  }
});
