// The page as a person uses it, in both forms (the single file opened from
// a file, the folder served over http): real mouse clicks and real key
// events in the engine of the run (motori.js). The start texts with the
// browser language's separator, each step button, typing and Enter, the
// key filters, "OL", changes of a box's text that bypass its key handler,
// the keys on a step button, Bt showing and hiding Tx, the initial focus,
// the Tab order, and the step buttons' names.
// node comportamento.test.js PAGE_HTML SITE_FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, servi, richiedi, fileUrl, nonPuo, INIZIO, PASSI } = require('./banco');

const [pagina, sito] = process.argv.slice(2);
if (!sito) {
  console.error('usage: node comportamento.test.js PAGE_HTML SITE_FOLDER');
  process.exit(2);
}
richiedi(pagina, sito);

// The nine texts as a row of the table: TxE1 to TxI3.
const nove = (testo) => testo.split(' ');

// Keys typed into a box that a click has focused: the texts before Enter
// (only the box changed) and after it (solved).
const battute = [
  ['R3 set to 7', 'TxR3', ['Control+A', '7'], '100 100 95,24 2 2 7 2,38 2,38 4,76',
    '100 100 87,5 2 2 7 6,25 6,25 12,5'],
  ['a negative E1', 'TxE1', ['Control+A', '-', '5'], '-5 100 95,24 2 2 20 2,38 2,38 4,76',
    '-5 100 45,24 2 2 20 -25,12 27,38 2,26'],
  ['Backspace in E2', 'TxE2', ['End', 'Backspace'], '100 10 95,24 2 2 20 2,38 2,38 4,76',
    '100 10 52,38 2 2 20 23,81 -21,19 2,62'],
  ['the filters of R1 drop the minus, letters and separators', 'TxR1', ['End', '-', 'a', ',', '.', '5'],
    '100 100 95,24 25 2 20 2,38 2,38 4,76', '100 100 91,53 25 2 20 0,34 4,24 4,58'],
  ['E1 beyond the display limit shows OL', 'TxE1', ['Control+A', ...'21474837'],
    '21474837 100 95,24 2 2 20 2,38 2,38 4,76', 'OL 100 10226160,48 2 2 20 5624338,26 -5113030,24 511308,02'],
];

// Changes of a box's text that do not come through its key handler, each
// after a click in the box and followed by a click on a step button of the
// box: the step starts from what the box shows. From the start values,
// with the comma. A last column, where there is one, names what the engine
// must be able to do (ime: an input method's composition).
const modifiche = [
  ['Delete at the start of E2', 'TxE2', async (b) => {
    for (const k of ['Home', 'Delete']) await b.premi(k);
  }, '00', 'BtE2p', '0,1'],
  ['the whole of R3 cut', 'TxR3', async (b) => {
    for (const k of ['Control+A', 'Control+X']) await b.premi(k);
  }, '', 'BtR3p', '0,2'],
  ['a digit typed into E1, then undone and redone', 'TxE1', async (b) => {
    for (const k of ['End', '5', 'Control+Z', 'Control+Shift+Z']) await b.premi(k);
  }, '1005', 'BtE1m', '1004,9'],
  // What a browser does when an assistive technology sets a text field's
  // value, and what test tools and extensions do: the value replaced, then
  // an 'input' event.
  ['7,5 set into R3 with an input event, as an assistive technology sets it', 'TxR3',
    (b) => b.imposta('TxR3', '7,5'), '7,5', 'BtR3p', '7,6'],
  // An input method composes "x" over the whole text, then commits it or
  // gives it up: the key filter discards it, and the text as it was stays,
  // and counts.
  ['an input method composing x over R1 and committing it', 'TxR1', async (b) => {
    await b.premi('Control+A');
    await b.componi('x', true);
  }, '2', 'BtR1p', '2,1', 'ime'],
  ['an input method composing x over R1, then giving it up', 'TxR1', async (b) => {
    await b.premi('Control+A');
    await b.componi('x', false);
  }, '2', 'BtR1p', '2,1', 'ime'],
  ['an input method composing 5 after E1 and committing it', 'TxE1', async (b) => {
    await b.premi('End');
    await b.componi('5', true);
  }, '1005', 'BtE1p', '1005,1', 'ime'],
];

async function forma(t, nome, url) {
  const b = await apri(url);
  try {
    const descrizione = await b.valuta(() => window.ambivolta.forma.ordineFuoco);
    await t.test(nome + ': the start, the focus on the first stop', async () => {
      assert.deepEqual(await b.nove(), INIZIO[',']);
      assert.equal(await b.fuoco(), descrizione[0]);
      assert.equal(await b.visibile('Tx'), false);
    });

    for (const [tasto, dopo] of PASSI) {
      await t.test(nome + ': a click on ' + tasto, async () => {
        await b.ricarica();
        await b.clic(tasto);
        assert.deepEqual(await b.nove(), nove(dopo));
      });
    }

    for (const [caso, box, tasti, prima, dopo] of battute) {
      await t.test(nome + ': ' + caso, async () => {
        await b.ricarica();
        await b.clic(box);
        for (const k of tasti) await b.premi(k);
        assert.deepEqual(await b.nove(), nove(prima));
        await b.premi('Enter');
        assert.deepEqual(await b.nove(), nove(dopo));
        assert.equal(await b.fuoco(), box);
      });
    }

    for (const [caso, box, modifica, testo, tasto, dopo, ...occorre] of modifiche) {
      await t.test(nome + ': ' + caso + ', then ' + tasto, { skip: nonPuo(...occorre) }, async () => {
        await b.ricarica();
        await b.clic(box);
        await modifica(b);
        assert.equal(await b.valore(box), testo);
        await b.clic(tasto);
        assert.equal(await b.valore(box), dopo);
      });
    }

    // After a refresh the caret is after the text and nothing is selected,
    // as the desktop's set-text leaves a box, even where the text stayed.
    await t.test(nome + ': typing goes on after the refreshed text', async () => {
      await b.ricarica();
      await b.clic('TxR3');
      for (const k of ['Control+A', 'Enter', '5']) await b.premi(k);
      assert.equal(await b.valore('TxR3'), '205');
    });

    // The keys on a step button as on the desktop: Space clicks it, Enter
    // does nothing, the arrows move the focus as Tab and Shift+Tab do, and
    // a box so reached has its text selected.
    await t.test(nome + ': Space, Enter and the arrows on a step button', async () => {
      await b.ricarica();
      await b.metti('BtE1p');
      const passi = [['Space', 'BtE1p', '100,1'], ['Enter', 'BtE1p', '100,1'], ['ArrowRight', 'BtE1m', '100,1'],
        ['Space', 'BtE1m', '100'], ['ArrowLeft', 'BtE1p', '100'], ['ArrowUp', 'TxE1', '100'], ['7', 'TxE1', '7']];
      for (const [k, fuoco, e1] of passi) {
        await b.premi(k);
        assert.deepEqual([k, await b.fuoco(), await b.valore('TxE1')], [k, fuoco, e1]);
      }
    });

    // Only the boxes hold text to select: Ctrl+A elsewhere selects nothing,
    // and the next click still moves the focus.
    await t.test(nome + ': Ctrl+A on a step button, then a click', async () => {
      await b.ricarica();
      await b.metti('BtE1p');
      await b.premi('Control+A');
      assert.equal(await b.valuta(() => String(window.getSelection())), '');
      await b.clic('BtR1p');
      assert.equal(await b.fuoco(), 'BtR1p');
    });

    await t.test(nome + ': Bt shows Tx, and hides it again', async () => {
      await b.ricarica();
      for (const visibile of [true, false, true]) {
        await b.clic('Bt');
        assert.equal(await b.visibile('Tx'), visibile);
        assert.deepEqual(await b.nove(), INIZIO[',']);
      }
    });

    // Tab from the first stop through every stop of the description in
    // order and back to the first; Shift+Tab the other way. Tx is a stop
    // only while it shows.
    for (const spiegazione of [false, true]) {
      await t.test(nome + ': Tab and Shift+Tab with Tx ' + (spiegazione ? 'shown' : 'hidden'), async () => {
        await b.ricarica();
        const fermate = descrizione.filter((n) => spiegazione || n !== 'Tx');
        if (spiegazione) {
          await b.clic('Bt');
          await b.metti(fermate[0]);
        }
        const avanti = [];
        for (let i = 0; i < fermate.length; ++i) {
          await b.premi('Tab');
          avanti.push(await b.fuoco());
        }
        assert.deepEqual(avanti, [...fermate.slice(1), fermate[0]]);
        const indietro = [];
        for (let i = 0; i < fermate.length; ++i) {
          await b.premi('Shift+Tab');
          indietro.push(await b.fuoco());
        }
        assert.deepEqual(indietro, [...fermate].reverse());
        assert.deepEqual(await b.nove(), INIZIO[',']);
      });
    }
    assert.deepEqual(await b.errori(), []);
    assert.deepEqual(await b.richieste(), []);
  } finally {
    await b.chiudi();
  }
}

test('the single file, from a file', (t) => forma(t, 'file', fileUrl(pagina)));

test('the folder, over http', async (t) => {
  const server = await servi(sito);
  try {
    await forma(t, 'folder', server.url);
  } finally {
    await server.chiudi();
  }
});

// The decimal separator follows the browser's preferred language, its
// number format, and not the language of the texts: Italian here for all,
// by ?lingua=it (lingue.test.js has the texts in each language).
const lingue = [['it-IT', ','], ['de-DE', ','], ['en-US', '.'], ['en-GB', '.']];
for (const [lingua, separatore] of lingue) {
  test('the separator under ' + lingua, async () => {
    const b = await apri(fileUrl(pagina) + '?lingua=it', { lingua });
    try {
      assert.deepEqual(await b.nove(), INIZIO[separatore]);
      await b.clic('BtE1p');
      assert.equal(await b.valore('TxE1'), '100' + separatore + '1');
      // What a screen reader reads after the button's name, with the same
      // separator: only what the name lacks, a resistance's least value.
      const descrizione = (n) => b.valuta((id) => {
        const d = document.getElementById(id).getAttribute('aria-describedby');
        return d === null ? null : document.getElementById(d).textContent;
      }, n);
      assert.equal(await descrizione('BtE1p'), null);
      assert.equal(await descrizione('BtR1m'), 'Non scende sotto 0' + separatore + '1');
      // The names of the ten step buttons, whole, as the browser hands them
      // to a screen reader: the caption first, then the step, with the same
      // separator.
      const passo = '0' + separatore + '1';
      const nomi = [];
      for (const q of ['E1', 'E2', 'R1', 'R2', 'R3']) {
        for (const [verso, detto] of [['p', '+ ' + q + ', aumenta di '], ['m', '- ' + q + ', diminuisci di ']])
          nomi.push(['Bt' + q + verso, await b.nomeAccessibile('Bt' + q + verso, detto + passo), detto + passo]);
      }
      for (const [tasto, nome, atteso] of nomi) assert.equal(nome, atteso, tasto);
    } finally {
      await b.chiudi();
    }
  });
}
