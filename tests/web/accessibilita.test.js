// An accessibility audit of the page with axe-core (tests/web/package.json),
// in the engine of the run (motori.js): every rule axe runs by default, WCAG
// 2 A and AA and its best practices, in each state a person meets: at
// start, with Tx shown, after a result went beyond the display limit, on a
// phone (where the engine has a touch screen), and in English and German
// (the texts in the browser's language). No violation; what axe cannot
// decide on its own is listed, and never whether a control's name holds the
// label it shows (the step buttons show only "+" or "-").
// node accessibilita.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, richiedi, fileUrl, salta, nonPuo, senzaPolitica, audita } = require('./banco');

const [pagina] = process.argv.slice(2);
if (!pagina) {
  console.error('usage: node accessibilita.test.js PAGE_HTML');
  process.exit(2);
}
richiedi(pagina);
try {
  require.resolve('axe-core/axe.min.js');
} catch (e) {
  salta('axe-core is missing; scripts/setup-web.sh installs it');
}
// The page without its security policy, which would refuse the audit's
// script, beside it.
const copia = senzaPolitica(pagina);

const stati = [
  ['at start', {}, async () => {}],
  ['with Tx shown', {}, (b) => b.clic('Bt')],
  ['with E1 beyond the display limit', {}, async (b) => {
    await b.clic('TxE1');
    for (const k of ['Control+A', ...'21474837', 'Enter']) await b.premi(k);
  }],
  ['on a phone, upright', { larghezza: 390, altezza: 844, touch: true }, async () => {}],
  ['under an English browser', { lingua: 'en-US' }, async () => {}],
  ['under a German browser, with Tx shown', { lingua: 'de-DE' }, (b) => b.clic('Bt')],
];

for (const [nome, opzioni, prepara] of stati) {
  test('axe ' + nome, { skip: opzioni.touch && nonPuo('touch') }, async (t) => {
    const b = await apri(fileUrl(copia), opzioni);
    try {
      await prepara(b);
      const esito = await audita(b);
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
