// Lighthouse (tests/web/package.json) as an outside auditor of the folder
// form served on the loopback (the window's page and the practice page),
// with its phone and its desktop presets: the
// audits that do not depend on timing, accessibility, best practices and
// SEO, each at 1, with the touch targets' size, legible font sizes, a
// security policy that holds against cross-site scripting and a meta
// description among them (but for the audits listed below, which the
// presets still fail). Performance is a timing: the benchmark prints it
// (scripts/bench-web.sh).
// node lighthouse.test.js SITE_FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { servi, richiedi, salta } = require('./banco');
const { audit } = require('./revisione');

const [sito] = process.argv.slice(2);
if (!sito) {
  console.error('usage: node lighthouse.test.js SITE_FOLDER');
  process.exit(2);
}
richiedi(sito);
try {
  require.resolve('lighthouse/package.json');
} catch (e) {
  salta('lighthouse is missing; scripts/setup-web.sh installs it');
}

const VOCI = ['target-size', 'font-size', 'csp-xss', 'meta-description'];
// What the presets still find, and why: robots-txt, as Lighthouse fetches
// /robots.txt from inside the page, and the page's policy lets it connect
// nowhere.
const ANCORA = { mobile: ['robots-txt'], desktop: ['robots-txt'] };

// The window's page, and the practice page beside it.
const PAGINE = [['', ''], ['esercizio.html?seme=6', ', the practice page']];

for (const [indirizzo, nome] of PAGINE) for (const preset of ['mobile', 'desktop']) {
  test('Lighthouse, ' + preset + ' preset' + nome, async () => {
    const server = await servi(sito);
    try {
      const r = await audit(server.url + indirizzo, preset, ['accessibility', 'best-practices', 'seo']);
      const mancano = [];
      const ancora = ANCORA[preset];
      for (const c of ['accessibility', 'best-practices', 'seo']) {
        const attese = r.categories[c].auditRefs.some((ref) => ancora.includes(ref.id) && ref.weight > 0);
        if (r.categories[c].score !== 1 && !attese) mancano.push(c + ' ' + r.categories[c].score);
        for (const ref of r.categories[c].auditRefs) {
          const a = r.audits[ref.id];
          if (ref.weight > 0 && a.score !== null && a.score < 1 && !ancora.includes(ref.id)) {
            mancano.push('  ' + ref.id + ': ' + (a.displayValue || a.title) + ' ' +
              JSON.stringify((a.details && a.details.items) || []).slice(0, 300));
          }
        }
      }
      assert.deepEqual(mancano, []);
      for (const v of VOCI.filter((x) => !ancora.includes(x))) {
        const a = r.audits[v];
        // On the desktop preset font-size is not audited.
        if (a.scoreDisplayMode === 'notApplicable' && v === 'font-size' && preset === 'desktop') continue;
        assert.equal(a.score, 1, v + ': ' + (a.displayValue || '') + ' ' + JSON.stringify(a.details || {}).slice(0, 300));
      }
    } finally {
      await server.chiudi();
    }
  });
}
