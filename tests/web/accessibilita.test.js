// An accessibility audit of the page with axe-core (tests/web/package.json):
// every rule axe runs by default, WCAG 2 A and AA and its best practices, in
// each state a person meets: at start, with Tx shown, after a result went
// beyond the display limit, and on a phone. No violation; what axe cannot
// decide on its own is listed, and never whether a control's name holds
// the label it shows (the step buttons show only "+" or "-").
// node accessibilita.test.js PAGE_HTML
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { apri, richiedi, fileUrl, salta } = require('./banco');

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

const stati = [
  ['at start', {}, async () => {}],
  ['with Tx shown', {}, (page) => page.click('#Bt')],
  ['with E1 beyond the display limit', {}, async (page) => {
    await page.click('#TxE1');
    for (const k of ['Control+A', ...'21474837', 'Enter']) await page.keyboard.press(k);
  }],
  ['on a phone, upright', { larghezza: 390, altezza: 844, touch: true }, async () => {}],
  ['under an English browser', { lingua: 'en-US' }, async () => {}],
];

for (const [nome, opzioni, prepara] of stati) {
  test('axe ' + nome, async (t) => {
    const b = await apri(fileUrl(pagina), opzioni);
    try {
      await prepara(b.page);
      await b.page.addScriptTag({ content: axe });
      const esito = await b.page.evaluate(() => window.axe.run(document, { resultTypes: ['violations', 'incomplete'] }));
      for (const r of esito.incomplete) t.diagnostic('to review by hand: ' + r.id + ' (' + r.nodes.length + ' elements): ' + r.help);
      const violazioni = esito.violations.map((v) => v.id + ': ' + v.help + '\n    ' +
        v.nodes.map((n) => n.target.join(' ') + ' ' + n.failureSummary.replace(/\n/g, ' ')).join('\n    '));
      assert.deepEqual(violazioni, []);
      const etichetteDaRivedere = esito.incomplete.filter((r) => r.id === 'label-content-name-mismatch')
        .flatMap((r) => r.nodes.map((n) => n.target.join(' ')));
      assert.deepEqual(etichetteDaRivedere, []);
      assert.deepEqual(b.errori, []);
    } finally {
      await b.chiudi();
    }
  });
}
