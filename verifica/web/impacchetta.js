// Packs the test maker's page in its two forms, beside the window's page:
//   ambivolta-verifica.html  one self-contained file: styles, scripts,
//                            pictures and the WebAssembly inside; opens
//                            from a file, offline;
//   sito/verifica.html       the same page as static files, beside the
//                            window's index.html.
// Each form carries a content security policy that lets only its own
// scripts run (the inline ones by their hashes), so that no text in a
// shared address could start a script even if it were read as markup.
// The page names the schematic's pictures, with their sizes, in its
// element #figure: the files beside it, or the pictures inside it. The
// catalogues of translations/ go in as data blocks in its head, the test
// maker's texts and the window's description (the schematic's name), read
// by the window page's lingua.js; the notice for a browser without scripts
// is written in every language.
// node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA FINESTRA
//                     TRADUZIONI
//   SORGENTI         folder of verifica.html, verifica.css and fogli.js
//   ASSETS           folder of the pictures (resistenza.png ...)
//   ICONA            the program's icon, SVG
//   MODULO_CARTELLA  the module built with its .wasm beside it
//   MODULO_UNICO     the module built with its .wasm embedded
//   USCITA           where both forms go
//   FINESTRA         folder of the window page's sources, for the scripts
//                    both pages share (separatore.js, lingua.js) and the
//                    catalogues' reader (catalogo.js)
//   TRADUZIONI       the catalogues, ambivolta_<code>.ts
// node finds sax (Debian's node-sax) through NODE_PATH.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [sorgenti, assets, icona, moduloCartella, moduloUnico, uscita, finestra, traduzioni] = process.argv.slice(2);
if (!traduzioni) {
  console.error('usage: node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA FINESTRA ' +
      'TRADUZIONI');
  process.exit(2);
}
const { leggiCatalogo } = require(path.join(finestra, 'catalogo.js'));

const leggi = (f) => fs.readFileSync(f, 'utf8');
const figure = ['resistenza', 'freccia_su', 'freccia_giu'];
// Where each file of the page comes from.
const origine = {
  'verifica.css': path.join(sorgenti, 'verifica.css'),
  'verifica.js': path.join(moduloCartella, 'verifica.js'),
  'separatore.js': path.join(finestra, 'separatore.js'),
  'fogli.js': path.join(sorgenti, 'fogli.js'),
};
// lingua.js runs in the head, before the others.
origine['lingua.js'] = path.join(finestra, 'lingua.js');
const script = ['verifica.js', 'separatore.js', 'fogli.js'];
const dataUrl = (tipo, f) => 'data:' + tipo + ';base64,' + fs.readFileSync(f).toString('base64');
const impronta = (testo) => "'sha256-" + crypto.createHash('sha256').update(testo, 'utf8').digest('base64') + "'";

function sostituisci(testo, cerca, con) {
  if (!testo.includes(cerca)) throw new Error('the page template lacks ' + cerca);
  return testo.split(cerca).join(con);
}

const POLITICA = '<meta http-equiv="Content-Security-Policy" content="POLITICA">';
const politica = (regole) => POLITICA.replace('POLITICA', regole.join('; '));
// Marks a text for the catalogues (lupdate reads it): the Italian itself.
const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
const kSenzaScript = QT_TRANSLATE_NOOP('Verifica', 'Questa pagina ha bisogno di JavaScript.');

// Each catalogue's texts that the page shows, by language code, sorted:
// the test maker's, and of the window's only the description of its form,
// the name of each sheet's schematic.
const attributo = (t) => String(t).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
function leggiCataloghi(descrizione) {
  return fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
    const codice = f.slice('ambivolta_'.length, -'.ts'.length);
    const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
    const testi = { Verifica: c.contesti.Verifica || {} };
    if (c.contesti.Form1 && descrizione in c.contesti.Form1) testi.Form1 = { [descrizione]: c.contesti.Form1[descrizione] };
    return { codice, testi };
  });
}

// The form's description as the module has it, in Italian; then the page.
// Written with then(), which lupdate's script reader (Qt 6.4) reads.
require(path.resolve(moduloUnico, 'verifica.js'))().then((modulo) => impacchetta(leggiCataloghi(modulo.forma(',').descrizione)));

function impacchetta(cataloghi) {
  let html = leggi(path.join(sorgenti, 'verifica.html'));
  html = sostituisci(html, '<noscript></noscript>', '<noscript><p lang="it">' + attributo(kSenzaScript) + '</p>' +
    cataloghi.map((c) => '<p lang="' + attributo(c.codice) + '">' +
      attributo((c.testi.Verifica || {})[kSenzaScript] || kSenzaScript) + '</p>').join('') + '</noscript>');

  // The pictures named in #figure, each with its size from its PNG header.
  const FIGURE = '<div id="figure" hidden></div>';
  function conFigure(testo, url) {
    const righe = figure.map((f) => {
      const png = fs.readFileSync(path.join(assets, f + '.png'));
      return '<span data-figura="' + f + '" data-url="' + url(f) + '" data-larghezza="' + png.readUInt32BE(16) +
          '" data-altezza="' + png.readUInt32BE(20) + '"></span>';
    });
    return sostituisci(testo, FIGURE, '<div id="figure" hidden>\n' + righe.join('\n') + '\n</div>');
  }

  // Inside a script element "</script" would end it and "<!--" changes how
  // it is parsed; both are written differently, to the same effect.
  const inline = (js) => '\n' + js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');

  // The folder, beside the window's page.
  const sito = path.join(uscita, 'sito');
  fs.mkdirSync(sito, { recursive: true });
  // A data block is not run: the policy need not name it.
  const blocchi = cataloghi.map((c) => '<script type="application/json" data-catalogo="' + attributo(c.codice) + '">' +
      inline(JSON.stringify(c.testi)) + '</script>').join('\n');
  html = sostituisci(html, '<script src="cataloghi.js"></script>', blocchi);

  let cartella = sostituisci(html, POLITICA, politica([
    "default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'", "style-src 'self'",
    "img-src 'self' data:", "base-uri 'none'", "form-action 'none'"]));
  cartella = conFigure(cartella, (f) => f + '.png');
  fs.writeFileSync(path.join(sito, 'verifica.html'), cartella);
  for (const f of ['verifica.css', 'lingua.js', ...script]) fs.copyFileSync(origine[f], path.join(sito, f));
  fs.copyFileSync(path.join(moduloCartella, 'verifica.wasm'), path.join(sito, 'verifica.wasm'));
  fs.copyFileSync(icona, path.join(sito, 'ambivolta.svg'));
  for (const f of figure) fs.copyFileSync(path.join(assets, f + '.png'), path.join(sito, f + '.png'));

  // The single file.
  const stile = '\n' + leggi(origine['verifica.css']);
  const corpi = [...script, 'lingua.js'].map((f) =>
    inline(leggi(f === 'verifica.js' ? path.join(moduloUnico, f) : origine[f])));
  let unico = html;
  unico = sostituisci(unico, POLITICA, politica([
    "default-src 'none'", "script-src " + corpi.map(impronta).join(' ') + " 'wasm-unsafe-eval'",
    "connect-src data:", "style-src " + impronta(stile), "img-src data:", "base-uri 'none'", "form-action 'none'"]));
  unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
    '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
  unico = sostituisci(unico, '<link rel="stylesheet" href="verifica.css">', '<style>' + stile + '</style>');
  unico = conFigure(unico, (f) => dataUrl('image/png', path.join(assets, f + '.png')));
  [...script, 'lingua.js'].forEach((f, i) => {
    unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>' + corpi[i] + '</script>');
  });
  fs.writeFileSync(path.join(uscita, 'ambivolta-verifica.html'), unico);
}
