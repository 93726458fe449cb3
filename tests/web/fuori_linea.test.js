// The folder form kept as an app: served over http, visited once, it opens
// and works again with the server gone (its service worker answers from its
// cache), with a query such as ?lingua= too, and so do the test maker's
// page and the lesson beside it, never visited before; its manifest names the icon at 192
// and 512 pixels; and a new build, once visited, replaces the old cache of
// both pages.
// node fuori_linea.test.js SITE_FOLDER PAGE_SOURCES
//   PAGE_SOURCES  window/web, where the packing's step that writes the
//                 worker is
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { servi, richiedi, chromium, INIZIO } = require('./banco');

const [sito, sorgenti] = process.argv.slice(2);
if (!sorgenti) {
  console.error('usage: node fuori_linea.test.js SITE_FOLDER PAGE_SOURCES');
  process.exit(2);
}
const { chromium: driver } = richiedi(sito);

// A copy of the folder, for the server to serve and the test to change.
function copia() {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-sito-'));
  fs.cpSync(sito, cartella, { recursive: true });
  return cartella;
}

async function visita(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.ambivolta !== undefined, null, { timeout: 10000 });
}

// The page's service worker running and in control of the page.
const controllata = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });

const cache = (page) => page.evaluate(async () => {
  const nomi = await caches.keys();
  return Promise.all(nomi.map(async (n) => ({ nome: n, file: (await (await caches.open(n)).keys()).length })));
});

// A new build's worker found, installed and activated, and the old cache
// gone: the caches then. Each step comes as an event of the page's worker
// registration; the page fails, naming the step it stopped at, when they
// have not all come within LIMITE.
const LIMITE = 90000;
const nuovoServizio = (page, vecchio, script) => page.evaluate(async ([vecchio, limite, script]) => {
  const reg = await navigator.serviceWorker.getRegistration();
  const stato = async () => {
    const nomi = await caches.keys();
    const fatto = nomi.length === 1 && nomi[0] !== vecchio && !reg.installing && !reg.waiting &&
      reg.active !== null && reg.active.state === 'activated' && navigator.serviceWorker.controller === reg.active;
    const w = (x) => (x ? x.state : 'none');
    return { fatto, nomi, descrizione: 'installing ' + w(reg.installing) + ', waiting ' + w(reg.waiting) +
      ', active ' + w(reg.active) + ', caches ' + (nomi.join(' ') || 'none') };
  };
  return new Promise((fatto, fallito) => {
    const scadenza = setTimeout(async () => fallito(new Error('chromium, a new build of ' + script +
      ': its worker did not take over from the old cache within ' + limite / 1000 + ' s (' +
      (await stato()).descrizione + ')')), limite);
    let fine = false;
    const guarda = async () => {
      if (fine) return;
      const s = await stato();
      if (!s.fatto || fine) return;
      fine = true;
      clearTimeout(scadenza);
      fatto(s.nomi);
    };
    const segui = (w) => { if (w) w.addEventListener('statechange', guarda); };
    reg.addEventListener('updatefound', () => { segui(reg.installing); guarda(); });
    [reg.installing, reg.waiting, reg.active].forEach(segui);
    navigator.serviceWorker.addEventListener('controllerchange', guarda);
    guarda();
    // The visit has the browser look for a new worker; this looks once
    // more, and an error of the look (no worker script, a broken one)
    // fails at once.
    reg.update().catch(fallito);
  });
}, [vecchio, LIMITE, script]);

test('the folder as an app', async (t) => {
  const cartella = copia();
  const browser = await driver.launch({ executablePath: chromium() });
  let server = await servi(cartella);
  const porta = new URL(server.url).port;
  try {
    const context = await browser.newContext({ locale: 'it-IT' });
    const errori = [];
    const page = await context.newPage();
    page.on('pageerror', (e) => errori.push(e.message));

    await t.test('the manifest names the icon at 192 and 512 pixels', async () => {
      await visita(page, server.url);
      const manifesto = await page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
      assert.equal(manifesto, server.url + 'ambivolta.webmanifest');
      const m = JSON.parse(fs.readFileSync(path.join(cartella, 'ambivolta.webmanifest'), 'utf8'));
      assert.equal(m.start_url, './');
      assert.equal(m.display, 'standalone');
      for (const lato of [192, 512]) {
        const icona = m.icons.find((i) => i.sizes === lato + 'x' + lato);
        assert.ok(icona, 'no icon of ' + lato);
        const png = fs.readFileSync(path.join(cartella, icona.src));
        // The PNG's own width and height, from its header.
        assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [lato, lato], icona.src);
      }
    });

    await t.test('after one visit it opens without the server', async () => {
      await controllata(page);
      const [{ file }] = await cache(page);
      assert.ok(file >= 10, 'the cache holds ' + file + ' files');
      await server.chiudi();
      await context.setOffline(true);
      for (const indirizzo of [server.url, server.url + '?lingua=it']) {
        await visita(page, indirizzo);
        assert.deepEqual(await page.evaluate(() => ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3']
          .map((n) => document.getElementById(n).value)), INIZIO[',']);
        await page.click('#BtR3p');
        assert.equal(await page.inputValue('#TxR3'), '20,1');
        await page.click('#Bt');
        assert.equal(await page.locator('#Tx').isVisible(), true);
        // The pictures from the cache too.
        assert.ok(await page.evaluate(() => {
          const i = new Image();
          i.src = 'resistenza.png';
          return i.decode().then(() => i.naturalWidth > 0, () => false);
        }), 'resistenza.png');
      }
    });

    await t.test('after one visit the lesson opens without the server too', async () => {
      await visita(page, server.url + 'metodi.html?valori=24:12:2:4,5:10');
      assert.equal(await page.inputValue('#TxR2'), '4,5');
      assert.ok(await page.locator('#sezioni > section').count() > 0, 'no section');
      await page.click('#BtR3p');
      assert.equal(await page.inputValue('#TxR3'), '10,1');
    });

    await t.test('after one visit the test maker opens without the server too', async () => {
      await visita(page, server.url + 'verifica.html?file=2&seme=2027');
      const v = await page.evaluate(() => ({
        fogli: [...document.querySelectorAll('#fogli > .pagina')].map((p) => p.getAttribute('aria-label')),
        E1: document.querySelector('#fogli .schema [data-casella="TxE1"]').textContent,
        messaggio: document.getElementById('messaggio').textContent,
      }));
      assert.equal(v.messaggio, '');
      assert.deepEqual(v.fogli.slice(0, 2), ['Fila A', 'Fila B']);
      assert.ok(v.fogli.length > 2, 'no key: ' + v.fogli.join(', '));
      assert.match(v.E1, /^\d+$/);
      // The schematic's pictures from the cache too.
      assert.ok(await page.evaluate(() => {
        const img = document.querySelector('#fogli .schema image');
        const i = new Image();
        i.src = img.getAttribute('href');
        return i.decode().then(() => i.naturalWidth > 0, () => false);
      }), 'the schematic\'s pictures');
      await context.setOffline(false);
    });

    // A new build of either page: its script changed and the worker
    // written anew by the packing's own step. Visiting the window's page,
    // the browser finds the new worker, which fills a new cache in place of
    // the old one, and the changed page comes from it.
    server = await servi(cartella, Number(porta));
    for (const [script, indirizzo] of [['fogli.js', 'verifica.html'], ['pagina.js', '']]) {
      await t.test('a new build of ' + script + ' replaces the old cache', async () => {
        const [{ nome: vecchio }] = await cache(page);
        fs.appendFileSync(path.join(cartella, script), '\nwindow.nuovaVersione = true;\n');
        execFileSync(process.execPath, [path.join(sorgenti, 'impacchetta_servizio.js'),
          path.join(sorgenti, 'servizio.js'), cartella]);
        await visita(page, server.url);
        // The browser looks for a new worker on each visit; until it has
        // installed it, the old one answers. Once active it deletes the old
        // cache, then takes the page: its controllerchange.
        const nomi = await nuovoServizio(page, vecchio, script);
        assert.equal(nomi.length, 1, nomi.join(', '));
        assert.notEqual(nomi[0], vecchio);
        await visita(page, server.url + indirizzo);
        assert.equal(await page.evaluate(() => window.nuovaVersione), true, script);
      });
    }
    assert.deepEqual(errori, []);
  } finally {
    await browser.close();
    await server.chiudi().catch(() => {});
    fs.rmSync(cartella, { recursive: true, force: true });
  }
});
