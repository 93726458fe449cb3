// The page as a person uses it, in both forms (the single file opened from
// a file, the folder served over http): real mouse clicks and real key
// events in headless Chromium. The start texts with the browser language's
// separator, each step button, typing and Enter, the key filters, "OL",
// changes of a box's text that bypass its key handler, the keys on a step
// button, Bt showing and hiding Tx, the initial focus, the Tab order, and
// the step buttons' names.
// node comportamento.test.js PAGE_HTML SITE_FOLDER
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { apri, servi, richiedi, fileUrl, nomeAccessibile, INIZIO, PASSI } = require('./banco');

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

// After the key prima, an input method composes testo in the box, then
// commits it or gives it up; ime sends a command of the DevTools protocol.
const componi = (prima, testo, commette) => async (page, ime) => {
  await page.keyboard.press(prima);
  await ime('Input.imeSetComposition', { text: testo, selectionStart: testo.length, selectionEnd: testo.length });
  if (commette) await ime('Input.insertText', { text: testo });
  else await ime('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
};

// Changes of a box's text that do not come through its key handler, each
// followed by a click on a step button of the box: the step starts from
// what the box shows. From the start values, with the comma.
const modifiche = [
  ['Delete at the start of E2', 'TxE2', async (page) => {
    for (const k of ['Home', 'Delete']) await page.keyboard.press(k);
  }, '00', 'BtE2p', '0,1'],
  ['the whole of R3 cut', 'TxR3', async (page) => {
    for (const k of ['Control+A', 'Control+X']) await page.keyboard.press(k);
  }, '', 'BtR3p', '0,2'],
  ['a digit typed into E1, then undone and redone', 'TxE1', async (page) => {
    for (const k of ['End', '5', 'Control+Z', 'Control+Shift+Z']) await page.keyboard.press(k);
  }, '1005', 'BtE1m', '1004,9'],
  // What Chromium does when an assistive technology sets a text field's
  // value, and what test tools and extensions do: the value replaced, then
  // an 'input' event.
  ['7,5 set into R3 with an input event, as an assistive technology sets it', 'TxR3', async (page) => {
    await page.$eval('#TxR3', (box) => {
      box.value = '7,5';
      box.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }, '7,5', 'BtR3p', '7,6'],
  // An input method composes "x" over the whole text, then commits it or
  // gives it up: the key filter discards it, and the text as it was stays,
  // and counts.
  ['an input method composing x over R1 and committing it', 'TxR1', componi('Control+A', 'x', true),
    '2', 'BtR1p', '2,1'],
  ['an input method composing x over R1, then giving it up', 'TxR1', componi('Control+A', 'x', false),
    '2', 'BtR1p', '2,1'],
  ['an input method composing 5 after E1 and committing it', 'TxE1', componi('End', '5', true),
    '1005', 'BtE1p', '1005,1'],
];

async function forma(t, nome, url) {
  const b = await apri(url);
  const { page } = b;
  try {
    const descrizione = await page.evaluate(() => window.ambivolta.forma.ordineFuoco);
    await t.test(nome + ': the start, the focus on the first stop', async () => {
      assert.deepEqual(await b.nove(), INIZIO[',']);
      assert.equal(await b.fuoco(), descrizione[0]);
      assert.equal(await page.locator('#Tx').isVisible(), false);
    });

    for (const [tasto, dopo] of PASSI) {
      await t.test(nome + ': a click on ' + tasto, async () => {
        await b.ricarica();
        await page.click('#' + tasto);
        assert.deepEqual(await b.nove(), nove(dopo));
      });
    }

    for (const [caso, box, tasti, prima, dopo] of battute) {
      await t.test(nome + ': ' + caso, async () => {
        await b.ricarica();
        await page.click('#' + box);
        for (const k of tasti) await page.keyboard.press(k);
        assert.deepEqual(await b.nove(), nove(prima));
        await page.keyboard.press('Enter');
        assert.deepEqual(await b.nove(), nove(dopo));
        assert.equal(await b.fuoco(), box);
      });
    }

    const cdp = await page.context().newCDPSession(page);
    const ime = (metodo, parametri) => cdp.send(metodo, parametri);
    for (const [caso, box, modifica, testo, tasto, dopo] of modifiche) {
      await t.test(nome + ': ' + caso + ', then ' + tasto, async () => {
        await b.ricarica();
        await page.click('#' + box);
        await modifica(page, ime);
        assert.equal(await page.inputValue('#' + box), testo);
        await page.click('#' + tasto);
        assert.equal(await page.inputValue('#' + box), dopo);
      });
    }

    // After a refresh the caret is after the text and nothing is selected,
    // as the desktop's set-text leaves a box, even where the text stayed.
    await t.test(nome + ': typing goes on after the refreshed text', async () => {
      await b.ricarica();
      await page.click('#TxR3');
      for (const k of ['Control+A', 'Enter', '5']) await page.keyboard.press(k);
      assert.equal(await page.inputValue('#TxR3'), '205');
    });

    // The keys on a step button as on the desktop: Space clicks it, Enter
    // does nothing, the arrows move the focus as Tab and Shift+Tab do, and
    // a box so reached has its text selected.
    await t.test(nome + ': Space, Enter and the arrows on a step button', async () => {
      await b.ricarica();
      await page.locator('#BtE1p').focus();
      const passi = [['Space', 'BtE1p', '100,1'], ['Enter', 'BtE1p', '100,1'], ['ArrowRight', 'BtE1m', '100,1'],
        ['Space', 'BtE1m', '100'], ['ArrowLeft', 'BtE1p', '100'], ['ArrowUp', 'TxE1', '100'], ['7', 'TxE1', '7']];
      for (const [k, fuoco, e1] of passi) {
        await page.keyboard.press(k);
        assert.deepEqual([k, await b.fuoco(), await page.inputValue('#TxE1')], [k, fuoco, e1]);
      }
    });

    // Only the boxes hold text to select: Ctrl+A elsewhere selects nothing,
    // and the next click still moves the focus.
    await t.test(nome + ': Ctrl+A on a step button, then a click', async () => {
      await b.ricarica();
      await page.locator('#BtE1p').focus();
      await page.keyboard.press('Control+A');
      assert.equal(await page.evaluate(() => String(window.getSelection())), '');
      await page.click('#BtR1p');
      assert.equal(await b.fuoco(), 'BtR1p');
    });

    await t.test(nome + ': Bt shows Tx, and hides it again', async () => {
      await b.ricarica();
      for (const visibile of [true, false, true]) {
        await page.click('#Bt');
        assert.equal(await page.locator('#Tx').isVisible(), visibile);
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
          await page.click('#Bt');
          await page.locator('#' + fermate[0]).focus();
        }
        const avanti = [];
        for (let i = 0; i < fermate.length; ++i) {
          await page.keyboard.press('Tab');
          avanti.push(await b.fuoco());
        }
        assert.deepEqual(avanti, [...fermate.slice(1), fermate[0]]);
        const indietro = [];
        for (let i = 0; i < fermate.length; ++i) {
          await page.keyboard.press('Shift+Tab');
          indietro.push(await b.fuoco());
        }
        assert.deepEqual(indietro, [...fermate].reverse());
        assert.deepEqual(await b.nove(), INIZIO[',']);
      });
    }
    assert.deepEqual(b.errori, []);
    assert.deepEqual(b.richieste, []);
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

// The decimal separator follows the browser's preferred language.
const lingue = [['it-IT', ','], ['de-DE', ','], ['en-US', '.'], ['en-GB', '.']];
for (const [lingua, separatore] of lingue) {
  test('the separator under ' + lingua, async () => {
    const b = await apri(fileUrl(pagina), { lingua });
    try {
      assert.deepEqual(await b.nove(), INIZIO[separatore]);
      await b.page.click('#BtE1p');
      assert.equal(await b.page.inputValue('#TxE1'), '100' + separatore + '1');
      // What a screen reader reads after the button's name, with the same
      // separator.
      const descrizione = await b.page.$eval('#BtE1p',
        (el) => document.getElementById(el.getAttribute('aria-describedby')).textContent);
      assert.equal(descrizione, 'Aggiunge 0' + separatore + '1 a E1');
      // The names of the ten step buttons, whole, as the browser hands them
      // to a screen reader: the caption first, then the step, with the same
      // separator.
      const passo = '0' + separatore + '1';
      const nomi = [];
      for (const q of ['E1', 'E2', 'R1', 'R2', 'R3']) {
        for (const [verso, detto] of [['p', '+ ' + q + ', aumenta di '], ['m', '- ' + q + ', diminuisci di ']])
          nomi.push(['Bt' + q + verso, await nomeAccessibile(b.page, 'Bt' + q + verso), detto + passo]);
      }
      for (const [tasto, nome, atteso] of nomi) assert.equal(nome, atteso, tasto);
    } finally {
      await b.chiudi();
    }
  });
}
