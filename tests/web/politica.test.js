// The page's security policy, in both forms (the single file from a file,
// the folder over http): it is in force from the page's own head, it lets
// the page run without one refusal (every page test counts a refusal as a
// page error), and it refuses what a script injected into the page would
// try: reaching the network, loading a picture from elsewhere, running
// inline code.
// The page also describes itself to search engines and app stores.
// node politica.test.js PAGE_HTML SITE_FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, servi, richiedi, fileUrl, INIZIO } = require('./banco');

const [pagina, sito] = process.argv.slice(2);
if (!sito) {
  console.error('usage: node politica.test.js PAGE_HTML SITE_FOLDER');
  process.exit(2);
}
richiedi(pagina, sito);

// The policy of the page's meta element as directive -> sources.
function politica() {
  const meta = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
  if (!meta) return null;
  const d = {};
  for (const parte of meta.content.split(';')) {
    const [nome, ...fonti] = parte.trim().split(/\s+/);
    if (nome) d[nome] = fonti;
  }
  return d;
}

// What an injected script would try, each with whether it got through and
// the directive the browser reported refusing.
async function tentativi() {
  const rifiuti = [];
  document.addEventListener('securitypolicyviolation', (e) => rifiuti.push(e.effectiveDirective));
  const esiti = {};
  esiti.fetch = await fetch(new URL('ambivolta.css', location.href).href).then(() => 'passed', () => 'refused');
  esiti.fetchAltrove = await fetch('http://127.0.0.1:9/').then(() => 'passed', () => 'refused');
  window.eseguito = false;
  const s = document.createElement('script');
  s.textContent = 'window.eseguito = true;';
  document.body.appendChild(s);
  esiti.inline = window.eseguito ? 'passed' : 'refused';
  // Code in an attribute (eval cannot be tried from here: the driver's own
  // evaluation is exempt from the policy, so that is left to the policy's
  // text above).
  const tasto = document.createElement('button');
  tasto.setAttribute('onclick', 'window.eseguito = true;');
  document.body.appendChild(tasto);
  tasto.click();
  tasto.remove();
  esiti.attributo = window.eseguito ? 'passed' : 'refused';
  const img = new Image();
  esiti.immagine = await new Promise((fatto) => {
    img.onload = () => fatto('passed');
    img.onerror = () => fatto('refused');
    img.src = 'http://127.0.0.1:9/x.png';
  });
  // Reports come as events after the refusals.
  await new Promise((fatto) => setTimeout(fatto, 0));
  return { esiti, rifiuti: [...new Set(rifiuti)].sort() };
}

async function prova(t, nome, url) {
  const b = await apri(url);
  try {
    await t.test(nome + ': the policy in the head', async () => {
      const d = await b.valuta(politica);
      assert.ok(d, 'no policy');
      assert.deepEqual(d['default-src'], ["'none'"]);
      assert.equal(d['connect-src'], undefined, 'the page may connect');
      for (const f of ["'unsafe-eval'", "'unsafe-inline'", '*', 'data:', 'http:', 'https:']) {
        assert.ok(!d['script-src'].includes(f), 'scripts from ' + f);
      }
      assert.ok(d['script-src'].includes("'wasm-unsafe-eval'"));
      assert.deepEqual(d['base-uri'], ["'none'"]);
      const descrizione = await b.valuta(() => document.querySelector('meta[name="description"]').content);
      assert.ok(descrizione.length > 20, 'description: ' + descrizione);
    });
    await t.test(nome + ': it runs without a refusal', async () => {
      assert.deepEqual(await b.nove(), INIZIO[',']);
      await b.clic('BtE1p');
      assert.equal(await b.valore('TxE1'), '100,1');
      await b.clic('Bt');
      assert.equal(await b.visibile('Tx'), true);
      assert.deepEqual(await b.errori(), []);
    });
    await t.test(nome + ': what an injected script tries is refused', async () => {
      const { esiti, rifiuti } = await b.valuta(tentativi);
      assert.deepEqual(esiti, { fetch: 'refused', fetchAltrove: 'refused', inline: 'refused', attributo: 'refused', immagine: 'refused' });
      assert.deepEqual(rifiuti, ['connect-src', 'img-src', 'script-src-elem', 'script-src-attr'].sort());
    });
  } finally {
    await b.chiudi();
  }
}

test('the single file, from a file', (t) => prova(t, 'single file', fileUrl(pagina)));

test('the folder, over http', async (t) => {
  const server = await servi(sito);
  try {
    await prova(t, 'folder', server.url);
  } finally {
    await server.chiudi();
  }
});
