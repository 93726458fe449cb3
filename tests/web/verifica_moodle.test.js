// The test maker's page writes the Moodle file byte for byte as the
// desktop's command line does, for a table of choices typed into the form
// as a teacher types them; its sheets show the very picture the file
// holds; bad input gives no file. In each engine: the bytes are taken from
// the page's own Blob as it hands it to the browser (the anchor's click,
// which would start the download, is held back); in Chromium the real
// download is taken too, with its file name.
// node verifica_moodle.test.js PAGE_HTML DESKTOP_PROGRAM
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { apri, richiedi, salta, fileUrl } = require('./banco');

const [pagina, desktop] = process.argv.slice(2);
if (!desktop) {
  console.error('usage: node verifica_moodle.test.js PAGE_HTML DESKTOP_PROGRAM');
  process.exit(2);
}
richiedi(pagina);
if (!fs.existsSync(desktop)) salta(desktop + ' is not built: the page has nothing to be compared with');

const TITOLO = '</text><script>alert(1)</script> {1:NUMERICAL:=1} ]]> a/b & "q" \'x\'';
// Name, what the teacher types (the fields by id, the two boxes, the
// teacher's values by variant) and the same choices on the command line.
const casi = [
  ['the defaults', { file: '4', seme: '2027' }, ['--file', '4', '--seme', '2027']],
  ['26 variants with the hint', { file: '26', seme: '99', suggerimento: true },
    ['--file', '26', '--seme', '99', '--suggerimento']],
  // The command line gives the teacher's values from Fila A on.
  ['the teacher\'s values', { file: '3', seme: '5', titolo: 'Verifica 3B', valori: { A: '24:12:2:4,5:10', B: '-5:12:0,5:3:26' } },
    ['--file', '3', '--seme', '5', '--titolo', 'Verifica 3B', '--valori', '24:12:2:4,5:10', '--valori', '-5:12:0,5:3:26']],
  // Ties at the third decimal, worked exactly by the module as natively:
  // seed 19's circuit (Ve 18,005) and seed 207039738's Fila C (Ve 21,085).
  ['ties worked as a calculator works them', { file: '3', seme: '207039738', valori: { A: '8:38:1,5:3:38' } },
    ['--file', '3', '--seme', '207039738', '--valori', '8:38:1,5:3:38']],
  ['a hostile title', { file: '2', seme: '7', titolo: TITOLO }, ['--file', '2', '--seme', '7', '--titolo', TITOLO]],
  ['no current against its arrow', { file: '5', seme: '2027', controcorrente: false, titolo: '' },
    ['--file', '5', '--seme', '2027', '--concordi', '--titolo', '']],
  ['the test in English', { file: '3', seme: '2027', lingua: 'en' }, ['--file', '3', '--seme', '2027', '--lingua', 'en']],
  ['the test in German, with the hint', { file: '2', seme: '11', lingua: 'de', suggerimento: true },
    ['--file', '2', '--seme', '11', '--lingua', 'de', '--suggerimento']],
];

function delDesktop(argomenti, cartella) {
  const file = path.join(cartella, 'desktop.xml');
  fs.rmSync(file, { force: true });
  execFileSync(desktop, [...argomenti, '-o', file], {
    env: { ...process.env, LC_ALL: 'C.UTF-8', QT_QPA_PLATFORM: 'offscreen', QT_LOGGING_RULES: '*=false' },
  });
  return fs.readFileSync(file);
}

// In the page: every Blob it makes for a URL, and every anchor it clicks,
// kept; the click itself held back unless lascia says so.
function sorveglia() {
  window.__moodle = { blob: [], nomi: [], lascia: false };
  const crea = URL.createObjectURL;
  URL.createObjectURL = function (b) {
    window.__moodle.blob.push(b);
    return crea.call(URL, b);
  };
  const clic = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    window.__moodle.nomi.push(this.download);
    if (window.__moodle.lascia) clic.call(this);
  };
}

// The choices typed into the form as a teacher types them.
async function scegli(p, scelte) {
  await p.valuta((s) => {
    const metti = (id, v) => {
      const el = document.getElementById(id);
      el.value = v;
      el.dispatchEvent(new Event('input', { bubbles: true }));
    };
    const spunta = (id, v) => {
      const el = document.getElementById(id);
      if (el.checked !== v) el.click();
    };
    // Each variant back to its drawn values first, the test's language
    // before the title, which may follow it.
    for (const b of document.querySelectorAll('#valori button.estratti')) if (!b.disabled) b.click();
    const lingua = document.getElementById('lingua-verifica');
    if (lingua.value !== (s.lingua || 'it')) {
      lingua.value = s.lingua || 'it';
      lingua.dispatchEvent(new Event('change', { bubbles: true }));
    }
    metti('file', s.file);
    metti('seme', s.seme);
    metti('titolo', 'titolo' in s ? s.titolo : window.ambivolta.modulo.titoloPredefinito);
    spunta('controcorrente', s.controcorrente !== false);
    spunta('suggerimento', s.suggerimento === true);
    for (const [l, v] of Object.entries(s.valori || {})) {
      v.split(':').forEach((t, j) => metti('valore-' + l + '-' + ['E1', 'E2', 'R1', 'R2', 'R3'][j], t));
    }
  }, scelte);
}

// The last file the page made, as base64, and the name it gave it.
const ultimo = (p) => p.valuta(async () => {
  const m = window.__moodle;
  if (!m.blob.length) return null;
  const byte = new Uint8Array(await m.blob[m.blob.length - 1].arrayBuffer());
  let s = '';
  for (let i = 0; i < byte.length; i += 0x8000) s += String.fromCharCode(...byte.subarray(i, i + 0x8000));
  return { base64: btoa(s), nome: m.nomi[m.nomi.length - 1], tipo: m.blob[m.blob.length - 1].type, quanti: m.blob.length };
});

// Whether each sheet's schematic is, element for element, the picture of
// its question in the file.
const stessiSchemi = (p, base64) => p.valuta((b64) => {
  const testo = new TextDecoder().decode(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
  const xml = new DOMParser().parseFromString(testo, 'application/xml');
  const serializza = (n) => new XMLSerializer().serializeToString(n);
  const figure = [...xml.getElementsByTagName('file')].map((f) => {
    const svg = new TextDecoder().decode(Uint8Array.from(atob(f.textContent), (c) => c.charCodeAt(0)));
    return serializza(new DOMParser().parseFromString(svg, 'image/svg+xml').documentElement);
  });
  const pagina = [...document.querySelectorAll('.foglio svg.schema')].map(serializza);
  return { figure, pagina };
}, base64);

test('the page\'s Moodle file is the desktop\'s', async (t) => {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-moodle-'));
  const p = await apri(fileUrl(pagina), { larghezza: 1000, altezza: 900, lingua: 'it-IT' });
  try {
    await p.valuta(sorveglia);
    assert.equal(await p.valuta(() => window.ambivolta.separatore), ',');
    for (const [nome, scelte, argomenti] of casi) {
      await t.test(nome, async () => {
        await scegli(p, scelte);
        await p.valuta(() => document.getElementById('moodle').scrollIntoView({ block: 'center' }));
        assert.equal(await p.valuta(() => document.getElementById('moodle').disabled), false);
        await p.clic('moodle');
        const f = await ultimo(p);
        assert.ok(f, 'the page made no file');
        assert.equal(f.nome, 'verifica-' + scelte.seme + '.xml');
        assert.equal(f.tipo, 'application/xml');
        const atteso = delDesktop(argomenti, cartella);
        const avuto = Buffer.from(f.base64, 'base64');
        assert.ok(avuto.equals(atteso), 'the page\'s file differs from the desktop\'s (' + avuto.length +
          ' and ' + atteso.length + ' bytes)');
        const { figure, pagina: schemi } = await stessiSchemi(p, f.base64);
        assert.equal(figure.length, Number(scelte.file));
        assert.deepEqual(schemi, figure);
      });
    }

    // As Moodle shows it: the picture in an img element, an SVG image with
    // the window's pictures inside it: in each panel that has a picture, it
    // is drawn there (the image differs from the same SVG without its
    // image elements).
    await t.test('the picture shows as an image, with the window\'s pictures', async () => {
      await scegli(p, { file: '1', seme: '2027' });
      await p.clic('moodle');
      const f = await ultimo(p);
      const r = await p.valuta(async (b64) => {
        const testo = new TextDecoder().decode(Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
        const xml = new DOMParser().parseFromString(testo, 'application/xml');
        const svg = atob(xml.getElementsByTagName('file')[0].textContent);
        const senza = new DOMParser().parseFromString(new TextDecoder().decode(Uint8Array.from(svg, (c) => c.charCodeAt(0))),
          'image/svg+xml');
        for (const i of [...senza.getElementsByTagName('image')]) i.remove();
        const disegna = async (base64) => {
          const img = new Image();
          img.src = 'data:image/svg+xml;base64,' + base64;
          await img.decode();
          const tela = document.createElement('canvas');
          tela.width = img.naturalWidth;
          tela.height = img.naturalHeight;
          const g = tela.getContext('2d');
          g.drawImage(img, 0, 0);
          return { img, g };
        };
        const con = await disegna(btoa(svg));
        const senzaByte = new TextEncoder().encode(new XMLSerializer().serializeToString(senza));
        const nulla = await disegna(btoa(String.fromCharCode(...senzaByte)));
        const diversi = [];
        for (const k of window.ambivolta.forma.controlli.filter((c) => c.figura)) {
          const zona = [k.px.x, k.px.y, k.px.larghezza, k.px.altezza];
          const a = con.g.getImageData(...zona).data;
          const b = nulla.g.getImageData(...zona).data;
          let n = 0;
          for (let i = 0; i < a.length; i += 4) if (Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) > 96) ++n;
          diversi.push(n);
        }
        return { larghezza: con.img.naturalWidth, altezza: con.img.naturalHeight, diversi };
      }, f.base64);
      assert.equal(r.larghezza, 1005);
      assert.equal(r.altezza, 585);
      assert.ok(r.diversi.length > 0);
      for (const n of r.diversi) assert.ok(n > 20, 'a panel without its picture: ' + r.diversi.join(', '));
    });

    await t.test('bad input: no file', async () => {
      const prima = (await ultimo(p)).quanti;
      for (const [id, testo] of [['file', '0'], ['seme', '-1']]) {
        await scegli(p, { file: '4', seme: '2027' });
        await p.imposta(id, testo);
        assert.equal(await p.valuta(() => document.getElementById('moodle').disabled), true);
        await p.valuta(() => document.getElementById('moodle').click());
        assert.equal((await ultimo(p)).quanti, prima);
      }
    });

    // A real download in Chromium, whose page object can take it.
    await t.test('the download itself', { skip: p.page ? false : p.motore + ': no download to take' }, async () => {
      await scegli(p, { file: '4', seme: '2027' });
      await p.valuta(() => { window.__moodle.lascia = true; });
      const [scaricato] = await Promise.all([p.page.waitForEvent('download'), p.clic('moodle')]);
      assert.equal(scaricato.suggestedFilename(), 'verifica-2027.xml');
      const file = path.join(cartella, 'scaricato.xml');
      await scaricato.saveAs(file);
      assert.ok(fs.readFileSync(file).equals(delDesktop(['--file', '4', '--seme', '2027'], cartella)));
    });
    assert.deepEqual((await p.errori()).filter((e) => !/download/i.test(e)), []);
    assert.deepEqual(await p.richieste(), []);
  } finally {
    await p.chiudi();
    fs.rmSync(cartella, { recursive: true, force: true });
  }
});
