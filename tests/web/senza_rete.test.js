// The single file as a teacher hands it out, opened from a file on a
// machine without network: the browser offline and every request that is
// not the file itself aborted. It starts, solves and shows Tx; it asks for
// nothing else (no script, style, picture, font or module from anywhere,
// not even beside it) and stores nothing.
// node senza_rete.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { apri, richiedi, fileUrl, INIZIO } = require('./banco');

const [pagina] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node senza_rete.test.js PAGE_HTML');
  process.exit(2);
}
richiedi(pagina);

test('the single file, alone in a folder, offline', async () => {
  // Nothing beside it that it could reach for.
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-'));
  const copia = path.join(cartella, 'ambivolta.html');
  fs.copyFileSync(pagina, copia);
  const b = await apri(fileUrl(copia), { isolata: true });
  try {
    assert.deepEqual(await b.nove(), INIZIO[',']);
    await b.clic('BtE1p');
    assert.equal(await b.valore('TxE1'), '100,1');
    await b.clic('TxR3');
    for (const k of ['Control+A', '7', 'Enter']) await b.premi(k);
    assert.equal(await b.valore('TxE3'), '87,54');
    await b.clic('Bt');
    assert.equal(await b.visibile('Tx'), true);
    // The pictures drawn from inside the file.
    const figure = await b.valuta(() => window.ambivolta.forma.controlli.filter((c) => c.figura)
      .map((c) => getComputedStyle(document.getElementById(c.nome)).backgroundImage.slice(0, 27)));
    assert.deepEqual(figure, Array(6).fill('url("data:image/png;base64,'));
    const tracce = await b.valuta(async () => ({
      locale: localStorage.length,
      sessione: sessionStorage.length,
      biscotti: document.cookie,
      basi: (await indexedDB.databases()).length,
      cache: 'caches' in window ? (await caches.keys()).length : 0,
    }));
    assert.deepEqual(tracce, { locale: 0, sessione: 0, biscotti: '', basi: 0, cache: 0 });
    assert.deepEqual(await b.richieste(), []);
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
    fs.rmSync(cartella, { recursive: true, force: true });
  }
});
