// Packs the page in its two forms:
//   ambivolta.html  one self-contained file: styles, scripts, pictures and
//                   the WebAssembly inside; opens from a file, offline;
//   sito/           the same page as static files for any web server.
// node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI
//   SORGENTI         folder of ambivolta.html, ambivolta.css and the scripts
//   ASSETS           folder of the pictures (resistenza.png ...)
//   ICONA            the program's icon, SVG
//   MODULO_CARTELLA  the module built with its .wasm beside it
//   MODULO_UNICO     the module built with its .wasm embedded
//   USCITA           where both forms go
//   TRADUZIONI       the catalogues, ambivolta_<code>.ts: each becomes a
//                    script of the page, lingue/<code>.js in the folder and
//                    inside the single file, in the head before lingua.js
// node finds sax (Debian's node-sax) through NODE_PATH.
'use strict';
const fs = require('fs');
const path = require('path');
const { leggiCatalogo } = require('./catalogo.js');

const [sorgenti, assets, icona, moduloCartella, moduloUnico, uscita, traduzioni] = process.argv.slice(2);
if (!traduzioni) {
  console.error('usage: node impacchetta.js SORGENTI ASSETS ICONA MODULO_CARTELLA MODULO_UNICO USCITA TRADUZIONI');
  process.exit(2);
}

// Marks a text for the catalogues (lupdate reads it): the Italian itself.
const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
const kSenzaScript = QT_TRANSLATE_NOOP('Pagina', 'Ambivolta ha bisogno di JavaScript.');

const leggi = (f) => fs.readFileSync(f, 'utf8');
const figure = ['resistenza.png', 'freccia_su.png', 'freccia_giu.png'];
const script = ['lingua.js', 'ambivolta.js', 'costruisci.js', 'pagina.js'];

// The catalogues, by language code, as scripts that the page loads: the
// texts of the page, not those of the desktop entry and the metainfo.
const perLaPagina = (contesti) => Object.fromEntries(Object.entries(contesti).filter(([k]) => k !== 'Desktop'));
const cataloghi = fs.readdirSync(traduzioni).filter((f) => /^ambivolta_.+\.ts$/.test(f)).sort().map((f) => {
  const codice = f.slice('ambivolta_'.length, -'.ts'.length);
  const c = leggiCatalogo(leggi(path.join(traduzioni, f)), f);
  if (c.lingua !== codice.split('_')[0]) throw new Error(f + ' holds the language ' + c.lingua);
  const js = '(self.AmbivoltaCataloghi = self.AmbivoltaCataloghi || {})[' + JSON.stringify(codice) + '] = ' +
      JSON.stringify(perLaPagina(c.contesti)) + ';\n';
  return { codice, contesti: c.contesti, js, file: 'lingue/' + codice + '.js' };
});

// Without scripts the page cannot choose: the notice in every language.
const html_ = (t) => t.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const senzaScript = '<noscript><p lang="it">' + html_(kSenzaScript) + '</p>' + cataloghi.map((c) =>
  '<p lang="' + c.codice + '">' + html_((c.contesti.Pagina || {})[kSenzaScript] || kSenzaScript) + '</p>').join('') +
  '</noscript>';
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
const tagCataloghi = cataloghi.map((c) => '<script src="' + c.file + '"></script>').join('\n');
let indice = sostituisci(html, '<script src="cataloghi.js"></script>', tagCataloghi);
indice = sostituisci(indice, '<noscript></noscript>', senzaScript);
fs.writeFileSync(path.join(sito, 'index.html'), indice);
fs.mkdirSync(path.join(sito, 'lingue'));
for (const c of cataloghi) fs.writeFileSync(path.join(sito, c.file), c.js);
fs.writeFileSync(path.join(sito, 'ambivolta.css'), css);
fs.copyFileSync(icona, path.join(sito, 'ambivolta.svg'));
for (const f of figure) fs.copyFileSync(path.join(assets, f), path.join(sito, f));
fs.copyFileSync(path.join(moduloCartella, 'ambivolta.js'), path.join(sito, 'ambivolta.js'));
fs.copyFileSync(path.join(moduloCartella, 'ambivolta.wasm'), path.join(sito, 'ambivolta.wasm'));
for (const f of script.filter((f) => f !== 'ambivolta.js')) fs.copyFileSync(path.join(sorgenti, f), path.join(sito, f));

// The single file.
let stile = css;
for (const f of figure) stile = sostituisci(stile, 'url(' + f + ')', 'url(' + dataUrl('image/png', path.join(assets, f)) + ')');
// Inside a script element "</script" would end it and "<!--" changes how
// it is parsed; both are written differently, to the same effect.
const inline = (js) => js.replace(/<\/script/gi, '<\\/script').replace(/<!--/g, '<\\!--');
let unico = html;
unico = sostituisci(unico, '<script src="cataloghi.js"></script>',
  cataloghi.map((c) => '<script>\n' + inline(c.js) + '</script>').join('\n'));
unico = sostituisci(unico, '<noscript></noscript>', senzaScript);
unico = sostituisci(unico, '<link rel="icon" href="ambivolta.svg">',
  '<link rel="icon" href="' + dataUrl('image/svg+xml', icona) + '">');
unico = sostituisci(unico, '<link rel="stylesheet" href="ambivolta.css">', '<style>\n' + stile + '</style>');
for (const f of script) {
  const file = f === 'ambivolta.js' ? path.join(moduloUnico, f) : path.join(sorgenti, f);
  unico = sostituisci(unico, '<script src="' + f + '"></script>', '<script>\n' + inline(leggi(file)) + '</script>');
}
fs.writeFileSync(path.join(uscita, 'ambivolta.html'), unico);
