// The single-file page opened from a file in a browser engine under an
// Italian browser language, at scale 1: the window at 1005 x 585, the start
// texts with the comma, and its screenshots, with Tx hidden and shown, hold
// every pixel of the desktop window tests' table (the grab of the Qt window
// and its screenshots under Xvfb are checked with the same table).
// node schermata.test.js PAGE_HTML PIXEL_TABLE SCREENSHOT_PNG
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, fileUrl, immagine, sonde, INIZIO } = require('./banco');

const [pagina, tabella, schermata] = process.argv.slice(2);
if (!schermata) {
  console.error('usage: node schermata.test.js PAGE_HTML PIXEL_TABLE SCREENSHOT_PNG');
  process.exit(2);
}
richiedi(pagina);
const righe = sonde(tabella);

test('the window at scale 1, pixel by pixel', async (t) => {
  const b = await apri(fileUrl(pagina));
  try {
    assert.deepEqual(await b.riquadro('Form1'), { x: 0, y: 0, width: 1005, height: 585 });
    assert.deepEqual(await b.nove(), INIZIO[',']);
    for (const spiegazione of [false, true]) {
      if (spiegazione) await b.clicIn(436, 20);  // Bt
      assert.equal(await b.visibile('Tx'), spiegazione);
      const file = spiegazione ? schermata.replace(/\.png$/, '-spiegazione.png') : schermata;
      const png = await b.schermata(file);
      const img = immagine(png);
      assert.deepEqual([img.larghezza, img.altezza], [1005, 585]);
      await t.test(spiegazione ? 'with Tx shown' : 'with Tx hidden', () => {
        const qui = righe.filter((r) => r.spiegazione === spiegazione);
        assert.ok(qui.length > 0, 'no pixel in the table for this state');
        const diverse = qui
          .map((r) => ({ ...r, visto: img.colore(r.x, r.y) }))
          .filter((r) => r.visto !== r.colore)
          .map((r) => r.nome + ' at ' + r.x + ',' + r.y + ': ' + r.colore + ' expected, ' + r.visto + ' seen');
        assert.deepEqual(diverse, [], 'screenshot ' + file);
      });
    }
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});
