// The page against the desktop window: the same seeded sequences of clicks,
// keys, pastes and an assistive technology's edits (sequenze.js) played on
// the Qt window on the offscreen platform (sequenza_qt) and on the page in a
// browser engine, with real mouse and key events on both, under an Italian
// and an English language (the desktop's LANGUAGE and the browser's).
// After every event both show the same nine texts, the same tooltips on
// them and the same caption on Bt, in the same language; the same control
// holds the focus, and Tx shows on both or on neither. Nothing here knows what
// the texts should be: the two windows are each other's reference.
// node differenziale.test.js PAGE_HTML SEQUENZA_QT QT_SCREEN_JSON OUT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { apri, richiedi, fileUrl, salta, dove } = require('./banco');
const { motore } = require('./motori');
const { genera } = require('./sequenze');

const [pagina, giocatore, schermo, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node differenziale.test.js PAGE_HTML SEQUENZA_QT QT_SCREEN_JSON OUT_DIR');
  process.exit(2);
}
richiedi(pagina);
if (!fs.existsSync(giocatore)) salta(giocatore + ' is not built (the Qt window is off)');

// AMBIVOLTA_SEMI (seeds, comma-separated) and AMBIVOLTA_EVENTI (events in
// each sequence) override these, for exploring.
// Firefox and WebKit play shorter sequences: their drivers take several
// times as long for each event.
const SEMI = (process.env.AMBIVOLTA_SEMI || '1,2,3,4,5,6').split(',').map(Number);
const EVENTI = Number(process.env.AMBIVOLTA_EVENTI || (motore().nome === 'chromium' ? 250 : 100));
const LINGUE = [
  { lingua: 'it-IT', locale: 'it_IT.UTF-8', language: '' },
  { lingua: 'en-US', locale: 'C.UTF-8', language: 'en' },
];

// The desktop window's states, from the start and after each event.
function sulDesktop(file, conta, locale, language) {
  const env = { ...process.env, LC_ALL: locale, LANGUAGE: language, QT_SCALE_FACTOR: '1', QT_ENABLE_HIGHDPI_SCALING: '0',
    QT_QPA_PLATFORM: 'offscreen:configfile=' + schermo };
  // The replay takes a second or two; one that has not ended in a minute
  // fails, saying at which event it stopped.
  let testo;
  try {
    testo = execFileSync(giocatore, [file], { env, encoding: 'utf8', maxBuffer: 1 << 26, timeout: 60000 });
  } catch (e) {
    if (e.code !== 'ETIMEDOUT') throw e;
    const stati = String(e.stdout || '').trim().split('\n').filter(Boolean).length;
    throw new Error('the desktop replay of ' + file + ' did not end in 60 s: it stopped after ' + stati +
      ' states, at event ' + stati + ' of ' + conta);
  }
  return testo.trim().split('\n').map((r) => JSON.parse(r));
}

const stato = () => ({
  caselle: ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3']
    .map((n) => document.getElementById(n).value),
  fuoco: document.activeElement ? document.activeElement.id : '',
  // In the order of the desktop's JSON, whose keys are sorted.
  testi: [document.getElementById('Bt').textContent].concat(
    ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3']
      .map((n) => document.getElementById('suggerimento-' + n).textContent)),
  tx: !document.getElementById('Tx').hidden,
});

// The same events as a person gives them to the page.
async function gioca(b, e) {
  if (e.clic !== undefined) {
    const r = await b.riquadro(e.clic);
    await b.clicIn(r.x + Math.floor(r.width / 2) + 0.5, r.y + Math.floor(r.height / 2) + 0.5);
  } else if (e.fuoco !== undefined) {
    await b.metti(e.fuoco);
    await b.premi('End');
  } else if (e.tasto !== undefined) {
    if ([...e.tasto].length === 1) await b.digita(e.tasto);
    else await b.premi(e.tasto);
  } else if (e.incolla !== undefined) {
    await b.appunti(e.incolla);
    await b.premi('Control+V');
  } else if (e.imposta !== undefined) {
    await b.imposta(...e.imposta);
  } else {
    throw new Error('unknown event ' + JSON.stringify(e));
  }
}

// A state as text, its keys in one order at every level: Debian 13's
// WebKitWebDriver hands the page's object back with its keys reordered.
const ordina = (v) =>
  Array.isArray(v) ? v.map(ordina)
    : v !== null && typeof v === 'object'
      ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, ordina(v[k])]))
      : v;
const mostra = (s) => JSON.stringify(ordina(s));

fs.mkdirSync(uscita, { recursive: true });
for (const { lingua, locale, language } of LINGUE) {
  test('the page and the desktop window under ' + lingua, async (t) => {
    dove('opening the page under ' + lingua);
    const b = await apri(fileUrl(pagina), { lingua, appunti: true });
    try {
      for (const seme of SEMI) {
        await t.test('sequence ' + seme, async () => {
          const eventi = genera(seme, EVENTI);
          const file = path.join(uscita, 'sequenza-' + lingua + '-' + seme + '.json');
          fs.writeFileSync(file, JSON.stringify(eventi, null, 1) + '\n');
          const desktop = sulDesktop(file, eventi.length, locale, language);
          assert.equal(desktop.length, eventi.length + 1, 'the desktop window printed too few states');
          dove('sequence ' + seme + ' under ' + lingua + ', at the start');
          await b.ricarica();
          assert.equal(mostra(await b.valuta(stato)), mostra(desktop[0]), 'at the start');
          for (let i = 1; i <= eventi.length; ++i) {
            dove('sequence ' + seme + ' under ' + lingua + ', event ' + i + ' of ' + eventi.length + ' ' +
              mostra(eventi[i - 1]));
            await gioca(b, eventi[i - 1]);
            const qui = await b.valuta(stato);
            if (mostra(qui) === mostra(desktop[i])) continue;
            // The event (1 the first) and the few before it.
            const prima = eventi.slice(Math.max(0, i - 9), i - 1).map(mostra).join('\n  ');
            assert.fail('after event ' + i + ' of ' + file + ', ' + mostra(eventi[i - 1]) + ', preceded by\n  ' +
              prima + '\nbefore:  ' + mostra(desktop[i - 1]) + '\npage:    ' + mostra(qui) +
              '\ndesktop: ' + mostra(desktop[i]));
          }
        });
      }
      dove('after the sequences under ' + lingua);
      assert.deepEqual(await b.errori(), []);
    } finally {
      await b.chiudi();
    }
  });
}
