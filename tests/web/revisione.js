// Lighthouse run on an address, as its command line runs it, with Debian's
// chromium: the report as an object. Shared by the Lighthouse test and the
// page's benchmark.
'use strict';
const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('./banco');

//   preset      'mobile' (a 412 x 823 phone, CPU slowed 4 times) or 'desktop'
//   categorie   the categories to audit
function audit(url, preset, categorie) {
  const cartella = fs.mkdtempSync(path.join(os.tmpdir(), 'ambivolta-lighthouse-'));
  const uscita = path.join(cartella, 'rapporto.json');
  const cli = require.resolve('lighthouse/cli/index.js');
  const argomenti = [cli, url, '--quiet', '--output=json', '--output-path=' + uscita,
    '--only-categories=' + categorie.join(','), '--chrome-flags=--headless=new --no-sandbox'];
  if (preset === 'desktop') argomenti.push('--preset=desktop');
  return new Promise((fatto, errore) => {
    execFile(process.execPath, argomenti, { env: { ...process.env, CHROME_PATH: chromium() }, timeout: 240000 },
      (e, stdout, stderr) => {
        try {
          if (e) throw new Error('lighthouse failed: ' + e.message + '\n' + stderr);
          fatto(JSON.parse(fs.readFileSync(uscita, 'utf8')));
        } catch (x) {
          errore(x);
        } finally {
          fs.rmSync(cartella, { recursive: true, force: true });
        }
      });
  });
}

module.exports = { audit };
