// The test maker's page as a teacher uses it, in both forms (the single
// file opened from a file, also alone and offline; the folder served over
// http), with real clicks and keys in headless Chromium: the choices read
// from the address and written back into it, the same test again from the
// same address, a seed drawn when there is none, the teacher's own values,
// every bad input with its message and no pages, an audit by axe-core, a
// hostile title and hostile values shown as text, and the print button.
// The page as the single file first shows it is left in OUT_DIR as
// verifica-web.png, to be looked at.
// node verifica.test.js PAGE_HTML SITE_FOLDER OUT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { apri, servi, richiedi, salta, fileUrl, CASELLE } = require('./banco');

const [pagina, sito, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node verifica.test.js PAGE_HTML SITE_FOLDER OUT_DIR');
  process.exit(2);
}
richiedi(pagina, sito);
// Playwright's page in Chromium: the page printed to PDF, its keyboard and
// its print media (the other engines' adapters give none of these).
if ((process.env.AMBIVOLTA_MOTORE || 'chromium') !== 'chromium') salta('the test maker\'s page is tested in Chromium');

const APRI = { larghezza: 1000, altezza: 900 };
const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];

// What the page shows: the form, the message, the pages, the table, and
// each sheet's nine boxes (TxE1 to TxI3), read from the document as it
// stands.
async function leggi(page) {
  const s = await page.evaluate((nove) => {
    const $ = (id) => document.getElementById(id);
    const pagine = [...document.querySelectorAll('#fogli > .pagina')];
    return {
      file: $('file').value,
      seme: $('seme').value,
      titolo: $('titolo').value,
      controcorrente: $('controcorrente').checked,
      suggerimento: $('suggerimento').checked,
      messaggio: $('messaggio').textContent,
      stampa: !$('stampa').disabled,
      invalidi: [...document.querySelectorAll('#scelte [aria-invalid="true"]')].map((e) => e.id),
      indirizzo: location.search,
      // A key of more than one page named once.
      pagine: pagine.map((p) => p.getAttribute('aria-label')).filter((n, i, a) => n !== a[i - 1]),
      testo: $('fogli').innerText,
      tabella: [...$('valori').tBodies[0].querySelectorAll('tr[data-fila]')]
        .map((r) => [...r.querySelectorAll('input')].map((b) => b.value)),
      caselle: pagine.filter((p) => p.classList.contains('foglio')).map((p) => nove.map((n) => {
        const b = p.querySelector('.schema [data-casella="' + n + '"]');
        return [b.dataset.genere, b.textContent];
      })),
    };
  }, CASELLE);
  s.indirizzo = new URLSearchParams(s.indirizzo);
  return s;
}

// A box of the form: clicked, its text selected and replaced by typing.
async function scrivi(page, selettore, testo) {
  await page.click(selettore);
  await page.keyboard.press('Control+A');
  if (testo) await page.keyboard.type(testo);
  else await page.keyboard.press('Backspace');
}

const lettere = (n) => 'ABCDEFGHIJKLMNOPQRSTUVWXYZ'.slice(0, n).split('');

// The bad inputs, each from the address: the field marked, words of its
// message, and no pages at all.
const sbagliati = [
  ['no variants', 'file=0&seme=1', 'file', 'da 1 a 26'],
  ['27 variants', 'file=27&seme=1', 'file', 'da 1 a 26'],
  ['a count in words', 'file=tre&seme=1', 'file', 'numero intero'],
  ['a seed with a decimal comma', 'file=2&seme=12,5', 'seme', 'numero intero'],
  ['a negative seed', 'file=2&seme=-3', 'seme', 'numero intero'],
  ['four values', 'file=2&seme=1&A=1:2:3:4', 'valore-A-E1', 'cinque numeri'],
  ['a value that is no number', 'file=2&seme=1&B=24:12:x:4:10', 'valore-B-E1', 'Fila B'],
  ['a resistance below 0.1', 'file=2&seme=1&A=24:12:0,05:4:10', 'valore-A-R1', 'almeno 0,1'],
  ['answers beyond the display limit', 'file=2&seme=1&A=21474836:0:0,1:0,1:0,1', 'valore-A-R3', 'oltre'],
  ['a method that is none', 'file=2&seme=1&metodo=kirchhoff', 'metodo', 'i metodi sono thevenin, nodi, maglie'],
];

async function forma(t, nome, base) {
  const b = await apri(base + '?file=4&seme=2027', APRI);
  const { page } = b;
  const vai = async (query) => {
    await page.goto(base + (query === null ? '' : '?' + query));
    await page.waitForFunction(() => window.ambivolta !== undefined);
    return leggi(page);
  };
  try {
    await t.test(nome + ': the address chooses the test', async () => {
      const s = await leggi(page);
      assert.deepEqual([s.file, s.seme, s.titolo, s.controcorrente, s.suggerimento],
        ['4', '2027', 'Verifica: due generatori reali in parallelo', true, false]);
      assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Fila C', 'Fila D', 'Soluzioni']);
      assert.equal(s.messaggio, '');
      assert.equal(s.stampa, true);
      // Each sheet's schematic: its variant's five values from the table in
      // the input boxes, the four display boxes empty.
      assert.equal(s.tabella.length, 4);
      s.caselle.forEach((caselle, i) => {
        const [E1, E2, R1, R2, R3] = s.tabella[i].map((v) => ['ingresso', v]);
        const vuota = ['risultato', ''];
        assert.deepEqual(caselle, [E1, E2, vuota, R1, R2, R3, vuota, vuota, vuota]);
      });
      assert.notEqual(s.tabella[0].join(':'), s.tabella[1].join(':'));
    });

    await t.test(nome + ': "Metodo" from the address and the form: the same circuits, the method\'s key', async () => {
      const thevenin = await vai('file=2&seme=2027');
      const millman = await vai('file=2&seme=2027&metodo=millman');
      assert.deepEqual(millman.tabella, thevenin.tabella);
      assert.equal(await page.evaluate(() => document.getElementById('metodo').value), 'millman');
      assert.match(millman.testo, /E3 = \(E1 \/ R1 \+ E2 \/ R2\) \/ \(1 \/ R1 \+ 1 \/ R2 \+ 1 \/ R3\) = /);
      assert.doesNotMatch(millman.testo, /Ie = \(E1 - E2\)/);
      await page.selectOption('#metodo', 'potenza');
      const potenza = await leggi(page);
      assert.equal(potenza.indirizzo.get('metodo'), 'potenza');
      assert.match(potenza.testo, /PE1 = E1 \u00B7 I1 = /);
      assert.match(potenza.testo, /Quali generatori assorbono potenza/);
      await page.selectOption('#metodo', 'thevenin');
      assert.equal((await leggi(page)).indirizzo.has('metodo'), false);
      // Back to the test the next steps start from.
      await vai('file=4&seme=2027');
    });

    await t.test(nome + ': the same address gives the same test, another seed another', async () => {
      const prima = await leggi(page);
      const ancora = await vai('file=4&seme=2027');
      assert.equal(ancora.testo, prima.testo);
      const altro = await vai('file=4&seme=2028');
      assert.notDeepEqual(altro.tabella, prima.tabella);
    });

    await t.test(nome + ': without a seed one is drawn, shown and put in the address; Nuovo seme', async () => {
      const s = await vai(null);
      assert.match(s.seme, /^\d+$/);
      assert.equal(s.indirizzo.get('seme'), s.seme);
      assert.equal(s.indirizzo.get('file'), '4');
      assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Fila C', 'Fila D', 'Soluzioni']);
      const ancora = await vai(s.indirizzo.toString());
      assert.equal(ancora.testo, s.testo);
      // Nuovo seme draws another, into the box, the address and the pages;
      // Enter in a box sends nothing anywhere.
      await page.click('#nuovo-seme');
      const nuovo = await leggi(page);
      assert.match(nuovo.seme, /^\d+$/);
      assert.notEqual(nuovo.seme, s.seme);
      assert.equal(nuovo.indirizzo.get('seme'), nuovo.seme);
      assert.notEqual(nuovo.testo, s.testo);
      await page.click('#seme');
      await page.keyboard.press('Enter');
      assert.equal((await leggi(page)).testo, nuovo.testo);
    });

    await t.test(nome + ': every choice of the form goes into the address', async () => {
      await vai('file=4&seme=2027');
      await scrivi(page, '#file', '3');
      await scrivi(page, '#seme', '99');
      await scrivi(page, '#titolo', 'Compito in classe: Thévenin');
      await page.click('#controcorrente');
      await page.click('#suggerimento');
      const s = await leggi(page);
      assert.deepEqual(Object.fromEntries(s.indirizzo), {
        file: '3', seme: '99', titolo: 'Compito in classe: Thévenin', controcorrente: '0', suggerimento: '1',
      });
      assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Fila C', 'Soluzioni']);
      assert.match(s.testo, /Suggerimento: le formule dei sette passaggi/);
      assert.match(s.testo, /Compito in classe: Thévenin/);
      assert.match(s.testo, /correnti concordi/);
      // A colleague opens the shared address: the same form, the same test.
      const condiviso = await vai(s.indirizzo.toString());
      for (const k of ['file', 'seme', 'titolo', 'controcorrente', 'suggerimento', 'testo', 'tabella']) {
        assert.deepEqual(condiviso[k], s[k], k);
      }
    });

    await t.test(nome + ': the teacher\'s own values, from the table and from the address', async () => {
      await vai('file=2&seme=5');
      const estratti = (await leggi(page)).tabella;
      const propri = ['24', '12', '2', '4', '10'];
      for (let j = 0; j < 5; ++j) await scrivi(page, '#valore-B-' + INGRESSI[j].slice(2), propri[j]);
      const s = await leggi(page);
      assert.equal(s.indirizzo.get('B'), '24:12:2:4:10');
      assert.deepEqual(s.tabella, [estratti[0], propri]);
      assert.deepEqual([0, 1, 3, 4, 5].map((k) => s.caselle[1][k]), propri.map((v) => ['ingresso', v]));
      const chiaveB = s.testo.slice(s.testo.indexOf('Fila B (valori dell\'insegnante)'));
      assert.ok(chiaveB.includes('E1 = 24 V   E2 = 12 V   R1 = 2 Ω   R2 = 4 Ω   R3 = 10 Ω'), chiaveB);
      assert.ok(chiaveB.includes('Ie = (E1 - E2) / (R1 + R2) = (24 - 12) / (2 + 4) = 2 A'), chiaveB);
      assert.ok(chiaveB.includes('Re = (R1 * R2) / (R1 + R2) = (2 * 4) / (2 + 4) = 1,33 Ω'), chiaveB);
      assert.match(s.testo, /Fila B · valori dell'insegnante/);
      // The same from the address alone.
      const dallIndirizzo = await vai('file=2&seme=5&B=24:12:2:4:10');
      assert.equal(dallIndirizzo.testo, s.testo);
      assert.deepEqual(dallIndirizzo.tabella, s.tabella);
      // Back to the drawn values.
      await page.click('tr[data-fila="B"] button');
      const tornati = await leggi(page);
      assert.deepEqual(tornati.tabella, estratti);
      assert.equal(tornati.indirizzo.has('B'), false);
      assert.doesNotMatch(tornati.testo, /valori dell'insegnante/);
    });

    for (const [caso, query, campo, parole] of sbagliati) {
      await t.test(nome + ': ' + caso + ' is refused with a message', async () => {
        const s = await vai(query);
        assert.ok(s.messaggio.includes(parole), s.messaggio);
        assert.ok(s.invalidi.includes(campo), campo + ' not marked: ' + s.invalidi);
        assert.deepEqual(s.pagine, []);
        assert.equal(s.stampa, false);
      });
    }

    await t.test(nome + ': a bad count typed, then a good one: the pages come back', async () => {
      await vai('file=2&seme=1');
      await scrivi(page, '#file', '27');
      let s = await leggi(page);
      assert.match(s.messaggio, /da 1 a 26/);
      assert.deepEqual(s.pagine, []);
      await scrivi(page, '#file', '3');
      s = await leggi(page);
      assert.equal(s.messaggio, '');
      assert.deepEqual(s.pagine, [...lettere(3).map((l) => 'Fila ' + l), 'Soluzioni']);
      // A teacher's value typed wrong, then right: the message goes.
      await scrivi(page, '#valore-C-R2', '0');
      s = await leggi(page);
      assert.match(s.messaggio, /Fila C/);
      assert.deepEqual(s.pagine, []);
      await scrivi(page, '#valore-C-R2', '3');
      s = await leggi(page);
      assert.equal(s.messaggio, '');
      assert.equal(s.pagine.length, 4);
      // A colon typed into a box stays as typed: the row is no longer five
      // numbers, and says so.
      await scrivi(page, '#valore-C-R2', '3:5');
      s = await leggi(page);
      assert.equal(s.tabella[2][3], '3:5');
      assert.match(s.messaggio, /cinque numeri/);
      assert.deepEqual(s.pagine, []);
    });

    // What axe-core finds, WCAG 2 A and AA and its best practices, in the
    // states a teacher meets: a test made, with the hint and values of
    // their own, and with a bad count.
    const stati = [['a test', 'file=4&seme=2027'],
      ['the hint and own values', 'file=2&seme=5&suggerimento=1&B=24:12:2:4:10'], ['a bad count', 'file=0&seme=1']];
    for (const [stato, query] of stati) {
      await t.test(nome + ': axe with ' + stato, async (tt) => {
        await vai(query);
        // Through the driver, which the page's policy does not stop.
        await page.evaluate(axe);
        const esito = await page.evaluate(() => window.axe.run(document,
          { resultTypes: ['violations', 'incomplete'] }));
        for (const r of esito.incomplete) {
          tt.diagnostic('to review by hand: ' + r.id + ' (' + r.nodes.length + ' elements): ' + r.help);
        }
        assert.deepEqual(esito.violations.map((v) => v.id + ': ' + v.help + '\n    ' +
          v.nodes.map((n) => n.target.join(' ') + ' ' + n.failureSummary.replace(/\n/g, ' ')).join('\n    ')), []);
      });
    }

    await t.test(nome + ': Stampa prints with the browser, and the print shows the pages alone', async () => {
      await vai('file=2&seme=1');
      await page.evaluate(() => {
        window.stampe = 0;
        window.print = () => { window.stampe += 1; };
      });
      await page.click('#stampa');
      assert.equal(await page.evaluate(() => window.stampe), 1);
      await page.emulateMedia({ media: 'print' });
      assert.equal(await page.locator('#scelte').isVisible(), false);
      assert.equal(await page.locator('#fogli').isVisible(), true);
      await page.emulateMedia({ media: 'screen' });
    });

    assert.deepEqual(await b.errori(), []);
    // Nothing asked for but the page itself, whatever its address.
    assert.deepEqual((await b.richieste()).filter((u) => !u.startsWith(base + '?') && u !== base), []);
  } finally {
    await b.chiudi();
  }
}

// Markup and script in a title or a value, from a shared address or typed
// into the form: shown as the text it is, run never.
const OSTILE = '<img src=x onerror="window.preso=1"><script>window.preso=2</script><b>grassetto</b>';

async function ostile(t, nome, base) {
  const b = await apri(base + '?file=2&seme=3&titolo=' + encodeURIComponent(OSTILE) +
      '&A=' + encodeURIComponent('<svg onload="window.preso=3">'), APRI);
  const { page } = b;
  const violazioni = () => page.evaluate(() => window.violazioni);
  await page.addInitScript(() => {
    window.violazioni = [];
    document.addEventListener('securitypolicyviolation', (e) => window.violazioni.push(e.violatedDirective));
  });
  const inerte = () => page.evaluate((titolo) => ({
    preso: window.preso,
    // Beyond the schematics' drawings; the page's own scripts stand after
    // its content (main), where every text goes.
    elementi: document.querySelectorAll('img, b, svg:not(.schema, .schema svg)').length +
        document.querySelectorAll('main script').length,
    titoli: [...document.querySelectorAll('#fogli h2.titolo-verifica, #fogli .sottotitolo')]
      .map((e) => e.textContent === titolo),
    documento: document.title === titolo,
  }), OSTILE);
  try {
    await t.test(nome + ': a hostile value in the address is refused as text', async () => {
      const s = await leggi(page);
      assert.ok(s.messaggio.includes('Fila A'), s.messaggio);
      assert.deepEqual(s.pagine, []);
      const i = await inerte();
      assert.equal(i.preso, undefined);
      assert.equal(i.elementi, 0);
    });

    await t.test(nome + ': a hostile title from the address is shown as text', async () => {
      await page.goto(base + '?file=2&seme=3&titolo=' + encodeURIComponent(OSTILE));
      await page.waitForFunction(() => window.ambivolta !== undefined);
      const s = await leggi(page);
      assert.equal(s.titolo, OSTILE);
      assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Soluzioni']);
      assert.deepEqual(await inerte(), { preso: undefined, elementi: 0, titoli: [true, true, true], documento: true });
      assert.deepEqual(await violazioni(), []);
    });

    await t.test(nome + ': a hostile title typed into the form is shown as text', async () => {
      await page.goto(base + '?file=2&seme=3');
      await page.waitForFunction(() => window.ambivolta !== undefined);
      await scrivi(page, '#titolo', OSTILE);
      assert.deepEqual(await inerte(), { preso: undefined, elementi: 0, titoli: [true, true, true], documento: true });
      assert.equal((await leggi(page)).indirizzo.get('titolo'), OSTILE);
      assert.deepEqual(await violazioni(), []);
    });
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
}

test('the single file, opened from a file', async (t) => {
  const b = await apri(fileUrl(pagina) + '?file=4&seme=2027', { ...APRI, altezza: 1100 });
  try {
    await b.page.screenshot({ path: path.join(uscita, 'verifica-web.png') });
  } finally {
    await b.chiudi();
  }
  await forma(t, 'file', fileUrl(pagina));
  await ostile(t, 'file', fileUrl(pagina));
});

// The single file as a teacher hands it out: alone in a folder, offline,
// every request that is not the file itself aborted. It makes the test and
// asks for nothing else, and stores nothing.
test('the single file, alone in a folder, offline', async () => {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-verifica-'));
  const copia = path.join(cartella, 'ambivolta-verifica.html');
  fs.copyFileSync(pagina, copia);
  const b = await apri(fileUrl(copia) + '?file=3&seme=11', { ...APRI, isolata: true });
  try {
    const s = await leggi(b.page);
    assert.deepEqual(s.pagine, ['Fila A', 'Fila B', 'Fila C', 'Soluzioni']);
    const tracce = await b.page.evaluate(async () => ({
      locale: localStorage.length,
      sessione: sessionStorage.length,
      biscotti: document.cookie,
      basi: (await indexedDB.databases()).length,
    }));
    assert.deepEqual(tracce, { locale: 0, sessione: 0, biscotti: '', basi: 0 });
    assert.deepEqual(await b.richieste(), []);
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
    fs.rmSync(cartella, { recursive: true, force: true });
  }
});

test('the folder, served over http', async (t) => {
  const server = await servi(sito);
  try {
    await forma(t, 'http', server.url + 'verifica.html');
    await ostile(t, 'http', server.url + 'verifica.html');
  } finally {
    await server.chiudi();
  }
});
