// The page in each language of translations/, in headless Chromium under
// that browser language: every text a person sees or a screen reader hears
// compared whole with what the catalogue says it should be, no Italian text
// left, each text fitting its control as the Italian does, and a screenshot
// of each with the explanation shown. Then the choice itself: ?lingua= in
// the address, the browser's languages, Italian when none matches, and the
// decimal separator from the browser's number format whatever the
// language. A new catalogue in translations/ is a new language here.
// node lingue.test.js PAGE_HTML SITE_DIR TRANSLATIONS_DIR OUT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { apri, richiedi, fileUrl, servi, INIZIO } = require('./banco');

const [pagina, sito, traduzioni, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node lingue.test.js PAGE_HTML SITE_DIR TRANSLATIONS_DIR OUT_DIR');
  process.exit(2);
}
richiedi(pagina);
const { leggiCatalogo } = require(path.join(__dirname, '..', '..', 'window', 'web', 'catalogo.js'));

const cataloghi = fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort()
  .map((f) => ({ codice: f.slice('ambivolta_'.length, -'.ts'.length), ...leggiCatalogo(fs.readFileSync(path.join(traduzioni, f), 'utf8'), f) }));
// The browser language a person of that language has; the bare code for
// the others.
const REGIONI = { en: 'en-US', de: 'de-DE' };
const browserDi = (codice) => REGIONI[codice] || codice;

const traduttore = (cat) => (contesto, testo) => {
  const t = cat && cat.contesti[contesto] && cat.contesti[contesto][testo];
  return typeof t === 'string' ? t : testo;
};
const riempi = (modello, valori) => valori.reduce((t, v, i) => t.split('%' + (i + 1)).join(v), modello);

// Everything the page shows or tells a screen reader, as the page holds it.
function testiDellaPagina() {
  const form = document.getElementById('Form1');
  const descrizione = (el) => {
    const id = el.getAttribute('aria-describedby');
    return id ? document.getElementById(id).textContent : null;
  };
  const controlli = {};
  for (const el of form.querySelectorAll('[id]')) {
    if (el.closest('svg')) continue;
    // What is seen: a button's caption without the rest of its name, which
    // stands in its content out of view for a screen reader.
    const nascosto = el.querySelector(':scope > .fuori-vista');
    const visto = nascosto ? el.textContent.slice(0, el.textContent.length - nascosto.textContent.length) : el.textContent;
    controlli[el.id] = {
      testo: el instanceof HTMLInputElement || el instanceof HTMLTextAreaElement ? el.value : visto,
      // The accessible name: aria-label, or the whole content.
      nome: el.getAttribute('aria-label') || (el instanceof HTMLButtonElement ? el.textContent : null),
      descrizione: descrizione(el),
      // A box's tooltip, the page's own; no title, which the browser
      // would show as its own tooltip beside it.
      suggerimento: document.getElementById('suggerimento-' + el.id) ?
        document.getElementById('suggerimento-' + el.id).textContent : null,
      title: el.getAttribute('title'),
    };
  }
  return {
    titolo: document.title,
    lang: document.documentElement.lang,
    lingua: window.ambivolta.lingua,
    separatore: window.ambivolta.separatore,
    nomeForm: form.getAttribute('aria-label'),
    descrizioneForm: descrizione(form),
    controlli,
    // The description as the program holds it, in Italian, for the
    // expected texts.
    italiano: window.ambivolta.modulo.forma(window.ambivolta.separatore, {}),
  };
}

// Bt's caption within Bt, and each line of Tx within Tx's width at Tx's
// font, measured as the browser lays text out.
function misure() {
  const bt = document.getElementById('Bt');
  const tx = document.getElementById('Tx');
  const stile = getComputedStyle(tx);
  const larghezza = tx.clientWidth - parseFloat(stile.paddingLeft) - parseFloat(stile.paddingRight);
  const contesto = document.createElement('canvas').getContext('2d');
  contesto.font = stile.font;
  const lunghe = tx.value.split('\n').filter((r) => contesto.measureText(r).width > larghezza);
  return {
    bt: { serve: bt.scrollWidth, c: bt.clientWidth, testo: bt.textContent },
    lunghe,
    punti: stile.fontSize,
  };
}

fs.mkdirSync(uscita, { recursive: true });

let italiana = null;
test('the Italian page, for the measures', async () => {
  const b = await apri(fileUrl(pagina), { lingua: 'it-IT' });
  try {
    assert.equal(await b.valuta(() => window.ambivolta.lingua), '');
    assert.equal(await b.valuta(() => document.documentElement.lang), 'it');
    await b.clic('Bt');
    italiana = await b.valuta(misure);
    assert.deepEqual(italiana.lunghe, []);
  } finally {
    await b.chiudi();
  }
});

for (const cat of cataloghi) {
  const lingua = browserDi(cat.codice);
  test('the page under ' + lingua, async (t) => {
    const b = await apri(fileUrl(pagina), { lingua });
    try {
      const p = await b.valuta(testiDellaPagina);
      const tr = traduttore(cat);
      const f = (testo) => tr('Form1', testo);
      const sep = p.separatore;
      assert.equal(p.lingua, cat.codice);
      assert.equal(p.lang, cat.codice);

      await t.test('every text as the catalogue has it', () => {
        assert.equal(p.titolo, 'Ambivolta');
        assert.equal(p.nomeForm, 'Ambivolta');
        assert.equal(p.descrizioneForm, f(p.italiano.descrizione));
        for (const c of p.italiano.controlli) {
          const visto = p.controlli[c.nome];
          assert.ok(visto, c.nome + ' is missing');
          if (['tasto', 'multiriga', 'etichetta', 'passo'].includes(c.genere)) {
            // A textarea's value has LF where the text has CR LF.
            const atteso = c.genere === 'multiriga' ? f(c.testo).replace(/\r\n/g, '\n') : f(c.testo);
            assert.equal(visto.testo, atteso, c.nome + "'s text");
          }
          // The Italian name and description come filled with the
          // separator; their translations are filled the same way.
          const conPasso = (t) => t.replace(/%[pf]/g, '0' + sep + '1');
          // A text the catalogue lacks (a symbol) is expected as it is.
          const tradotto = (riempito) => {
            const modello = Object.keys(cat.contesti.Form1).find((k) => conPasso(k) === riempito);
            return modello === undefined ? riempito : conPasso(f(modello));
          };
          if (c.nomeAccessibile && c.genere !== 'etichetta') assert.equal(visto.nome, tradotto(c.nomeAccessibile), c.nome + "'s name");
          if (!c.descrizione) continue;
          let atteso = tradotto(c.descrizione);
          const risultato = p.italiano.controlli.find((x) => x.genitore === c.nome && x.genere === 'risultato');
          if (risultato) atteso = riempi(f('Valore: %1. %2'), [p.controlli[risultato.nome].testo, atteso]);
          assert.equal(visto.descrizione, atteso, c.nome + "'s description");
        }
        const s = (testo) => tr('Spiegazione', testo);
        assert.equal(p.controlli.TxE1.suggerimento, 'E1: ' + s('forza elettromotrice del generatore 1') + '\n' +
          riempi(s('Valore non arrotondato: %1'), ['100']));
        const n = (x) => x.split('.').join(sep);
        assert.equal(p.controlli.TxI3.suggerimento, 'I3: ' + s('corrente nel carico') + '\n' +
          riempi(s('Valore non arrotondato: %1'), [n('4.76190476190476')]) + '\n' +
          n('I3 = Ve / (Re + R3) = 100 / (1 + 20) = 4.76190476190476'));
        // The same text is the box's accessible description, read once.
        assert.equal(p.controlli.TxI3.descrizione, p.controlli.TxI3.suggerimento);
        assert.deepEqual(Object.entries(p.controlli).filter(([, c]) => c.title !== null).map(([id]) => id), []);
      });

      await t.test('no Italian left', () => {
        const italiani = [];
        for (const contesto of ['Form1', 'Spiegazione', 'Pagina']) {
          for (const [sorgente, traduzione] of Object.entries(cat.contesti[contesto] || {})) {
            if (sorgente !== traduzione) italiani.push(sorgente.replace(/%[pf1-9].*$/s, '').split('\r\n')[0]);
          }
        }
        const tutto = [p.descrizioneForm, ...Object.values(p.controlli).flatMap((c) => [c.testo, c.nome, c.descrizione, c.suggerimento])]
          .filter((x) => x).join('\n');
        const rimasti = italiani.filter((i) => i.trim().length > 3 && tutto.includes(i));
        assert.deepEqual(rimasti, []);
      });

      await b.clic('Bt');
      const m = await b.valuta(misure);
      await t.test('each text within its control', () => {
        assert.ok(m.bt.serve <= m.bt.c, '"' + m.bt.testo + '" needs ' + m.bt.serve + ' pixels, Bt is ' + m.bt.c);
        assert.deepEqual(m.lunghe, [], 'lines wider than Tx');
        assert.ok(italiana, 'the Italian page was not measured');
        assert.equal(m.punti, italiana.punti, "Tx's font, against the Italian's");
      });
      await b.schermata(path.join(uscita, 'lingua-' + cat.codice + '.png'));
      assert.deepEqual(await b.nove(), INIZIO[sep]);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

test('the folder of static files over http, in each language', async () => {
  const server = await servi(sito);
  try {
    for (const cat of cataloghi) {
      const b = await apri(server.url, { lingua: browserDi(cat.codice) });
      try {
        assert.equal(await b.valuta(() => window.ambivolta.lingua), cat.codice);
        assert.equal(await b.valuta(() => document.getElementById('Bt').textContent),
          traduttore(cat)('Form1', 'Uando Th\u00E9venin in sette passaggi'));
        // The installed app's name and description in the page's language:
        // its own manifest, which the page names.
        const manifesto = await b.valuta(() => document.querySelector('link[rel="manifest"]').href);
        assert.equal(manifesto, server.url + 'ambivolta-' + cat.codice + '.webmanifest');
        const m = JSON.parse(fs.readFileSync(path.join(sito, 'ambivolta-' + cat.codice + '.webmanifest'), 'utf8'));
        const it = JSON.parse(fs.readFileSync(path.join(sito, 'ambivolta.webmanifest'), 'utf8'));
        assert.equal(m.lang, cat.codice);
        assert.equal(m.description, traduttore(cat)('Form1', it.description));
        assert.notEqual(m.description, it.description);
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    }
  } finally {
    await server.chiudi();
  }
});

// Without scripts the page cannot choose: it says so in every language, in
// both forms.
test('the notice without scripts, in every language', () => {
  for (const file of [pagina, path.join(sito, 'index.html')]) {
    const html = fs.readFileSync(file, 'utf8');
    const trovato = html.match(/<noscript>(.*?)<\/noscript>/s);
    assert.ok(trovato, file + ' has no <noscript>');
    // The page is written in ASCII: past it, characters are references.
    const avviso = [null, trovato[1].replace(/&#x([0-9a-f]+);/gi, (r, n) => String.fromCodePoint(parseInt(n, 16)))];
    const italiano = 'Ambivolta ha bisogno di JavaScript.';
    assert.ok(avviso[1].includes('<p lang="it">' + italiano + '</p>'), file);
    for (const cat of cataloghi) {
      assert.ok(avviso[1].includes('<p lang="' + cat.codice + '">' + traduttore(cat)('Pagina', italiano) + '</p>'),
        file + ' lacks the notice in ' + cat.codice);
    }
  }
});

// The language chosen, and the separator, which stays the browser's.
test('the choice of the language', async (t) => {
  const casi = [
    { nome: 'an Italian browser', lingua: 'it-IT', indirizzo: '', attesa: '', separatore: ',' },
    { nome: 'a French browser falls back to Italian', lingua: 'fr-FR', indirizzo: '', attesa: '', separatore: ',' },
    { nome: '?lingua=en on an Italian browser, with the comma', lingua: 'it-IT', indirizzo: '?lingua=en', attesa: 'en', separatore: ',' },
    { nome: '?lingua=it on an English browser', lingua: 'en-US', indirizzo: '?lingua=it', attesa: '', separatore: '.' },
    { nome: '?lingua=de on an English browser', lingua: 'en-US', indirizzo: '?lingua=de', attesa: 'de', separatore: '.' },
    { nome: '?lingua=xx, no such catalogue: the browser decides', lingua: 'de-AT', indirizzo: '?lingua=xx', attesa: 'de', separatore: ',' },
  ].filter((c) => !c.attesa || cataloghi.some((k) => k.codice === c.attesa));
  for (const c of casi) {
    await t.test(c.nome, async () => {
      const b = await apri(fileUrl(pagina) + c.indirizzo, { lingua: c.lingua });
      try {
        assert.equal(await b.valuta(() => window.ambivolta.lingua), c.attesa);
        const cat = cataloghi.find((k) => k.codice === c.attesa);
        assert.equal(await b.valuta(() => document.getElementById('Bt').textContent), traduttore(cat)('Form1', 'Uando Th\u00E9venin in sette passaggi'));
        assert.equal(await b.valuta(() => window.ambivolta.separatore), c.separatore);
        assert.deepEqual(await b.nove(), INIZIO[c.separatore]);
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    });
  }
  await t.test('the browser languages in order', async () => {
    const b = await apri(fileUrl(pagina), { lingua: 'it-IT' });
    try {
      const righe = [
        [['en-GB', 'it'], ['de', 'en'], 'en'],
        [['it-CH', 'en'], ['de', 'en'], ''],
        [['fr-FR', 'fr', 'de-CH'], ['de', 'en'], 'de'],
        [['pt-BR'], ['pt-BR', 'pt'], 'pt-BR'],
        [['pt-PT'], ['pt-BR', 'pt'], 'pt'],
        [[null, 'en_US'], ['en'], 'en'],
        [[], ['en'], ''],
      ];
      for (const [preferite, disponibili, attesa] of righe) {
        assert.equal(await b.valuta(([p, d]) => window.AmbivoltaLingua.scegli(p, d), [preferite, disponibili]),
          attesa, JSON.stringify(preferite) + ' among ' + JSON.stringify(disponibili));
      }
    } finally {
      await b.chiudi();
    }
  });
});
