// Packs the page in its two forms:
//   ambivolta.html  one self-contained file: styles, scripts, pictures and
//                   the WebAssembly inside; opens from a file, offline;
//   sito/           the same page as static files for any web server.
// node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA
//   SORGENTI         folder of ambivolta.html, ambivolta.css and the scripts
//   ASSETS           folder of the pictures (resistenza.png ...)
//   ICONA            the program's icon, SVG
//   MODULO_CARTELLA  the module built with its .wasm beside it
//   MODULO_UNICO     the module built with its .wasm embedded
//   USCITA           where both forms go
'use strict';
const fs = require('fs');
const path = require('path');

const [sorgenti, assets, icona, moduloCartella, moduloUnico, uscita] = process.argv.slice(2);
if (!uscita) {
  console.error('usage: node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA');
  process.exit(2);
}

const leggi = (f) => fs.readFileSync(f, 'utf8');
const figure = ['resistenza.png', 'freccia_su.png', 'freccia_giu.png'];
const script = ['ambivolta.js', 'costruisci.js', 'pagina.js'];
const dataUrl = (tipo, f) => 'data:' + tipo + ';base64,' + fs.readFileSync(f).toString('base64');

function sostituisci(testo, cerca, con) {
  if (!testo.includes(cerca)) throw new Error('the page template lacks ' + cerca);
  return testo.split(cerca).join(con);
}

const html = leggi(path.join(sorgenti, 'ambivolta.html'));
const css = leggi(path.join(sorgenti, 'ambivolta.css'));

// The folder.
const sito = path.join(uscita, 'sito');
fs.rmSync(sito, { recursive: true, force: true });
fs.mkdirSync(sito, { recursive: true });
fs.writeFileSync(path.join(sito, 'index.html'), html);
fs.writeFileSync(path.join(sito, 'ambivolta.css'), css);
fs.copyFileSync(icona, path.join(sito, 'ambivolta.svg'));
for (const f of figure) fs.copyFileSync(path.join(assets, f), path.join(sito, f));
fs.copyFileSync(path.join(moduloCartella, 'ambivolta.js'), path.join(sito, 'ambivolta.js'));
fs.copyFileSync(path.join(moduloCartella, 'ambivolta.wasm'), path.join(sito, 'ambivolta.wasm'));
for (const f of script.slice(1)) fs.copyFileSync(path.join(sorgenti, f), path.join(sito, f));

// The single file.
let stile = css;
for (const f of figure) stile = sostituisci(stile, 'url(' + f + ')', 'url(' + dataUrl('image/png', path.join(assets, f)) + ')');
// Inside a script element "</script" would end it and "<!--" changes how
// it is parsed; both are written differently, to the same effect.
const inline = (js) => js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');
let unico = html;
unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
  '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
unico = sostituisci(unico, '<link rel="stylesheet" href="ambivolta.css">', '<style>\n' + stile + '</style>');
for (const f of script) {
  const file = f === 'ambivolta.js' ? path.join(moduloUnico, f) : path.join(sorgenti, f);
  unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>\n' + inline(leggi(file)) + '</script>');
}
fs.writeFileSync(path.join(uscita, 'ambivolta.html'), unico);
