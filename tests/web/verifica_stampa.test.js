// The test maker's page printed: the PDF that Chromium makes of it
// (page.pdf(), A4 from the page's own CSS), read back with poppler's
// pdftotext, against
//  - the core's own texts of the same test (documento_verifica, native):
//    one A4 page a sheet, each sheet's texts in order, its schematic showing
//    the variant's five values, then the key with every line of it;
//  - the desktop program's PDF of the same test, when it is built: the
//    same words on each sheet, the same key word for word.
// Each in the test's language: Italian, English and German sheets, under
// the page's language or chosen apart from it (lingua-verifica).
// Each sheet's nine boxes read from the words' places in the PDF. The
// first page rendered by pdftoppm stays in the build folder to be
// looked at (verifica-foglio.png, and verifica-soluzioni.png of the key).
// node verifica_stampa.test.js PAGE_HTML DOCUMENTO_VERIFICA DESKTOP_PROGRAM OUT_DIR
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { apri, richiedi, salta, fileUrl } = require('./banco');

const [pagina, documento, desktop, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node verifica_stampa.test.js PAGE_HTML DOCUMENTO_VERIFICA DESKTOP_PROGRAM OUT_DIR');
  process.exit(2);
}
richiedi(pagina, documento);
// Playwright's page in Chromium: the page printed to PDF, its keyboard and
// its print media (the other engines' adapters give none of these).
if ((process.env.AMBIVOLTA_MOTORE || 'chromium') !== 'chromium') salta('the test maker\'s page is tested in Chromium');
for (const strumento of ['pdftotext', 'pdftoppm']) {
  try {
    execFileSync(strumento, ['-v'], { stdio: 'ignore' });
  } catch (e) {
    salta(strumento + ' is missing; scripts/setup-web.sh installs poppler-utils');
  }
}
const conDesktop = fs.existsSync(desktop);
if (!conDesktop) console.log('# the desktop program is not built: the page is compared with the core alone');

// The tests printed: the page's address, and the same test for the core
// (count, seed, one current against its arrow, the hint, the title, the
// separator, the teacher's values by variant) and for the desktop's command
// line; the pictures are made of the one so marked, a title too long for
// the heading is so marked, and each runs under an Italian browser and
// locale unless it names another language; the test's language is the
// browser's unless verifica names it (the address's lingua-verifica, the
// core's and the desktop's --lingua).
const TITOLO = 'Compito <b>1</b> & "Thévenin"';
const LUNGO = 'Verifica della classe terza, '.repeat(30).trim();
const PAROLA = 'x'.repeat(300);
const casi = [
  ['four variants, the defaults', 'file=4&seme=2027', ['4', '2027', '1', '0', '-', ','],
    ['--file', '4', '--seme', '2027'], { figure: true }],
  ['one variant with the hint and a title of markup',
    'file=1&seme=7&suggerimento=1&titolo=' + encodeURIComponent(TITOLO), ['1', '7', '1', '1', TITOLO, ','],
    ['--file', '1', '--seme', '7', '--suggerimento', '--titolo', TITOLO]],
  ['all currents along their arrows', 'file=3&seme=99&controcorrente=0', ['3', '99', '0', '0', '-', ','],
    ['--file', '3', '--seme', '99', '--concordi']],
  ['the teacher\'s values in Fila A and B', 'file=3&seme=5&A=30:10:1,5:3:12&B=24:12:2:4,5:10',
    ['3', '5', '1', '0', '-', ',', '30:10:1,5:3:12', '24:12:2:4,5:10'],
    ['--file', '3', '--seme', '5', '--valori', '30:10:1,5:3:12', '--valori', '24:12:2:4,5:10']],
  ['twenty-six variants, the key over several pages', 'file=26&seme=123456', ['26', '123456', '1', '0', '-', ','],
    ['--file', '26', '--seme', '123456']],
  ['a title of many lines', 'file=1&seme=3&suggerimento=1&titolo=' + encodeURIComponent(LUNGO),
    ['1', '3', '1', '1', LUNGO, ','], ['--file', '1', '--seme', '3', '--suggerimento', '--titolo', LUNGO],
    { lungo: true }],
  ['a title of one long word', 'file=1&seme=3&titolo=' + PAROLA, ['1', '3', '1', '0', PAROLA, ','],
    ['--file', '1', '--seme', '3', '--titolo', PAROLA], { lungo: true }],
  ['under an English browser and locale: English, the point', 'file=2&seme=2027&A=24:12:2:4.5:10',
    ['2', '2027', '1', '0', '-', '.', '24:12:2:4.5:10'], ['--file', '2', '--seme', '2027', '--valori', '24:12:2:4.5:10'],
    { lingua: 'en-US', verifica: 'en' }],
  ['German sheets from the Italian page, with the hint', 'file=3&seme=2027&suggerimento=1&lingua-verifica=de',
    ['3', '2027', '1', '1', '-', ','], ['--file', '3', '--seme', '2027', '--suggerimento'], { verifica: 'de' }],
  ['German, twenty-six variants, the key over several pages', 'file=26&seme=77&lingua-verifica=de',
    ['26', '77', '1', '0', '-', ','], ['--file', '26', '--seme', '77'], { verifica: 'de' }],
  // A language chosen apart from the page's: its own separator, whatever
  // the browser's and the locale's.
  ['English sheets from the Italian page, a long title, the point', 'file=1&seme=3&lingua-verifica=en&titolo=' +
    encodeURIComponent(LUNGO), ['1', '3', '1', '0', LUNGO, '.'], ['--file', '1', '--seme', '3', '--titolo', LUNGO],
    { verifica: 'en', lungo: true }],
  ['German sheets from the English page, the comma', 'file=2&seme=2027&lingua-verifica=de&A=24:12:2:4.5:10',
    ['2', '2027', '1', '0', '-', ',', '24:12:2:4.5:10'], ['--file', '2', '--seme', '2027', '--valori', '24:12:2:4.5:10'],
    { lingua: 'en-US', verifica: 'de' }],
  ['Italian sheets from the English page, the comma', 'file=1&seme=7&lingua-verifica=it',
    ['1', '7', '1', '0', '-', ','], ['--file', '1', '--seme', '7'], { lingua: 'en-US', verifica: 'it' }],
];

// The words of a sheet from the first of its header ("Nome") on: all but
// its heading.
const dopoIlTitolo = (pagina, prima) => {
  const p = parole(pagina);
  return p.slice(p.indexOf(prima));
};

const spazi = (t) => t.replace(/\s+/g, ' ').trim();
const parole = (t) => spazi(t).split(' ').filter(Boolean);

// The pages of a PDF as pdftotext reads them, line by line as printed.
function pagineDi(pdf) {
  const testo = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
  const pagine = testo.split('\f');
  if (pagine[pagine.length - 1].trim() === '') pagine.pop();
  return pagine;
}

// Each page's size and its words with their boxes, in points from the
// page's top-left corner, as poppler places them.
function misureDi(pdf) {
  const xml = execFileSync('pdftotext', ['-bbox', pdf, '-'], { encoding: 'utf8' });
  const entita = (t) => t.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&amp;/g, '&');
  return xml.split('<page ').slice(1).map((p) => ({
    larghezza: Number(/width="([\d.]+)"/.exec(p)[1]),
    altezza: Number(/height="([\d.]+)"/.exec(p)[1]),
    parole: [...p.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)]
      .map((m) => ({ x0: +m[1], y0: +m[2], x1: +m[3], y1: +m[4], testo: entita(m[5]) })),
  }));
}

// Where the window's description puts each value box, in its pixels from
// the top-left corner of the window's client area: inside each bordered
// panel's border, as the window places them.
function caselleDellaForma(forma) {
  const per = new Map(forma.controlli.map((c) => [c.nome, c]));
  const dove = new Map();
  for (const c of forma.controlli) {
    if (c.genere !== 'ingresso' && c.genere !== 'risultato') continue;
    let { x, y } = c.px;
    for (let g = per.get(c.genitore); g; g = per.get(g.genitore)) {
      const bordo = g.bordo === 'piatto' ? 1 : 0;
      x += g.px.x + bordo;
      y += g.px.y + bordo;
    }
    dove.set(c.nome, { x, y, larghezza: c.px.larghezza, altezza: c.px.altezza });
  }
  return dove;
}

// The core's texts: for each sheet its lines before the schematic, the
// schematic's box texts, its lines after it; then the key's lines.
function delNucleo(argomenti) {
  const parti = execFileSync(documento, argomenti, { encoding: 'utf8' }).split('\f\n');
  const chiave = parti.pop().split('\n').filter(Boolean);
  const fogli = parti.map((p) => {
    const righe = p.split('\n').filter(Boolean);
    const prima = righe.findIndex((r) => r.startsWith('\t'));
    const dopo = righe.findLastIndex((r) => r.startsWith('\t')) + 1;
    const caselle = righe.slice(prima, dopo).map((r) => r.slice(1).split(' '));
    return { prima: righe.slice(0, prima), caselle, dopo: righe.slice(dopo) };
  });
  return { fogli, chiave };
}

// Each line found in the text after the one before it, wherever the
// printed lines break (a word longer than a line is broken too).
function inOrdine(testo, righe, dove) {
  const senza = (x) => x.replace(/\s+/g, '');
  const t = senza(testo);
  let da = 0;
  for (const r of righe) {
    const i = t.indexOf(senza(r), da);
    assert.ok(i >= 0, dove + ': "' + r + '" is missing or out of order in:\n' + t.slice(da, da + 300));
    da = i + senza(r).length;
  }
}

// The key's pages joined, each page's footer (the key's, then the page's
// number) checked and taken away.
function senzaPiedi(pagine, piede, prima) {
  return pagine.map((p, i) => {
    const righe = p.split('\n').filter((r) => r.trim());
    const ultima = spazi(righe.pop());
    assert.equal(ultima, piede + ' ' + (prima + i + 1), 'the footer of page ' + (prima + i + 1));
    return righe.join('\n');
  }).join('\n');
}

// The same words in the same order; else where they part.
function stesseParole(a, b, dove) {
  const pa = parole(a);
  const pb = parole(b);
  let i = 0;
  while (i < pa.length && i < pb.length && pa[i] === pb[i]) ++i;
  if (i === pa.length && i === pb.length) return;
  const qui = (p) => p.slice(Math.max(0, i - 12), i + 12).join(' ');
  assert.fail(dove + ': word ' + i + ' differs:\n  desktop: ' + qui(pa) + '\n  page:    ' + qui(pb));
}

const temporanea = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-verifica-'));

test('the page printed, against the core and the desktop', async (t) => {
  // A browser for each language, opened when a case first needs it.
  const browser = new Map();
  const inLingua = async (lingua) => {
    if (!browser.has(lingua)) {
      browser.set(lingua, await apri(fileUrl(pagina), { larghezza: 1000, altezza: 900, lingua }));
    }
    return browser.get(lingua).page;
  };
  try {
    for (const [nome, query, nucleo, riga, opzioni] of casi) {
      const { figure = false, lungo = false, lingua = 'it-IT', verifica = '' } = opzioni || {};
      const conLingua = verifica ? ['--lingua=' + verifica] : [];
      await t.test(nome, async () => {
        const page = await inLingua(lingua);
        await page.goto(fileUrl(pagina) + '?' + query);
        await page.waitForFunction(() => window.ambivolta !== undefined);
        const pdf = path.join(temporanea, 'pagina.pdf');
        await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
        const stampate = pagineDi(pdf);
        const atteso = delNucleo([...conLingua, ...nucleo]);
        // The key's note: where its words begin that no long title cuts.
        const nota = atteso.chiave[2];
        const n = atteso.fogli.length;

        // One page a sheet, each with its own texts in order and its
        // schematic between its heading and its task, showing the five
        // values; the key on the pages after them.
        assert.ok(stampate.length > n, 'no page left for the key: ' + stampate.length);
        // A long title: the rest of the sheet whole below it; the heading
        // the whole title, or its beginning and an ellipsis.
        atteso.fogli.forEach((f, i) => inOrdine(stampate[i], [...f.prima.slice(lungo ? 1 : 0), ...f.dopo],
          'sheet ' + (i + 1)));
        const primaDellIntestazione = parole(atteso.fogli[0].prima[2])[0];
        if (lungo) {
          const intestazione = spazi(stampate[0]).split(' ' + primaDellIntestazione)[0]
            .replace(' ' + atteso.fogli[0].prima[1], ' ').trim();
          const titolo = spazi(atteso.fogli[0].prima[0]);
          assert.ok(intestazione === titolo || (intestazione.endsWith('\u2026') &&
            titolo.replace(/\s/g, '').startsWith(intestazione.slice(0, -1).replace(/\s/g, ''))), intestazione);
        }
        // The key: a long title shortened in its heading as on the sheets.
        inOrdine(stampate.slice(n).join('\n'), atteso.chiave.filter((r, i) => !(lungo && i === 1)), 'key');
        // Every page A4 as it is, not shrunk to fit anything wider: the text
        // starts at the left margin of 15 mm.
        const misure = misureDi(pdf);
        misure.forEach((m, i) => {
          const sinistra = Math.min(...m.parole.map((p) => p.x0));
          const dove = 'page ' + (i + 1) + ': ' + m.larghezza + ' x ' + m.altezza + ', text from ' + sinistra;
          assert.ok(Math.abs(m.larghezza - 595.28) < 0.5 && Math.abs(m.altezza - 841.89) < 0.5, dove);
          assert.ok(Math.abs(sinistra - (15 * 72) / 25.4) < 0.5, dove);
        });
        // Each sheet's schematic: every value in its own box, where the
        // window's description puts the box, scaled to the printed
        // schematic; nothing in the display boxes.
        const { forma, schemi } = await page.evaluate(() => ({
          forma: window.ambivolta.forma,
          schemi: [...document.querySelectorAll('#fogli > .foglio')].map((p) => {
            const s = p.querySelector('.schema').getBoundingClientRect();
            const q = p.getBoundingClientRect();
            return { x: s.left - q.left, y: s.top - q.top, scala: s.width / window.ambivolta.forma.larghezza };
          }),
        }));
        const caselle = caselleDellaForma(forma);
        atteso.fogli.forEach((f, i) => {
          const pt = 0.75;  // points to a CSS pixel
          const s = schemi[i];
          for (const [nome, testo] of f.caselle) {
            const r = caselle.get(nome);
            const x0 = (s.x + r.x * s.scala) * pt;
            const y0 = (s.y + r.y * s.scala) * pt;
            const x1 = x0 + r.larghezza * s.scala * pt;
            const y1 = y0 + r.altezza * s.scala * pt;
            // The whole word inside the box, half a point given for rounding.
            const dentro = misure[i].parole.filter((p) => p.x0 > x0 - 0.5 && p.x1 < x1 + 0.5 &&
                p.y0 > y0 - 0.5 && p.y1 < y1 + 0.5).map((p) => p.testo);
            assert.deepEqual(dentro, testo ? [testo] : [], 'sheet ' + (i + 1) + ', ' + nome);
          }
        });
        assert.equal(parole(stampate[n])[0], parole(atteso.chiave[0])[0]);

        if (figure) {
          const disegna = (pagina, nomeFile) => execFileSync('pdftoppm', ['-png', '-r', '96', '-f', String(pagina),
            '-l', String(pagina), '-singlefile', pdf, path.join(uscita, nomeFile)]);
          disegna(1, 'verifica-foglio');
          disegna(n + 1, 'verifica-soluzioni');
        }

        if (!conDesktop) return;
        const suo = path.join(temporanea, 'desktop.pdf');
        execFileSync(desktop, [...riga, ...(verifica ? ['--lingua', verifica] : []), '-o', suo], {
          env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LANG: lingua.replace('-', '_') + '.UTF-8',
            LC_ALL: lingua.replace('-', '_') + '.UTF-8' },
        });
        const sue = pagineDi(suo);
        // A long title each shortens in its own way: the sheet's words
        // below the heading.
        const sotto = (p) => (lungo ? dopoIlTitolo(p, primaDellIntestazione) : parole(p)).sort();
        for (let i = 0; i < n; ++i) {
          assert.deepEqual(sotto(sue[i]), sotto(stampate[i]), 'the words of sheet ' + (i + 1));
        }
        // The key word for word; each program cuts it into pages where its
        // own fonts make a variant no longer fit, so the footers apart.
        const piede = atteso.chiave[atteso.chiave.length - 1];
        // A long title each shortens in its own way: the key from its note on.
        const dallaNota = (t) => (lungo ? t.slice(t.indexOf(parole(nota)[0])) : t);
        stesseParole(dallaNota(senzaPiedi(sue.slice(n), piede, n)), dallaNota(senzaPiedi(stampate.slice(n), piede, n)),
          'the key');
      });
    }
    for (const b of browser.values()) assert.deepEqual(await b.errori(), []);
  } finally {
    for (const b of browser.values()) await b.chiudi();
    fs.rmSync(temporanea, { recursive: true, force: true });
  }
});

