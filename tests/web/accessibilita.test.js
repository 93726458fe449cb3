// An accessibility audit of the page with axe-core (tests/web/package.json),
// in the engine of the run (motori.js): every rule axe runs by default, WCAG
// 2 A and AA and its best practices, in each state a person meets: at
// start, with Tx shown, after a result went beyond the display limit, and
// on a phone (where the engine has a touch screen). No violation; what axe
// cannot decide on its own is listed, and never whether a control's name
// holds the label it shows (the step buttons show only "+" or "-").
// node accessibilita.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { apri, richiedi, fileUrl, salta, nonPuo } = require('./banco');

const [pagina] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node accessibilita.test.js PAGE_HTML');
  process.exit(2);
}
richiedi(pagina);
let axe;
try {
  axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
} catch (e) {
  salta('axe-core is missing; scripts/setup-web.sh installs it');
}

// The page without its security policy, which would refuse the audit's
// script, beside it.
const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-'));
process.on('exit', () => fs.rmSync(cartella, { recursive: true, force: true }));
const senzaPolitica = path.join(cartella, 'ambivolta.html');
fs.writeFileSync(senzaPolitica, fs.readFileSync(pagina, 'utf8')
  .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>\n?/, ''));

const stati = [
  ['at start', {}, async () => {}],
  ['with Tx shown', {}, (b) => b.clic('Bt')],
  ['with E1 beyond the display limit', {}, async (b) => {
    await b.clic('TxE1');
    for (const k of ['Control+A', ...'21474837', 'Enter']) await b.premi(k);
  }],
  ['on a phone, upright', { larghezza: 390, altezza: 844, touch: true }, async () => {}],
  ['under an English browser', { lingua: 'en-US' }, async () => {}],
];

for (const [nome, opzioni, prepara] of stati) {
  test('axe ' + nome, { skip: opzioni.touch && nonPuo('touch') }, async (t) => {
    const b = await apri(fileUrl(senzaPolitica), opzioni);
    try {
      await prepara(b);
      // axe into the page as a script of its own, as a browser extension
      // puts it there (an extension is not bound by the page's security
      // policy, which the copy opened here leaves out for that).
      await b.valuta((codice) => {
        const s = document.createElement('script');
        s.textContent = codice;
        document.head.appendChild(s);
      }, axe);
      const esito = await b.valuta(() => window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }));
      for (const r of esito.incomplete) t.diagnostic('to review by hand: ' + r.id + ' (' + r.nodes.length + ' elements): ' + r.help);
      const violazioni = esito.violations.map((v) => v.id + ': ' + v.help + '\n    ' +
        v.nodes.map((n) => n.target.join(' ') + ' ' + n.failureSummary.replace(/\n/g, ' ')).join('\n    '));
      assert.deepEqual(violazioni, []);
      const etichetteDaRivedere = esito.incomplete.filter((r) => r.id === 'label-content-name-mismatch')
        .flatMap((r) => r.nodes.map((n) => n.target.join(' ')));
      assert.deepEqual(etichetteDaRivedere, []);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}
