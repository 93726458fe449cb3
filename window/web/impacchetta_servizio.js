// Writes the folder's service worker, sito/servizio.js, once every page of
// the folder is in it (the window's index.html, the test maker's
// verifica.html and their files): the worker keeps them all, so that the
// installed app opens each page offline after one visit. Its cache is
// named after everything it keeps, so a new build of any page gets a new
// cache and the old one is deleted. The file is rewritten only when it
// changes.
// node impacchetta_servizio.js SERVIZIO SITO
//   SERVIZIO  the worker's template, servizio.js
//   SITO      the folder of static files
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const SEGNAPOSTO = 'const CONTENUTO = null;';

// The worker for the files of the folder, as { nome: data } (the worker
// itself not among them).
function servizio(modello, file) {
  if (!modello.includes(SEGNAPOSTO)) throw new Error('the worker template lacks ' + SEGNAPOSTO);
  const nomi = Object.keys(file).sort();
  const impronta = crypto.createHash('sha256');
  for (const nome of nomi) impronta.update(nome).update(file[nome]);
  // The folder's address stands for index.html, as the app opens it.
  const elenco = ['./', ...nomi.filter((n) => n !== 'index.html')];
  return modello.split(SEGNAPOSTO).join('const CONTENUTO = ' +
    JSON.stringify({ nome: 'ambivolta-' + impronta.digest('hex').slice(0, 16), file: elenco }) + ';');
}

function scrivi(modello, sito) {
  const file = {};
  for (const nome of fs.readdirSync(sito)) {
    if (nome === 'servizio.js' || !fs.statSync(path.join(sito, nome)).isFile()) continue;
    file[nome] = fs.readFileSync(path.join(sito, nome));
  }
  if (!file['index.html']) throw new Error(sito + ' holds no index.html');
  const testo = servizio(fs.readFileSync(modello, 'utf8'), file);
  const uscita = path.join(sito, 'servizio.js');
  if (fs.existsSync(uscita) && fs.readFileSync(uscita, 'utf8') === testo) return;
  fs.writeFileSync(uscita, testo);
}

if (require.main === module) {
  const argomenti = process.argv.slice(2);
  if (argomenti.length !== 2) {
    console.error('usage: node impacchetta_servizio.js SERVIZIO SITO');
    process.exit(2);
  }
  scrivi(...argomenti);
}

module.exports = { servizio };
