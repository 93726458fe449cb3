// The test maker's page in each catalogue's language, in each engine: every
// text of the form the catalogue's (translations/, context Verifica), none
// left Italian; the test's language chosen apart from the page's
// (lingua-verifica in the address, "Lingua della verifica" in the form), a
// language without a catalogue refused; a teacher's own values unlike the
// drawn ones warned about at their row, in the page's language; and on a
// phone the A4 pages scaled to the screen's width, nothing scrolling
// sideways. The phone's page is left in OUT_DIR as
// verifica-telefono{-engine}.png, to be looked at.
// node verifica_lingue.test.js PAGE_HTML TRADUZIONI OUT_PNG
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { apri, richiedi, fileUrl } = require('./banco');

const [pagina, traduzioni, schermata] = process.argv.slice(2);
if (!schermata) {
  console.error('usage: node verifica_lingue.test.js PAGE_HTML TRADUZIONI OUT_PNG');
  process.exit(2);
}
richiedi(pagina);
const { leggiCatalogo } = require(path.join(__dirname, '..', '..', 'window', 'web', 'catalogo.js'));

// Each language's texts of the test maker and of its Moodle export: its
// catalogue's translations, and for Italian the texts themselves.
const cataloghi = { it: null };
for (const f of fs.readdirSync(traduzioni).filter((n) => /^ambivolta_.+\.ts$/.test(n))) {
  const c = leggiCatalogo(fs.readFileSync(path.join(traduzioni, f), 'utf8'), f);
  cataloghi[c.lingua] = Object.assign({}, c.contesti.Verifica, c.contesti.Moodle);
}
const italiani = Object.keys(cataloghi.en);
const testiDi = (lingua) => new Set(lingua === 'it' ? italiani : Object.values(cataloghi[lingua]));
const tr = (lingua, testo) => (lingua === 'it' ? testo : cataloghi[lingua][testo]);
const nomeFila = (lingua, l) => tr(lingua, 'Fila %1').replace('%1', l);

// Every text of the form as the page shows it and as a screen reader reads
// it: text nodes, titles, the caption, the language's names, the tab's
// title; and the sheets' names.
const testiDelModulo = () => {
  const testi = [];
  const scelte = document.getElementById('scelte');
  const w = document.createTreeWalker(scelte, NodeFilter.SHOW_TEXT);
  for (let n = w.nextNode(); n; n = w.nextNode()) if (n.textContent.trim()) testi.push(n.textContent.trim());
  for (const el of scelte.querySelectorAll('[title]')) testi.push(el.title);
  return { testi, titolo: document.title, lingua: document.documentElement.lang,
    pagine: [...document.querySelectorAll('#fogli > .pagina')].map((p) => p.getAttribute('aria-label'))
      .filter((n, i, a) => n !== a[i - 1]),
    scelta: document.getElementById('lingua-verifica').value,
    opzioni: [...document.getElementById('lingua-verifica').options].map((o) => [o.value, o.textContent]),
    messaggio: document.getElementById('messaggio').textContent,
    indirizzo: location.search,
    invalidi: [...document.querySelectorAll('#scelte [aria-invalid="true"]')].map((e) => e.id),
    titoloVerifica: document.getElementById('titolo').value,
  };
};

// A symbol, a unit, a number, a language's own name: the same in every
// language.
const NEUTRI = /^(E1|E2|R1|R2|R3) \((V|Ω)\)$|^[0-9]+$/;
const NOMI = { it: 'Italiano', en: 'English', de: 'Deutsch' };

test('the test maker\'s page in every language', async (t) => {
  const apriIn = (query) => apri(fileUrl(pagina) + '?' + query, { larghezza: 1000, altezza: 900 });
  for (const lingua of ['it', 'en', 'de']) {
    await t.test(lingua + ': every text of the form is the catalogue\'s', async () => {
      const b = await apriIn('lingua=' + lingua + '&file=2&seme=2027');
      try {
        const s = await b.valuta(testiDelModulo);
        const suoi = testiDi(lingua);
        // The table's caption, of two texts.
        const caption = tr(lingua, 'Valori delle file') + ': ' +
          tr(lingua, 'E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare');
        const altri = s.testi.filter((x) => !suoi.has(x) && x !== caption && !NEUTRI.test(x) &&
          !Object.values(NOMI).includes(x) && !/^.+ [A-Z]$/.test(x));
        assert.deepEqual(altri, []);
        // Caption, rows and the tab's title in the language; each language
        // named in its own words; the sheets in the page's language.
        assert.ok(s.testi.includes(tr(lingua, 'Valori delle file') + ': ' +
          tr(lingua, 'E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare')), s.testi.join(' | '));
        assert.ok(s.testi.includes(nomeFila(lingua, 'B')));
        assert.equal(s.titolo, tr(lingua, 'Verifica: due generatori reali in parallelo'));
        assert.equal(s.lingua, lingua);
        assert.deepEqual(s.opzioni, [['it', 'Italiano'], ['de', 'Deutsch'], ['en', 'English']]);
        assert.equal(s.scelta, lingua);
        assert.deepEqual(s.pagine, [nomeFila(lingua, 'A'), nomeFila(lingua, 'B'), tr(lingua, 'Soluzioni')]);
        assert.equal(s.titoloVerifica, tr(lingua, 'Verifica: due generatori reali in parallelo'));
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    });
  }

  await t.test('the test\'s language apart from the page\'s, from the address and the form', async () => {
    const b = await apriIn('lingua=it&file=2&seme=2027&lingua-verifica=de');
    try {
      let s = await b.valuta(testiDelModulo);
      assert.ok(s.testi.includes('Prepara una verifica'));
      assert.equal(s.scelta, 'de');
      assert.deepEqual(s.pagine, ['Gruppe A', 'Gruppe B', 'L\u00F6sungen']);
      assert.equal(s.titoloVerifica, 'Test: zwei reale Generatoren in Parallelschaltung');
      // Chosen in the form: the sheets, the default title and the address
      // follow; the page stays Italian.
      const scegli = (l) => b.valuta((x) => {
        const el = document.getElementById('lingua-verifica');
        el.value = x;
        el.dispatchEvent(new Event('change', { bubbles: true }));
      }, l);
      await scegli('en');
      s = await b.valuta(testiDelModulo);
      assert.deepEqual(s.pagine, ['Version A', 'Version B', 'Solutions']);
      assert.equal(s.titoloVerifica, 'Test: two real generators in parallel');
      assert.equal(new URLSearchParams(s.indirizzo).get('lingua-verifica'), 'en');
      assert.equal(new URLSearchParams(s.indirizzo).get('lingua'), 'it');
      assert.equal(new URLSearchParams(s.indirizzo).has('titolo'), false);
      assert.ok(s.testi.includes('Prepara una verifica'));
      // The page's own language: no second parameter.
      await scegli('it');
      s = await b.valuta(testiDelModulo);
      assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Soluzioni']);
      assert.equal(new URLSearchParams(s.indirizzo).has('lingua-verifica'), false);
      assert.equal(s.titoloVerifica, 'Verifica: due generatori reali in parallelo');
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });

  for (const [lingua, messaggio] of [
    ['it', 'La lingua \u00ABfr\u00BB non ha un catalogo: le lingue sono de, en, it.'],
    ['de', 'Die Sprache \u201Efr\u201C hat keinen Katalog: die Sprachen sind de, en, it.'],
  ]) {
    await t.test(lingua + ': a test\'s language without a catalogue is refused', async () => {
      const b = await apriIn('lingua=' + lingua + '&file=2&seme=2027&lingua-verifica=fr');
      try {
        const s = await b.valuta(testiDelModulo);
        assert.equal(s.messaggio, messaggio);
        assert.deepEqual(s.invalidi, ['lingua-verifica']);
        assert.deepEqual(s.pagine, []);
      } finally {
        await b.chiudi();
      }
    });
  }

  const avviso = {
    it: 'Fila A: correnti contro la freccia con questi valori: I2; nelle file estratte: I1. La fila non \u00E8 ' +
      'come le altre.',
    en: 'Version A: currents against their arrows with these values: I2; in the drawn variants: I1. The ' +
      'variant is not like the others.',
    de: 'Gruppe A: Str\u00F6me gegen den Pfeil mit diesen Werten: I2; in den gezogenen Gruppen: I1. Die ' +
      'Gruppe ist nicht wie die anderen.',
  };
  for (const lingua of ['it', 'en', 'de']) {
    await t.test(lingua + ': a teacher\'s values unlike the drawn ones are warned about at their row', async () => {
      // In German sheets whatever the page's language: the warning is the
      // page's.
      const b = await apriIn('lingua=' + lingua + '&lingua-verifica=de&file=2&seme=2027&A=24:12:2:4:10');
      const righe = () => b.valuta(() => [...document.querySelectorAll('#valori tr[data-fila]')].map((tr) => {
        const sotto = tr.nextElementSibling;
        const r = sotto.getBoundingClientRect();
        return { fila: tr.dataset.fila, segnata: tr.classList.contains('con-avviso'), avviso: sotto.textContent,
          visibile: !sotto.hidden && r.height > 0,
          descritta: [...tr.querySelectorAll('input')].every((i) =>
            i.getAttribute('aria-describedby').split(' ').includes(sotto.cells[0].id)),
          pagine: document.querySelectorAll('#fogli > .pagina').length };
      }));
      try {
        let r = await righe();
        assert.deepEqual(r.map(({ fila, segnata, avviso: a, visibile, descritta }) =>
          [fila, segnata, a, visibile, descritta]),
        [['A', true, avviso[lingua], true, true], ['B', false, '', false, true]]);
        // The test is made all the same.
        assert.ok(r[0].pagine >= 3);
        // The drawn values back: no warning.
        await b.valuta(() => document.querySelector('tr[data-fila="A"] button').click());
        r = await righe();
        assert.deepEqual(r.map((x) => [x.segnata, x.visibile]), [[false, false], [false, false]]);
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    });
  }

  // A warning's numbers: the separator of its language, or the test's
  // when the test's language is chosen apart from the page's.
  for (const [indirizzo, atteso] of [
    ['lingua=en&file=2&seme=2027&B=12:24:0.1:0.1:1000', '0.02 A, outside the range of the drawn answers (0.05 to'],
    ['lingua=en&lingua-verifica=de&file=2&seme=2027&B=12:24:0.1:0.1:1000',
      '0,02 A, outside the range of the drawn answers (0,05 to'],
  ]) {
    await t.test('a warning\'s numbers, ' + indirizzo, async () => {
      const b = await apriIn(indirizzo);
      try {
        const a = await b.valuta(() => document.querySelector('tr[data-fila="B"]').nextElementSibling.textContent);
        assert.equal(a, 'Version B: with these values I3 = ' + atteso + ' 1000 in magnitude).');
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    });
  }

  // The warnings are about the answers of the method chosen: with these
  // values Thévenin's lie within the range, and the power balance's key
  // would write PE2 and more as "OL"; its E1 = 0 absorbs nothing, where
  // the drawn variants' E1 absorbs.
  await t.test('a warning follows the method chosen', async () => {
    const b = await apriIn('lingua=it&file=2&seme=2027&B=0:1000000:1:1000:1');
    const riga = () => b.valuta(() => {
      const tr = document.querySelector('tr[data-fila="B"]');
      return [tr.classList.contains('con-avviso'), tr.nextElementSibling.textContent];
    });
    try {
      assert.deepEqual(await riga(), [false, '']);
      await b.valuta(() => {
        const metodo = document.getElementById('metodo');
        metodo.value = 'potenza';
        metodo.dispatchEvent(new Event('change'));
      });
      assert.deepEqual(await riga(), [true, 'Fila B: generatori che assorbono potenza con questi valori: ' +
        'nessuno; nelle file estratte: E1. La fila non è come le altre.\n' +
        'Fila B: con questi valori PE2 = OL W, PR2 = OL W, Pe = OL W, ' +
        'Pa = OL W, fuori dall\'intervallo delle risposte estratte (da 0,05 a 1000 in valore assoluto).']);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });

  await t.test('on a phone the A4 pages fit the screen\'s width, nothing scrolls sideways', async () => {
    const b = await apri(fileUrl(pagina) + '?lingua=de&file=2&seme=2027&A=24:12:2:4:10',
      { larghezza: 360, altezza: 740 });
    try {
      const m = await b.valuta(() => {
        const fogli = document.getElementById('fogli');
        const larghezza = document.documentElement.clientWidth;
        // What shows near each edge of the screen just below the pages'
        // top: the first page, as wide as the screen. (Read from the
        // screen: the engines give a zoomed element's box each its own way.)
        window.scrollTo(0, fogli.getBoundingClientRect().top + window.scrollY);
        const pagina = (x) => {
          const el = document.elementFromPoint(x, 60);
          return Boolean(el && el.closest('.pagina'));
        };
        const fondo = document.documentElement.scrollHeight;
        window.scrollTo(0, fondo);
        const ultima = document.elementFromPoint(larghezza / 2, window.innerHeight - 40);
        return {
          larghezza,
          scorre: document.documentElement.scrollWidth,
          bordi: [pagina(12), pagina(larghezza / 2), pagina(larghezza - 12)],
          // At the bottom of the document, the last page (the key) or the
          // margin right below it: no empty room left by the zoom.
          inFondo: Boolean(ultima && (ultima.closest('.soluzioni') || ultima === fogli)),
        };
      });
      assert.ok(m.scorre <= m.larghezza, 'the page scrolls sideways: ' + JSON.stringify(m));
      assert.deepEqual(m.bordi, [true, true, true], 'the pages are not as wide as the screen: ' + JSON.stringify(m));
      assert.ok(m.inFondo, JSON.stringify(m));
      await b.schermata(schermata);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
});
