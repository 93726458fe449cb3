// The lesson page as a teacher uses it, in the engine of the run
// (motori.js), in both forms (the single file opened from a file, the
// folder over http): an edit of any kind (typed, a step button, an arrow
// key) updates every section at once, each as the page opened afresh at
// that circuit shows it, and the address follows; ?valori= opens any
// circuit and a hostile address is shown as text only; the keyboard
// alone; the phone upright, where the sections stack; axe-core in
// Italian, English, German and on the phone; each language's separator in
// every number of every section, drawings and plots included; every
// drawing named; the handout on paper (Chromium's PDF, read back with
// pdftotext); the security policy and the single file offline; edits
// made while the module loads.
// Screenshots of the desktop and the phone stay in OUT_DIR.
// node metodi.test.js PAGE_HTML SITE_FOLDER TRANSLATIONS OUT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const {
  apri, servi, richiedi, fileUrl, nonPuo, premi, cartellaProvvisoria, senzaPolitica, audita, conModuloTrattenuto,
} = require('./banco');
const { motore } = require('./motori');

const [pagina, sito, traduzioni, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node metodi.test.js PAGE_HTML SITE_FOLDER TRANSLATIONS OUT_DIR');
  process.exit(2);
}
richiedi(pagina, sito);
fs.mkdirSync(uscita, { recursive: true });
const suffisso = motore().nome === 'chromium' ? '' : '-' + motore().nome;
const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];

// What the page shows: the five boxes, the address's message, each
// section's text by its id (its drawings' texts included), the drawings'
// names, the address.
const leggi = (b) => b.valuta((ingressi) => ({
  caselle: ingressi.map((n) => document.getElementById(n).value),
  errore: document.getElementById('errore-valori').textContent,
  sezioni: Object.fromEntries([...document.querySelectorAll('#sezioni > section')].map((s) => [s.id, s.textContent])),
  disegni: [...document.querySelectorAll('#sezioni figure > svg')].map((s) => (s.getAttribute('role') === 'img' ? s.getAttribute('aria-label') : '')),
  indirizzo: new URLSearchParams(location.search).get('valori'),
}), INGRESSI);

// The box's whole text replaced from the keyboard: the box focused, all of
// it selected, the new text typed a key at a time.
async function scrivi(b, box, testo) {
  await b.metti(box);
  await b.premi('Control+A');
  for (const c of testo) await b.digita(c);
}

// Each edit, from the start values, and the circuit it leaves, as the
// address writes it.
const MODIFICHE = [
  ['R3 typed', (b) => scrivi(b, 'TxR3', '10'), '100:100:2:2:10'],
  ['E2 typed with the comma', (b) => scrivi(b, 'TxE2', '12,5'), '100:12,5:2:2:20'],
  ['the "+" of E1', (b) => premi(b, 'BtE1p'), '100,1:100:2:2:20'],
  ['the "-" of R2', (b) => premi(b, 'BtR2m'), '100:100:2:1,9:20'],
  ['the up arrow in R1', async (b) => { await b.metti('TxR1'); await b.premi('ArrowUp'); }, '100:100:2,1:2:20'],
  ['the down arrow in R3, twice', async (b) => {
    await b.metti('TxR3');
    await b.premi('ArrowDown');
    await b.premi('ArrowDown');
  }, '100:100:2:2:19,8'],
];

async function ogniModifica(t, base) {
  const b = await apri(base, { larghezza: 1280, altezza: 900 });
  try {
    const inizio = await leggi(b);
    assert.deepEqual(inizio.caselle, ['100', '100', '2', '2', '20']);
    assert.equal(inizio.indirizzo, '100:100:2:2:20');
    assert.ok(Object.keys(inizio.sezioni).length > 0, 'no section');
    // The window's start results in the Thévenin steps.
    assert.match(inizio.sezioni['sezione-thevenin'], /E3 = .* = 95,24 V/);
    for (const [nome, modifica, valori] of MODIFICHE) {
      await t.test(nome, async () => {
        await b.vai(base + '?valori=100:100:2:2:20');
        await modifica(b);
        const dopo = await leggi(b);
        assert.equal(dopo.indirizzo, valori);
        // Every section changed, each as the page opened afresh at the
        // new circuit shows it.
        for (const [id, testo] of Object.entries(dopo.sezioni)) assert.notEqual(testo, inizio.sezioni[id], id);
        await b.vai(base + '?valori=' + valori);
        const fresca = await leggi(b);
        assert.deepEqual(dopo.sezioni, fresca.sezioni);
        assert.deepEqual(Object.keys(dopo.sezioni), Object.keys(inizio.sezioni));
      });
    }
    assert.deepEqual(await b.errori(), []);
    // Beyond the page itself under the other circuits' addresses, nothing.
    assert.deepEqual((await b.richieste()).filter((u) => !u.startsWith(base + '?valori=')), []);
  } finally {
    await b.chiudi();
  }
}

test('every edit updates every section, the single file', (t) => ogniModifica(t, fileUrl(pagina)));

test('every edit updates every section, the folder over http', async (t) => {
  const server = await servi(sito);
  try {
    await ogniModifica(t, server.url + 'metodi.html');
  } finally {
    await server.chiudi();
  }
});

const OSTILE = '<img src=x onerror="window.preso=1">';

test('?valori= opens any circuit; a text that is no circuit is shown as text, with the start values', async (t) => {
  const base = fileUrl(pagina);
  const b = await apri(base + '?valori=24:12:2:4,5:10&lingua=it', { larghezza: 1280, altezza: 900 });
  try {
    await t.test('the circuit of the address', async () => {
      const s = await leggi(b);
      assert.deepEqual(s.caselle, ['24', '12', '2', '4,5', '10']);
      assert.equal(s.errore, '');
      // The window's results for it, E2 absorbing (I2 < 0).
      assert.match(s.sezioni['sezione-thevenin'], /E3 = .* = 17,84 V/);
      assert.match(s.sezioni['sezione-thevenin'], /I2 = .* = -1,3 A/);
      // The language stays in the address.
      assert.equal(await b.valuta(() => new URLSearchParams(location.search).get('lingua')), 'it');
      await b.schermata(path.join(uscita, 'metodi' + suffisso + '.png'));
    });
    for (const [nome, testo] of [['a hostile text', OSTILE], ['four values', '1:2:3:4'], ['a word', 'cento'],
      ['a resistance below the window\'s floor', '24:12:0:4,5:10'], ['more than hundredths', '24:12:2:4,555:10']]) {
      await t.test(nome, async () => {
        await b.vai(base + '?valori=' + encodeURIComponent(testo));
        const s = await leggi(b);
        assert.ok(s.errore.includes('"' + testo + '"'), s.errore);
        // The lesson's own words: its circuit, never a test's variant.
        assert.doesNotMatch(s.errore, /\bfila\b/i, s.errore);
        assert.deepEqual(s.caselle, ['100', '100', '2', '2', '20']);
        assert.match(s.sezioni['sezione-thevenin'], /E3 = .* = 95,24 V/);
        assert.deepEqual(await b.valuta(() => [window.preso === undefined, document.querySelectorAll('img').length]),
          [true, 0]);
      });
    }
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

test('keyboard only: Tab through the five values and their step buttons', async () => {
  const b = await apri(fileUrl(pagina), { larghezza: 1280, altezza: 900 });
  try {
    await b.metti('BtE1m');
    const ordine = ['BtE1m'];
    for (let i = 0; i < 15; ++i) {
      await b.premi('Tab');
      ordine.push(await b.fuoco());
    }
    assert.deepEqual(ordine, ['E1', 'E2', 'R1', 'R2', 'R3'].flatMap((s) => ['Bt' + s + 'm', 'Tx' + s, 'Bt' + s + 'p'])
      .concat(['stampa']));
    await b.metti('BtR3p');
    await b.premi('Space');
    await b.premi('Enter');
    assert.equal(await b.valore('TxR3'), '20,2');
    assert.equal(await b.nomeAccessibile('BtR3p', '+ R3, aumenta di 0,1'), '+ R3, aumenta di 0,1');
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

// The page upright on a phone: no sideways scroll, the sections one under
// the other at the column's width, every control a finger takes at least
// 44 px high and 24 px wide, the boxes asking for the number keyboard.
test('on a phone held upright the sections stack', { skip: nonPuo('touch') }, async () => {
  const b = await apri(fileUrl(pagina) + '?valori=24:12:2:4,5:10', { larghezza: 390, altezza: 844, touch: true });
  try {
    const m = await b.valuta(() => ({
      scorre: document.documentElement.scrollWidth > document.documentElement.clientWidth,
      sezioni: [...document.querySelectorAll('#sezioni > section')].map((s) => {
        const r = s.getBoundingClientRect();
        return { x: r.x, y: r.y, larghezza: r.width, basso: r.bottom };
      }),
      larghi: [...document.querySelectorAll('#sezioni figure > svg')].map((s) => s.getBoundingClientRect().right)
        .filter((r) => r > document.documentElement.clientWidth),
      piccoli: [...document.querySelectorAll('input, button')].map((el) => {
        const r = el.getBoundingClientRect();
        return [el.id, r.width, r.height];
      }).filter(([, w, h]) => w < 24 || h < 44),
      tastiera: [...document.querySelectorAll('.campo input')].map((i) => i.inputMode),
    }));
    assert.equal(m.scorre, false);
    assert.deepEqual(m.larghi, []);
    assert.deepEqual(m.piccoli, []);
    assert.deepEqual(m.tastiera, Array(5).fill('decimal'));
    for (let i = 0; i < m.sezioni.length; ++i) {
      const s = m.sezioni[i];
      assert.ok(Math.abs(s.x - m.sezioni[0].x) < 1 && s.larghezza > 300, JSON.stringify(s));
      if (i > 0) assert.ok(s.y >= m.sezioni[i - 1].basso, 'section ' + i + ' beside the one before');
    }
    await b.schermata(path.join(uscita, 'metodi-telefono' + suffisso + '.png'));
    // A tap on a step button, and the sections follow.
    await b.valuta(() => document.getElementById('BtR3p').scrollIntoView({ block: 'center' }));
    await b.tocca('BtR3p');
    assert.equal(await b.valore('TxR3'), '10,1');
    assert.equal((await leggi(b)).indirizzo, '24:12:2:4,5:10,1');
    assert.deepEqual(await b.errori(), []);
  } finally {
    await b.chiudi();
  }
});

// axe-core on a copy of the single file without its policy, as a browser
// extension runs it.
const copiaAxe = senzaPolitica(pagina);
// A scratch folder for the printed handout and the single file alone.
const cartella = cartellaProvvisoria('metodi');
const stati = [
  ['at the start values', '', {}],
  ['with E2 absorbing', '?valori=24:12:2:4,5:10', {}],
  ['with the address\'s message', '?valori=' + encodeURIComponent(OSTILE), {}],
  ['under an English browser', '', { lingua: 'en-US' }],
  ['under a German browser', '?valori=24:12:2:4,5:10', { lingua: 'de-DE' }],
  ['on a phone', '', { larghezza: 390, altezza: 844, touch: true }],
];
for (const [nome, query, opzioni] of stati) {
  test('axe ' + nome, { skip: opzioni.touch && nonPuo('touch') }, async () => {
    const b = await apri(fileUrl(copiaAxe) + query, { larghezza: 1280, altezza: 900, ...opzioni });
    try {
      const esito = await audita(b);
      assert.deepEqual(esito.violations.map((v) => v.id + ': ' + v.help + ' ' +
        v.nodes.map((n) => n.target.join(' ')).join(', ')), []);
      // The step buttons' names begin with the "+" or "-" they show.
      assert.deepEqual(esito.incomplete.filter((r) => r.id === 'label-content-name-mismatch')
        .flatMap((r) => r.nodes.map((n) => n.target.join(' '))), []);
      // Every drawing and plot named for a screen reader.
      const s = await leggi(b);
      assert.ok(s.disegni.length > 0 && s.disegni.every((n) => n.length > 10), JSON.stringify(s.disegni));
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// Each language with its browser's separator, in every number the page
// shows: the boxes, the worked lines, the drawings' and plots' texts and
// names, the step buttons' names; the page's fixed texts and the sections'
// titles as the catalogues (contexts Lezione and Metodi) have them.
const LINGUE = [['it-IT', ',', 'it'], ['en-US', '.', 'en'], ['de-DE', ',', 'de']];
const { leggiCatalogo } = require(path.join(__dirname, '..', '..', 'window', 'web', 'catalogo.js'));
const T = require(path.join(__dirname, '..', '..', 'lezione', 'web', 'testi.js'));
const catalogo = (codice, contesto = T.contesto) => (codice === 'it' ? {} : leggiCatalogo(fs.readFileSync(
  path.join(traduzioni, 'ambivolta_' + codice + '.ts'), 'utf8'), codice).contesti[contesto]);
const titoli = (b) => b.valuta(() => [...document.querySelectorAll('#sezioni h2')].map((h) => h.textContent));
for (const [lingua, separatore, codice] of LINGUE) {
  test('under a browser in ' + lingua + ' the page speaks its language and every number has its separator, "' +
    separatore + '"', async () => {
    const b = await apri(fileUrl(pagina) + '?valori=24:12:2:4,5:10', { larghezza: 1280, altezza: 900, lingua });
    // Besides, a small circuit, whose plots' ticks have decimals.
    const piccolo = fileUrl(pagina) + '?valori=1:0,5:2:2:1';
    try {
      const s = await leggi(b);
      assert.equal(await b.valuta(() => document.documentElement.lang), codice);
      const tr = catalogo(codice);
      const fissi = await b.valuta((chiavi) => chiavi.map((k) => {
        const [id, nome] = k.split(' ');
        const el = document.getElementById(id);
        return nome ? el.getAttribute(nome) : el.textContent;
      }), Object.keys(T.fissi).filter((k) => k !== 'senza-script'));
      assert.deepEqual(fissi, Object.entries(T.fissi).filter(([k]) => k !== 'senza-script')
        .map(([, t]) => (codice === 'it' ? t : tr[t] || assert.fail(codice + ' lacks "' + t + '"'))));
      assert.deepEqual(s.caselle, ['24', '12', '2', '4' + separatore + '5', '10']);
      const altro = separatore === ',' ? '.' : ',';
      const sbagliato = new RegExp('\\d\\' + altro + '\\d');
      const giusto = new RegExp('\\d\\' + separatore + '\\d');
      for (const [id, testo] of Object.entries(s.sezioni)) {
        assert.doesNotMatch(testo, sbagliato, id);
        assert.match(testo, giusto, id);
      }
      for (const n of s.disegni) assert.doesNotMatch(n, sbagliato, n);
      // The sections' titles as the lesson's catalogue (context Metodi)
      // has the Italian ones.
      const nellaLingua = await titoli(b);
      await b.vai(piccolo + '&lingua=it');
      const italiani = await titoli(b);
      const metodi = catalogo(codice, 'Metodi');
      assert.equal(italiani.length, 7);
      assert.deepEqual(nellaLingua, italiani.map((t) => (codice === 'it' ? t : metodi[t] || assert.fail(codice + ' lacks "' + t + '"'))));
      // The address's message in the language, its number with the
      // separator.
      await b.vai(piccolo.replace('1:0,5:2:2:1', '24:12:0:4,5:10'));
      const errore = (await leggi(b)).errore;
      assert.ok(errore.includes(' 0' + separatore + '1 \u03A9'), errore);
      if (codice !== 'it') assert.doesNotMatch(errore, /resistenza|deve|indirizzo/, errore);
      await b.vai(piccolo);
      const p = await leggi(b);
      const tacche = await b.valuta(() => [...document.querySelectorAll('#sezioni figure > svg text')].map((t) => t.textContent)
        .filter((t) => /^-?[\d.,]+$/.test(t)));
      assert.ok(tacche.some((t) => giusto.test(t)), 'no tick with decimals: ' + tacche.join(' '));
      for (const testo of [...Object.values(p.sezioni), ...p.disegni, ...tacche]) assert.doesNotMatch(testo, sbagliato, testo);
      const nome = await b.valuta(() => document.getElementById('BtE1p').textContent);
      assert.ok(nome.includes(' 0' + separatore + '1'), nome);
      if (codice === 'en') await b.schermata(path.join(uscita, 'metodi-en' + suffisso + '.png'));
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}

// The handout: the page printed by its print style sheet, read back from
// Chromium's PDF: the circuit's values written out, every section's
// title and worked lines, no control.
test('printed, the page is the handout', {
  skip: motore().nome !== 'chromium' && 'Chromium prints a page to PDF through its own driver',
}, async () => {
  const b = await apri(fileUrl(pagina) + '?valori=24:12:2:4,5:10', { larghezza: 1280, altezza: 900 });
  try {
    const pdf = path.join(cartella, 'dispensa.pdf');
    fs.writeFileSync(pdf, await b.page.pdf({ format: 'A4', printBackground: true }));
    const testo = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
    assert.match(testo, /E1 = 24 V, E2 = 12 V, R1 = 2 Ω, R2 = 4,5 Ω, R3 = 10 Ω/);
    const righe = await b.valuta(() => [...document.querySelectorAll('#sezioni h2, #sezioni .riga')].map((e) => e.textContent));
    const pulito = (t) => t.replace(/\s+/g, ' ');
    for (const r of righe) assert.ok(pulito(testo).includes(pulito(r)), r);
    assert.doesNotMatch(testo, /Stampa la dispensa/);
  } finally {
    await b.chiudi();
  }
});

test('the security policy of the window\'s pages, and the single file offline', async () => {
  for (const html of [fs.readFileSync(pagina, 'utf8'), fs.readFileSync(path.join(sito, 'metodi.html'), 'utf8')]) {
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
  fs.copyFileSync(pagina, path.join(solo, 'ambivolta-metodi.html'));
  const b = await apri(fileUrl(path.join(solo, 'ambivolta-metodi.html')), { larghezza: 1280, altezza: 900, isolata: true });
  try {
    await premi(b, 'BtE2m');
    assert.equal((await leggi(b)).indirizzo, '100:99,9:2:2:20');
    assert.deepEqual(await b.errori(), []);
    assert.deepEqual(await b.richieste(), []);
  } finally {
    await b.chiudi();
  }
});

// Steps pressed and a box typed into while the module is still loading
// (held back here until they are done) count once it has loaded.
test('edited before the module has loaded', {
  skip: motore().nome !== 'chromium' && 'Chromium holds a file back through its own driver',
}, () => conModuloTrattenuto(sito, 'metodi.html', 'metodi-modulo.js', async (page, errori, rilascia) => {
  await page.click('#BtR3p');
  await page.press('#TxR3', 'ArrowUp');
  await page.fill('#TxE2', '12');
  assert.equal(await page.evaluate(() => window.ambivolta === undefined), true);
  rilascia();
  await page.waitForFunction(() => window.ambivolta !== undefined, null, { timeout: 30000 });
  assert.equal(await page.inputValue('#TxR3'), '20,2');
  assert.equal(new URLSearchParams(new URL(page.url()).search).get('valori'), '100:12:2:2:20,2');
  assert.deepEqual(errori, []);
}));
