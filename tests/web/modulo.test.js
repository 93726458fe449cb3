// The page's WebAssembly module under node: the model's bit-exact rows
// (the fused-multiply-add row included), the number reading, the value
// texts, and the window Pagina driven through a surface without a browser.
// node modulo.test.js MODULE_JS   (the single-file build of the module)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');

const file = process.argv[2];
if (!file) {
  console.error('usage: node modulo.test.js MODULE_JS');
  process.exit(2);
}
if (!require('node:fs').existsSync(file)) {
  console.log('SKIP: ' + file + ' is not built (scripts/build-web.sh builds it)');
  process.exit(77);
}
const caricamento = require(path.resolve(file))();

// The 64 bits of a double, in hex: tells -0 from 0 and every last bit.
function bits(x) {
  const d = new DataView(new ArrayBuffer(8));
  d.setFloat64(0, x);
  return d.getBigUint64(0).toString(16).padStart(16, '0');
}

test('the solution bit for bit', async (t) => {
  const m = await caricamento;
  const righe = [
    // With step 2 fused the last bits differ: 31.76645225136071,
    // 97.47649678377043, -95.88817417120238, 1.5883226125680356.
    ['E1 100, E2 3, R1 0.7, R2 0.3, R3 20', [100, 3, 0.7, 0.3, 20],
      { E3: 31.76645225136072, I1: 97.47649678377041, I2: -95.88817417120241, I3: 1.588322612568036 }],
    ['exact halves of a hundredth', [1, 1, 2, 2, 7], { E3: 0.875, I1: 0.0625, I2: 0.0625, I3: 0.125 }],
    ['E1 at the display limit', [21474836, 100, 2, 2, 20],
      { E3: 10226160, I1: 5624338, I2: -5113030, I3: 511308 }],
    ['E1 one step up', [100 + 0.1, 100, 2, 2, 20], null],
  ];
  for (const [nome, ingressi, attesi] of righe) {
    await t.test(nome, () => {
      const s = m.risolvi(...ingressi);
      if (attesi) {
        for (const k of Object.keys(attesi)) assert.equal(bits(s[k]), bits(attesi[k]), k);
      } else {
        // The same seven steps written out in JavaScript, whose doubles are
        // IEEE and never fused.
        const [E1, E2, R1, R2, R3] = ingressi;
        const Ie = (E1 - E2) / (R1 + R2);
        const Ve = E1 - R1 * Ie;
        const Re = (R1 * R2) / (R1 + R2);
        const I3 = Ve / (Re + R3);
        const E3 = R3 * I3;
        const atteso = { Ie, Ve, Re, I3, E3, I1: (E1 - E3) / R1, I2: (E2 - E3) / R2 };
        for (const k of Object.keys(atteso)) assert.equal(bits(s[k]), bits(atteso[k]), k);
      }
    });
  }
});

test('number reading bit for bit', async (t) => {
  const m = await caricamento;
  const mega = 1 << 20;
  const righe = [
    ['empty', '', 0], ['minus alone', '-', 0], ['minus zero keeps its sign', '-0', -0],
    ['leading zeros', '007', 7], ['fraction', '3.75', 3.75], ['leading point', '.5', 0.5],
    ['second point ends', '1.2.3', 1.2], ['comma ends', '100,1', 100], ['comma resistance', '0,5', 0],
    ['percent ends', '12%', 12], ['parenthesis first', '(5', 0], ['leading tab CR LF', '\t\r\n7', 7],
    ['exponent letter ends', '1e5', 1], ['inf is no number', 'inf', 0], ['hex is no number', '0x10', 0],
    ['non-ASCII ends', '5\u00e9', 5], ['shown value 2.38', '2.38', 238 / 100],
    ['largest double', '17976931348623157' + '0'.repeat(292), Number.MAX_VALUE],
    ['beyond the double range', '1' + '0'.repeat(309), Infinity],
    ['negative beyond', '-1' + '0'.repeat(309), -Infinity],
    ['subnormal', '0.' + '0'.repeat(323) + '5', 5e-324],
    ['below the smallest subnormal', '0.' + '0'.repeat(400) + '1', 0],
    ['a megabyte of digits', '7'.repeat(mega), Infinity],
    ['rounding decided a megabyte away', '9007199254740993.' + '0'.repeat(mega) + '1', 9007199254740994],
    ['exact tie a megabyte long', '9007199254740993.' + '0'.repeat(mega), 9007199254740992],
  ];
  for (const [nome, testo, valore] of righe) {
    await t.test(nome, () => assert.equal(bits(m.leggiNumero(testo, '.')), bits(valore)));
  }
  // The locale's separator beside the point; one of more bytes matched whole.
  const conSeparatore = [
    ['comma: 100,1', '100,1', ',', 100.1], ['comma: 0,5', '0,5', ',', 0.5],
    ['comma: the point too', '2.5', ',', 2.5], ['comma: a second separator ends', '1,2.3', ',', 1.2],
    ['point: the comma ends', '2,5', '.', 2], ['Arabic separator', '3\u066b25', '\u066b', 3.25],
  ];
  for (const [nome, testo, separatore, valore] of conSeparatore) {
    await t.test(nome, () => assert.equal(bits(m.leggiNumero(testo, separatore)), bits(valore)));
  }
});

test('value texts', async (t) => {
  const m = await caricamento;
  const righe = [
    [95.2380952380952, ',', '95,24'], [-10.7142857142857, '.', '-10.71'], [0.125, ',', '0,12'],
    [0.875, '.', '0.88'], [2.675, '.', '2.68'], [1.005, '.', '1'], [-0.005, '.', '0'],
    [21474836.47, ',', '21474836,47'], [-21474836.48, '.', '-21474836.48'],
    [21474836.475, '.', null], [NaN, '.', null], [Infinity, ',', null],
  ];
  for (const [x, separatore, testo] of righe) {
    await t.test(String(x) + ' ' + separatore, () => assert.equal(m.testoValore(x, separatore), testo));
  }
});

// A surface of plain strings in place of the page.
function superficie() {
  const s = { testi: new Map(), spiegazioni: new Map(), visibili: new Map([['Tx', false]]), altezze: new Map() };
  return Object.assign(s, {
    impostaTesto(nome, testo) { s.testi.set(nome, testo); },
    leggiTesto(nome) { return s.testi.get(nome); },
    impostaSpiegazione(nome, testo) { s.spiegazioni.set(nome, testo); },
    visibile(nome) { return s.visibili.get(nome); },
    impostaVisibile(nome, v) { s.visibili.set(nome, v); },
    impostaAltezza(nome, px) { s.altezze.set(nome, px); },
  });
}

const caselle = ['TxE1', 'TxE2', 'TxE3', 'TxR1', 'TxR2', 'TxR3', 'TxI1', 'TxI2', 'TxI3'];
const nove = (s) => caselle.map((n) => s.testi.get(n)).join(' ');

// What the page's glue does with each character: the box takes what the
// handler leaves ("" nothing, "\b" deletes the last character), and an edit
// that changed the text tells the box's change handler.
function batti(pagina, s, nome, testo) {
  for (const c of testo) {
    const esito = pagina.tasto(nome, c.codePointAt(0));
    const t = s.testi.get(nome);
    const nuovo = esito === '\b' ? t.slice(0, -1) : t + esito;
    if (nuovo !== t) {
      s.testi.set(nome, nuovo);
      pagina.cambio(nome);
    }
  }
}

// The user's own editing of a box: a paste, a cut, a selection replaced.
function modifica(pagina, s, nome, testo) {
  s.testi.set(nome, testo);
  pagina.cambio(nome);
}

test('the window through its surface', async (t) => {
  const m = await caricamento;
  const s = superficie();
  const pagina = new m.Pagina(s, ',');
  pagina.avvia();

  await t.test('start texts and Tx height', () => {
    assert.equal(nove(s), '100 100 95,24 2 2 20 2,38 2,38 4,76');
    assert.equal(s.altezze.get('Tx'), 297);
    assert.equal(s.spiegazioni.get('TxE3'),
      'E3: tensione sul carico\nValore non arrotondato: 95,2380952380952\n' +
      'E3 = R3 * I3 = 20 * 4,76190476190476 = 95,2380952380952');
    assert.match(s.spiegazioni.get('Picture9'), /^Valore: 95,24\. Tensione ai capi del carico/);
  });

  await t.test('a step button', () => {
    assert.equal(pagina.clic('BtR3m'), true);
    assert.equal(nove(s), '100 100 95,22 2 2 19,9 2,39 2,39 4,78');
    assert.equal(pagina.clic('Label2'), false);
  });

  await t.test('typing, filtered, then Enter', () => {
    modifica(pagina, s, 'TxE2', '');
    batti(pagina, s, 'TxE2', '5a0.\u{1F600}');
    assert.equal(s.testi.get('TxE2'), '50');
    assert.equal(s.testi.get('TxE3'), '95,22');  // no Calcola before Enter
    batti(pagina, s, 'TxE2', '\r');
    assert.equal(nove(s), '100 50 71,41 2 2 19,9 14,29 -10,71 3,59');
    batti(pagina, s, 'TxE2', '\b');
    assert.equal(s.testi.get('TxE2'), '5');
    assert.equal(pagina.tasto('TxE3', '5'.codePointAt(0)), '');
  });

  await t.test('the parameter follows the box: typed, then a step', () => {
    modifica(pagina, s, 'TxE2', '');
    batti(pagina, s, 'TxE2', '50');
    assert.equal(pagina.clic('BtE2p'), true);
    assert.equal(s.testi.get('TxE2'), '50,1');
    modifica(pagina, s, 'TxR1', '');
    assert.equal(pagina.clic('BtR1m'), true);  // an empty R1 holds the floor at once
    assert.equal(s.testi.get('TxR1'), '0,1');
    modifica(pagina, s, 'TxR1', '2');
    assert.equal(pagina.clic('BtE2m'), true);
    assert.equal(nove(s), '100 50 71,41 2 2 19,9 14,29 -10,71 3,59');
  });

  await t.test('OL beyond the display limit', () => {
    modifica(pagina, s, 'TxE1', '');
    batti(pagina, s, 'TxE1', '99999999\r');
    assert.equal(s.testi.get('TxE1'), 'OL');
  });

  await t.test('Bt shows and hides Tx', () => {
    pagina.clic('Bt');
    assert.equal(s.visibili.get('Tx'), true);
    pagina.clic('Bt');
    assert.equal(s.visibili.get('Tx'), false);
  });
  pagina.delete();
});
