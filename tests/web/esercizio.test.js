// The practice page as a student uses it, in the engine of the run
// (motori.js), in both forms (the single file opened from a file, the
// folder over http): the table of answers of the core's test
// (tests/verifica/esercizi.tsv) typed into the boxes and checked, each
// verdict, typical mistake and worked step where the row says; the score
// read out and the focus on the first wrong box; the exercise of a seed
// the test maker's Fila A for it; after the check, the lesson at its
// circuit; the seed in the address, ?seme=
// reproducing the exercise and "Nuovo esercizio" drawing another; a
// hostile address shown as text; the keyboard alone; the phone upright (no
// sideways scroll, touch areas of 24 x 24 px or more, the number keyboard);
// axe-core before and after checking, in Italian and English; every
// language of the catalogues; the security policy and no request; the
// single file offline. Screenshots of the phone
// and the desktop, in Italian and English, stay in OUT_DIR.
// The other methods: ?metodo= gives the method's questions, the core's
// table of answers in those methods (tests/verifica/esercizi_metodi.tsv:
// right answers by calculator, a typical mistake of each method named)
// typed in and checked, the choice of method on the page and the link to
// the lesson at the exercise's circuit after the check.
// node esercizio.test.js PAGE_HTML SITE_FOLDER TEST_MAKER_HTML TABLE TRANSLATIONS OUT_DIR METHODS_TABLE
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {
  apri, servi, richiedi, fileUrl, nonPuo, premi, cartellaProvvisoria, senzaPolitica, audita, conModuloTrattenuto,
} = require('./banco');
const { motore } = require('./motori');

const [pagina, sito, verifica, tabella, traduzioni, uscita, tabellaMetodi] = process.argv.slice(2);
if (!tabellaMetodi) {
  console.error('usage: node esercizio.test.js PAGE_HTML SITE_FOLDER TEST_MAKER_HTML TABLE TRANSLATIONS OUT_DIR METHODS_TABLE');
  process.exit(2);
}
richiedi(pagina, sito, verifica, tabella, tabellaMetodi);
fs.mkdirSync(uscita, { recursive: true });
const suffisso = motore().nome === 'chromium' ? '' : '-' + motore().nome;

const SIMBOLI = ['Ie', 'Ve', 'Re', 'I3', 'E3', 'I1', 'I2'];
const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];

// The rows of the core's table: name, seed, answers, box, verdict, mistake,
// a word of its message, worked step.
const righe = fs.readFileSync(tabella, 'utf8').split('\n').filter((r) => r && !r.startsWith('#')).map((r) => {
  const [nome, seme, risposte, casella, verdetto, sbaglio, parola, svolgimento] = r.split('\t');
  const caselle = {};
  for (const parte of risposte.split('; ')) {
    const i = parte.indexOf('=');
    caselle[parte.slice(0, i)] = parte.slice(i + 1);
  }
  return { nome, seme, caselle, casella, verdetto, sbaglio, parola, svolgimento };
});

// What the page shows: the seed, its message, the schematic's nine box
// texts, the five values, each box's verdict, the score, the focus, the
// address.
const leggi = (b) => b.valuta((simboli) => {
  const $ = (id) => document.getElementById(id);
  const caselle = {};
  for (const t of document.querySelectorAll('#schema [data-casella]')) caselle[t.dataset.casella] = t.textContent;
  const esiti = {};
  for (const s of simboli) {
    const e = $('esito-' + s);
    const svolgimento = e.querySelector('.svolgimento');
    const sbaglio = e.querySelector('.sbaglio');
    esiti[s] = {
      esito: ['giusta', 'sbagliata', 'illeggibile'].find((c) => e.classList.contains(c)) || 'vuota',
      sbaglio: e.dataset.sbaglio || '',
      messaggio: sbaglio ? sbaglio.textContent : '',
      svolgimento: svolgimento ? svolgimento.textContent : '',
      testo: e.textContent,
      invalida: $('risposta-' + s).getAttribute('aria-invalid') === 'true',
    };
  }
  return {
    seme: $('seme').textContent,
    errore: $('errore-seme').textContent,
    controlla: !$('controlla').disabled,
    caselle,
    valori: $('valori').textContent,
    esiti,
    versi: $('esito-versi').textContent,
    punteggio: $('punteggio').textContent,
    vivo: $('punteggio').getAttribute('aria-live'),
    fuoco: document.activeElement && document.activeElement.id,
    indirizzo: location.search,
  };
}, SIMBOLI);

// The answers into the boxes as a person's keyboard or a screen reader
// sets them (every box, the ones not given emptied), then "Controlla".
async function rispondi(b, caselle, contro = []) {
  for (const s of SIMBOLI) await b.imposta('risposta-' + s, caselle[s] || '');
  await b.valuta((c) => {
    for (const i of ['I1', 'I2', 'I3']) document.getElementById('contro-' + i).checked = c.includes(i);
  }, contro);
  await premi(b, 'controlla');
  return leggi(b);
}

// The first row of each seed: the table played with one page a seed.
async function tabellaNellaPagina(t, base) {
  const b = await apri(base + '?seme=6', { larghezza: 1000, altezza: 800 });
  try {
    let seme = '6';
    for (const r of righe) {
      await t.test(r.nome, async () => {
        if (r.seme !== seme) {
          await b.vai(base + '?seme=' + r.seme);
          seme = r.seme;
        }
        const s = await rispondi(b, r.caselle);
        // "*": every box has the row's verdict.
        if (r.casella === '*') {
          for (const x of SIMBOLI) assert.equal(s.esiti[x].esito, r.verdetto, x + ': ' + s.esiti[x].testo);
          assert.equal(s.punteggio, (r.verdetto === 'giusta' ? 7 : 0) + ' su 7');
          return;
        }
        const e = s.esiti[r.casella];
        assert.equal(e.esito, r.verdetto, e.testo);
        assert.equal(e.sbaglio, r.sbaglio, e.testo);
        if (r.parola) assert.ok(e.messaggio.includes(r.parola), e.messaggio);
        assert.equal(e.messaggio === '', r.sbaglio === '');
        if (r.svolgimento) assert.equal(e.svolgimento, r.svolgimento);
        assert.equal(e.svolgimento !== '', r.verdetto === 'sbagliata');
        assert.equal(e.invalida, r.verdetto === 'sbagliata' || r.verdetto === 'illeggibile');
        // Only the boxes typed in are checked; the score counts the right.
        for (const x of SIMBOLI) if (!(x in r.caselle) || !r.caselle[x].trim()) assert.equal(s.esiti[x].esito, 'vuota');
        const giuste = SIMBOLI.filter((x) => s.esiti[x].esito === 'giusta').length;
        assert.equal(s.punteggio, giuste + ' su 7');
      });
    }
    assert.deepEqual(await b.errori(), []);
    // Beyond the page itself under the other seeds' addresses, nothing.
    assert.deepEqual((await b.richieste()).filter((u) => !u.startsWith(base + '?seme=')), []);
  } finally {
    await b.chiudi();
  }
}

test('the table of answers, the single file', (t) => tabellaNellaPagina(t, fileUrl(pagina)));

// The rows of the other methods' table: name, method, seed, answers, box,
// verdict, mistake.
const righeMetodi = fs.readFileSync(tabellaMetodi, 'utf8').split('\n').filter((r) => r && !r.startsWith('#')).map((r) => {
  const [nome, metodo, seme, risposte, casella, verdetto, sbaglio] = r.split('\t');
  const caselle = {};
  for (const parte of risposte.split('; ')) {
    const i = parte.indexOf('=');
    caselle[parte.slice(0, i)] = parte.slice(i + 1);
  }
  return { nome, metodo, seme, caselle, casella, verdetto, sbaglio };
});

// The method's questions as the page shows them, each box's verdict and
// mistake, the choice's boxes, the score and the lesson's link.
const leggiMetodo = (b) => b.valuta(() => {
  const $ = (id) => document.getElementById(id);
  const simboli = [...document.querySelectorAll('#risposte .domanda input')].map((i) => i.name);
  const esiti = {};
  for (const s of simboli) {
    const e = $('esito-' + s);
    esiti[s] = {
      esito: ['giusta', 'sbagliata', 'illeggibile'].find((c) => e.classList.contains(c)) || 'vuota',
      sbaglio: e.dataset.sbaglio || '',
      messaggio: (e.querySelector('.sbaglio') || { textContent: '' }).textContent,
      testo: e.textContent,
    };
  }
  return {
    simboli,
    esiti,
    scelte: [...document.querySelectorAll('#versi input')].map((c) => c.id),
    metodo: $('metodo').value,
    punteggio: $('punteggio').textContent,
    lezione: $('lezione').hidden ? '' : $('link-lezione').getAttribute('href'),
    indirizzo: location.search,
    valori: $('valori').textContent,
  };
});

test('every method: the address\'s method, its questions, answers by calculator right, its mistakes named, the lesson\'s link', async (t) => {
  const base = fileUrl(pagina);
  const b = await apri(base + '?seme=6', { larghezza: 1000, altezza: 800 });
  try {
    const thevenin = await leggiMetodo(b);
    assert.deepEqual(thevenin.simboli, SIMBOLI);
    assert.equal(thevenin.metodo, 'thevenin');
    const domande = {
      sovrapposizione: ['I1\u2032', 'I2\u2032', 'I3\u2032', 'I1\u2033', 'I2\u2033', 'I3\u2033', 'I1', 'I2', 'I3'],
      millman: ['E3', 'I1', 'I2', 'I3'],
      potenza: ['PE1', 'PE2', 'PR1', 'PR2', 'PR3', '\u03B7', 'P3max', 'R3max'],
    };
    let aperto = '';
    for (const r of righeMetodi) {
      await t.test(r.nome, async () => {
        if (aperto !== r.metodo + r.seme) {
          await b.vai(base + '?metodo=' + r.metodo + '&seme=' + r.seme);
          aperto = r.metodo + r.seme;
          const s = await leggiMetodo(b);
          // The method is the address's: its questions, its choice.
          assert.equal(s.metodo, r.metodo);
          assert.deepEqual(s.simboli, domande[r.metodo]);
          assert.deepEqual(s.scelte, r.metodo === 'potenza' ? ['contro-E1', 'contro-E2'] : ['contro-I1', 'contro-I2', 'contro-I3']);
          // The same circuit as Thévenin's for the seed.
          assert.equal(s.valori, 'E1 = 45 V, E2 = 21 V, R1 = 5,5 \u03A9, R2 = 6 \u03A9, R3 = 28 \u03A9');
          assert.equal(s.lezione, '');
        }
        const simboli = domande[r.metodo];
        for (const x of simboli) await b.imposta('risposta-' + x, r.caselle[x] || '');
        await premi(b, 'controlla');
        const s = await leggiMetodo(b);
        const guardate = r.casella === '*' ? Object.keys(r.caselle) : [r.casella];
        for (const x of guardate) {
          assert.equal(s.esiti[x].esito, r.verdetto, x + ': ' + s.esiti[x].testo);
          assert.equal(s.esiti[x].sbaglio, r.sbaglio, x + ': ' + s.esiti[x].testo);
          assert.equal(s.esiti[x].messaggio === '', r.sbaglio === '');
        }
        if (r.casella === '*') assert.equal(s.punteggio, simboli.length + ' su ' + simboli.length);
        // After the check, the lesson at the same circuit: in the single
        // file its sibling.
        assert.equal(s.lezione, 'ambivolta-metodi.html?valori=45:21:5,5:6:28');
      });
    }
    await t.test('the choice of method: the same circuit in another method, and the address follows', async () => {
      await b.vai(base + '?seme=6&metodo=sovrapposizione');
      await b.valuta(() => {
        const m = document.getElementById('metodo');
        m.value = 'norton';
        m.dispatchEvent(new Event('change'));
      });
      const s = await leggiMetodo(b);
      assert.deepEqual(s.simboli, ['In', 'Rn', 'I3', 'E3', 'I1', 'I2']);
      assert.equal(new URLSearchParams(s.indirizzo).get('metodo'), 'norton');
      assert.equal(new URLSearchParams(s.indirizzo).get('seme'), '6');
      // A method that is none: Thévenin's, said as text.
      await b.vai(base + '?seme=6&metodo=%3Cb%3Ex');
      const x = await leggiMetodo(b);
      assert.deepEqual(x.simboli, SIMBOLI);
      assert.equal(await b.valuta(() => document.getElementById('errore-seme').textContent.includes('"<b>x"')), true);
      assert.equal(await b.valuta(() => document.querySelector('#errore-seme b')), null);
    });
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

test('a student works an exercise, the folder over http', async (t) => {
  const server = await servi(sito);
  const base = server.url + 'esercizio.html';
  const b = await apri(base + '?seme=2027', { larghezza: 1000, altezza: 800 });
  try {
    await t.test('the exercise of a seed is the test maker\'s Fila A for it', async () => {
      const s = await leggi(b);
      assert.equal(s.seme, '2027');
      const v = await apri(server.url + 'verifica.html?file=1&seme=2027', { larghezza: 1000, altezza: 800 });
      let fila;
      try {
        fila = await v.valuta(() => [...document.querySelectorAll('#valori tbody input')].map((i) => i.value));
      } finally {
        await v.chiudi();
      }
      assert.deepEqual(INGRESSI.map((n) => s.caselle[n]), fila);
      // The four display boxes empty, the five values written out too.
      assert.deepEqual(['TxE3', 'TxI1', 'TxI2', 'TxI3'].map((n) => s.caselle[n]), ['', '', '', '']);
      assert.equal(s.valori, 'E1 = ' + fila[0] + ' V, E2 = ' + fila[1] + ' V, R1 = ' + fila[2] + ' \u03A9, R2 = ' +
          fila[3] + ' \u03A9, R3 = ' + fila[4] + ' \u03A9');
    });

    await t.test('?seme= gives the same exercise again, "Nuovo esercizio" another, and the address follows', async () => {
      const prima = await leggi(b);
      await premi(b, 'nuovo');
      const nuovo = await leggi(b);
      assert.match(nuovo.seme, /^\d+$/);
      assert.notEqual(nuovo.seme, '2027');
      assert.equal(new URLSearchParams(nuovo.indirizzo).get('seme'), nuovo.seme);
      assert.notDeepEqual(nuovo.caselle, prima.caselle);
      // The answers and verdicts of the last exercise go with it.
      await b.vai(base + '?seme=' + nuovo.seme + '&lingua=it');
      const ancora = await leggi(b);
      assert.deepEqual(ancora.caselle, nuovo.caselle);
      assert.equal(new URLSearchParams(ancora.indirizzo).get('lingua'), 'it');
      await b.vai(base + '?seme=2027');
      assert.deepEqual((await leggi(b)).caselle, prima.caselle);
      // Without a seed one is drawn, shown and put in the address.
      await b.vai(base);
      const senza = await leggi(b);
      assert.match(senza.seme, /^\d+$/);
      assert.equal(new URLSearchParams(senza.indirizzo).get('seme'), senza.seme);
    });

    await t.test('the score is read out, the focus on the first wrong box, a new exercise clears it all', async () => {
      await b.vai(base + '?seme=6');
      const s = await rispondi(b, { Ie: '2,09', Ve: '33.52', Re: '11,5', I3: 'x', E3: '30,41', I1: '2,65', I2: '-1,57' },
        ['I2']);
      assert.equal(s.punteggio, '5 su 7');
      assert.equal(s.vivo, 'polite');
      assert.equal(s.fuoco, 'risposta-Re');
      assert.equal(s.versi, 'Giusto.');
      const r = await rispondi(b, { Ie: '2,09' }, ['I1']);
      assert.equal(r.fuoco, 'contro-I1');
      assert.equal(r.versi, 'Sbagliato: contro la freccia scorre I2.');
      await premi(b, 'nuovo');
      const n = await leggi(b);
      assert.equal(n.punteggio, '');
      assert.equal(n.versi, '');
      assert.deepEqual(await b.valuta((simboli) => simboli.map((x) => document.getElementById('risposta-' + x).value)
        .concat(['I1', 'I2', 'I3'].map((x) => document.getElementById('contro-' + x).checked)), SIMBOLI),
      ['', '', '', '', '', '', '', false, false, false]);
    });

    await t.test('after the check, a link opens the lesson at the exercise\'s circuit', async () => {
      await b.vai(base + '?seme=6');
      assert.equal(await b.visibile('lezione'), false);
      const s = await rispondi(b, { Ie: '2,09' });
      assert.equal(await b.visibile('lezione'), true);
      await b.valuta(() => { window.vecchia = true; });
      await premi(b, 'link-lezione');
      let lezione = null;
      for (let i = 0; i < 100 && !lezione; ++i) {
        await new Promise((fatto) => setTimeout(fatto, 100));
        lezione = await b.valuta((ingressi) => (!window.vecchia && window.ambivolta && window.ambivolta.lezione
          ? ingressi.map((n) => document.getElementById(n).value) : null), INGRESSI).catch(() => null);
      }
      assert.deepEqual(lezione, INGRESSI.map((n) => s.caselle[n]), 'the lesson did not open at the circuit');
      await b.vai(base + '?seme=6');
    });

    await t.test('the sign button turns the sign of a box, for keyboards without a minus', async () => {
      await b.vai(base + '?seme=6');
      await b.imposta('risposta-I2', ' 1,57');
      await premi(b, 'segno-I2');
      assert.deepEqual([await b.valore('risposta-I2'), await b.fuoco()], ['-1,57', 'risposta-I2']);
      await premi(b, 'segno-I2');
      assert.equal(await b.valore('risposta-I2'), '1,57');
      await b.imposta('risposta-Ie', '+2');
      await premi(b, 'segno-Ie');
      assert.equal(await b.valore('risposta-Ie'), '-2');
      await b.imposta('risposta-Ie', '');
      await premi(b, 'segno-I2');
      await premi(b, 'controlla');
      assert.equal((await leggi(b)).esiti.I2.esito, 'giusta');
      assert.equal(await b.nomeAccessibile('segno-I2', 'Cambia il segno di I2'), 'Cambia il segno di I2');
    });

    await t.test('keyboard only: typed with the comma, Tab to the next box, Enter checks', async () => {
      await b.vai(base + '?seme=6');
      await b.metti('risposta-Ie');
      for (const c of '2,09') await b.digita(c);
      await b.premi('Tab');
      assert.equal(await b.fuoco(), 'risposta-Ve');
      for (const c of '56.48') await b.digita(c);
      await b.premi('Enter');
      const s = await leggi(b);
      assert.equal(s.esiti.Ie.esito, 'giusta');
      assert.equal(s.esiti.Ve.sbaglio, 've-segno');
      assert.equal(s.fuoco, 'risposta-Ve');
      assert.equal(s.punteggio, '1 su 7');
      // Space on the ticked box, Tab along to Controlla, Space presses it.
      await b.metti('contro-I2');
      await b.premi('Space');
      await b.metti('controlla');
      await b.premi('Space');
      assert.equal((await leggi(b)).versi, 'Giusto.');
    });
    assert.deepEqual(await b.errori(), []);
    assert.deepEqual(await b.richieste(), []);
  } finally {
    await b.chiudi();
    await server.chiudi();
  }
});

const OSTILE = '<img src=x onerror="window.preso=1">';

test('a hostile seed in the address is shown as text, and nothing runs', async () => {
  const b = await apri(fileUrl(pagina) + '?seme=' + encodeURIComponent(OSTILE), { larghezza: 1000, altezza: 800 });
  try {
    const s = await leggi(b);
    assert.equal(s.seme, OSTILE);
    assert.ok(s.errore.includes('"' + OSTILE + '"'), s.errore);
    assert.equal(s.controlla, false);
    assert.deepEqual(s.caselle, {});
    assert.deepEqual(await b.valuta(() => [window.preso === undefined, document.querySelectorAll('img').length]), [true, 0]);
    // "Nuovo esercizio" gives a circuit again.
    await premi(b, 'nuovo');
    const n = await leggi(b);
    assert.match(n.seme, /^\d+$/);
    assert.equal(n.errore, '');
    assert.equal(n.controlla, true);
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

// The page upright on a phone, before and after checking: no sideways
// scroll, every control a finger takes at least 24 x 24 CSS pixels, the
// answer boxes asking for the number keyboard.
test('on a phone held upright', { skip: nonPuo('touch') }, async () => {
  const b = await apri(fileUrl(pagina) + '?seme=6', { larghezza: 390, altezza: 844, touch: true });
  const misura = () => b.valuta(() => ({
    scorre: document.documentElement.scrollWidth > document.documentElement.clientWidth,
    piccoli: [...document.querySelectorAll('input, button, .spunte label')].map((el) => {
      const r = el.getBoundingClientRect();
      return [el.id || el.textContent.trim(), r.width, r.height];
    }).filter(([, w, h]) => w < 24 || h < 24),
    tastiera: [...document.querySelectorAll('.campo input')].map((i) => i.inputMode),
    svg: document.querySelector('#schema svg').getBoundingClientRect().width,
  }));
  try {
    const prima = await misura();
    assert.equal(prima.scorre, false);
    assert.deepEqual(prima.piccoli, []);
    assert.deepEqual(prima.tastiera, Array(7).fill('decimal'));
    assert.ok(prima.svg <= 390 && prima.svg > 300, String(prima.svg));
    await b.schermata(path.join(uscita, 'esercizio-telefono' + suffisso + '.png'));
    // A tap on a box, and on its sign's button.
    await b.valuta(() => document.getElementById('risposta-Re').scrollIntoView({ block: 'center' }));
    await b.tocca('risposta-Re');
    assert.equal(await b.fuoco(), 'risposta-Re');
    await b.imposta('risposta-Re', '2,87');
    await b.tocca('segno-Re');
    assert.deepEqual([await b.valore('risposta-Re'), await b.fuoco()], ['-2,87', 'risposta-Re']);
    await rispondi(b, { Ie: '2,09', Ve: '56,48', Re: '11,5', I3: '0,85', E3: '33,52', I1: '2,65', I2: 'uno' }, ['I2']);
    const dopo = await misura();
    assert.equal(dopo.scorre, false);
    assert.deepEqual(dopo.piccoli, []);
    // The verdicts as a student scrolls to them: the README's picture.
    await b.valuta(() => document.getElementById('schema').scrollIntoView({ block: 'start' }));
    await b.schermata(path.join(uscita, 'esercizio-controllato' + suffisso + '.png'));
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

// axe-core on a copy of the single file without its policy, as a browser
// extension runs it.
const copiaAxe = senzaPolitica(pagina);
// A scratch folder for the single file alone.
const cartella = cartellaProvvisoria('esercizio');
const ERRORI = { Ie: '-2,09', Ve: '56,5', Re: '11,5', I3: 'tre', E3: '33,52', I1: '2,65', I2: '' };
const stati = [
  ['before checking', {}, null],
  ['after checking, with mistakes', {}, ERRORI],
  ['under an English browser, after checking', { lingua: 'en-US' }, ERRORI],
  ['on a phone, after checking', { larghezza: 390, altezza: 844, touch: true }, ERRORI],
];
for (const [nome, opzioni, risposte] of stati) {
  test('axe ' + nome, { skip: opzioni.touch && nonPuo('touch') }, async () => {
    const b = await apri(fileUrl(copiaAxe) + '?seme=6', { larghezza: 1000, altezza: 800, ...opzioni });
    try {
      if (risposte) await rispondi(b, risposte, ['I1']);
      const esito = await audita(b);
      assert.deepEqual(esito.violations.map((v) => v.id + ': ' + v.help + ' ' +
        v.nodes.map((n) => n.target.join(' ')).join(', ')), []);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// Every language of translations/: each fixed text of the page, each
// question and the verdicts' texts as its catalogue has them (context
// Esercizio), the typical mistakes' messages too, and the separator the
// browser's.
const { leggiCatalogo } = require(path.join(__dirname, '..', '..', 'window', 'web', 'catalogo.js'));
const T = require(path.join(__dirname, '..', '..', 'esercizio', 'web', 'testi.js'));
const cataloghi = fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort()
  .map((f) => ({ codice: f.slice('ambivolta_'.length, -'.ts'.length), ...leggiCatalogo(fs.readFileSync(path.join(traduzioni, f), 'utf8'), f) }));
const BROWSER = { en: 'en-US', de: 'de-DE' };

// The page's fixed texts and questions, by id (and attribute).
const testiFissi = (b) => b.valuta((chiavi) => Object.fromEntries(chiavi.map((k) => {
  const [id, nome] = k.split(' ');
  const el = document.getElementById(id);
  return [k, nome ? el.getAttribute(nome) : el.textContent];
})), [...Object.keys(T.fissi).filter((k) => k !== 'senza-script'), ...T.domande.map(([s]) => 'domanda-' + s)]);
const italiani = { ...T.fissi, ...Object.fromEntries(T.domande.map(([s, , d]) => ['domanda-' + s, d])) };

test('every language of the catalogues: the texts and the messages', async (t) => {
  // The Italian messages of the typical mistakes, as the Italian page shows them.
  const it = await apri(fileUrl(pagina) + '?seme=6', { larghezza: 1000, altezza: 800 });
  let messaggi;
  const risposte = { Ie: '-2,09', Ve: '56,48', Re: '11,5', I3: '1,2', E3: '33,52', I1: '8,18', I2: '0,54' };
  try {
    const s = await rispondi(it, risposte);
    messaggi = Object.fromEntries(SIMBOLI.map((x) => [x, s.esiti[x].messaggio.replace(/^Errore tipico: /, '')]));
  } finally {
    await it.chiudi();
  }
  for (const c of cataloghi) {
    await t.test(c.codice, async () => {
      const tr = (testo) => c.contesti.Esercizio[testo] || assert.fail(c.codice + ' lacks "' + testo + '"');
      const b = await apri(fileUrl(pagina) + '?seme=6', { larghezza: 1000, altezza: 1400, lingua: BROWSER[c.codice] || c.codice });
      try {
        const fissi = await testiFissi(b);
        for (const [k, v] of Object.entries(fissi)) assert.equal(v, tr(italiani[k]), k);
        const s = await rispondi(b, risposte, ['I1']);
        const prefisso = tr(T.composti.sbaglio).replace('%1', '');
        for (const x of SIMBOLI) {
          assert.equal(s.esiti[x].messaggio, prefisso + tr(messaggi[x]), x);
          assert.ok(s.esiti[x].testo.startsWith(tr(T.composti.sbagliata)), x);
        }
        assert.equal(s.punteggio, tr(T.composti.punteggio).replace('%1', '0').replace('%2', '7'));
        assert.equal(s.versi, tr(T.composti.controAlcune).replace('%1', 'I2'));
        // The separator follows the browser's language.
        const sep = await b.valuta(() => new Intl.NumberFormat(navigator.languages[0]).formatToParts(1.5)
          .find((p) => p.type === 'decimal').value);
        assert.equal(s.esiti.Re.svolgimento, 'Re = (R1 * R2) / (R1 + R2) = (5' + sep + '5 * 6) / (5' + sep + '5 + 6) = 2' +
          sep + '87 \u03A9');
        if (c.codice === 'en') await b.schermata(path.join(uscita, 'esercizio-en' + suffisso + '.png'));
        assert.deepEqual(await b.errori(), []);
      } finally {
        await b.chiudi();
      }
    });
  }
});

test('the security policy of the window\'s pages, and offline', async () => {
  const unico = fs.readFileSync(pagina, 'utf8');
  const cartellaHtml = fs.readFileSync(path.join(sito, 'esercizio.html'), 'utf8');
  for (const html of [unico, cartellaHtml]) {
    const m = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/.exec(html);
    assert.ok(m, 'no policy');
    const d = Object.fromEntries(m[1].split(';').map((p) => p.trim().split(/\s+/)).map(([k, ...v]) => [k, v]));
    assert.deepEqual(d['default-src'], ["'none'"]);
    assert.ok(!d['script-src'].includes("'unsafe-inline'") && !d['script-src'].includes("'unsafe-eval'"));
    assert.ok(!d['connect-src'] || d['connect-src'].every((s) => s === "'self'"), m[1]);
  }
  // The single file alone in a folder, the network cut: it works.
  const solo = path.join(cartella, 'solo');
  fs.mkdirSync(solo);
  fs.copyFileSync(pagina, path.join(solo, 'ambivolta-esercizio.html'));
  const b = await apri(fileUrl(path.join(solo, 'ambivolta-esercizio.html')) + '?seme=6',
    { larghezza: 1000, altezza: 800, isolata: true });
  try {
    const s = await rispondi(b, { Ie: '2,09', Re: '11,5' });
    assert.equal(s.punteggio, '1 su 7');
    assert.equal(s.esiti.Re.sbaglio, 're-serie');
    await b.schermata(path.join(uscita, 'esercizio' + suffisso + '.png'));
    assert.deepEqual(await b.errori(), []);
    // Beyond the page itself under the other seeds' addresses, nothing.
    assert.deepEqual((await b.richieste()).filter((u) => !u.startsWith(base + '?seme=')), []);
  } finally {
    await b.chiudi();
  }
});

// The folder as the installed app keeps it: visited once over http, it
// opens and checks again with the server gone, from the window's service
// worker. Chromium's own context does what this needs.
test('the folder offline after one visit, through the service worker', {
  skip: motore().nome !== 'chromium' && 'the service worker is tested in Chromium',
}, async () => {
  const { chromium } = require('playwright-core');
  const copia = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-sito-'));
  fs.cpSync(sito, copia, { recursive: true });
  const server = await servi(copia);
  const browser = await chromium.launch({ executablePath: motore().eseguibile() });
  try {
    const context = await browser.newContext({ locale: 'it-IT' });
    const page = await context.newPage();
    const errori = [];
    page.on('pageerror', (e) => errori.push(e.message));
    await page.goto(server.url + 'esercizio.html?seme=6');
    await page.waitForFunction(() => window.ambivolta !== undefined && navigator.serviceWorker.controller !== null,
      null, { timeout: 10000 });
    const nel = await page.evaluate(async () => {
      const [nome] = await caches.keys();
      return (await (await caches.open(nome)).keys()).map((r) => new URL(r.url).pathname.slice(1));
    });
    for (const f of ['esercizio.html', 'esercizio.js', 'testi.js', 'esercizio-modulo.js', 'esercizio-modulo.wasm',
      'esercizio.css', 'lingua.js', 'index.html']) assert.ok(nel.includes(f) || (f === 'index.html' && nel.includes('')), f);
    await server.chiudi();
    await context.setOffline(true);
    await page.goto(server.url + 'esercizio.html?seme=7');
    await page.waitForFunction(() => window.ambivolta !== undefined, null, { timeout: 10000 });
    await page.fill('#risposta-Re', '1,29');
    await page.click('#controlla');
    assert.equal(await page.textContent('#punteggio'), '1 su 7');
    assert.deepEqual(errori, []);
  } finally {
    await browser.close();
    fs.rmSync(copia, { recursive: true, force: true });
  }
});

// "Controlla" pressed while the module is still loading (held back here
// until it is pressed) counts once it has loaded, and the form goes
// nowhere.
test('checked before the module has loaded', {
  skip: motore().nome !== 'chromium' && 'Chromium holds a file back through its own driver',
}, () => conModuloTrattenuto(sito, 'esercizio.html?seme=6', 'esercizio-modulo.js', async (page, errori, rilascia) => {
  await page.fill('#risposta-Re', '11,5');
  await page.press('#risposta-Re', 'Enter');
  assert.equal(await page.evaluate(() => window.ambivolta === undefined), true);
  rilascia();
  await page.waitForFunction(() => window.ambivolta !== undefined, null, { timeout: 30000 });
  assert.equal(await page.textContent('#punteggio'), '0 su 7');
  assert.equal(await page.getAttribute('#esito-Re', 'data-sbaglio'), 're-serie');
  assert.equal(new URL(page.url()).search, '?seme=6');
  assert.deepEqual(errori, []);
}));
