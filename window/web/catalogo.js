// Reads a catalogue of translations/ (Qt Linguist's .ts, XML) into what the
// page looks its texts up in: { lingua: "en", contesti: { Form1: { <the
// Italian text>: <its translation>, ... }, ... } }. Node only: the packer
// (impacchetta.js) writes each catalogue into the page, and the page tests
// compare what the page shows with it. Texts that have left the code
// ("vanished", "obsolete") are left out; an unfinished or empty
// translation, or a plural form, which the page would not show right, is an
// error.
'use strict';
const sax = require('sax');

function leggiCatalogo(xml, nome) {
  const parser = sax.parser(true, { trim: false, normalize: false });
  const catalogo = { lingua: '', contesti: {} };
  const errori = [];
  let contesto = null;
  let messaggio = null;
  let testo = null;  // the open <name>, <source> or <translation>

  parser.onopentag = (nodo) => {
    switch (nodo.name) {
      case 'TS':
        catalogo.lingua = String(nodo.attributes.language || '').split('_')[0];
        break;
      case 'context':
        contesto = { nome: '', messaggi: [] };
        break;
      case 'message':
        if (nodo.attributes.numerus === 'yes') errori.push('a plural form (numerus), which the page does not show');
        messaggio = { sorgente: '', traduzione: '', tipo: '' };
        break;
      case 'name':
      case 'source':
      case 'translation':
        if (nodo.name === 'translation') messaggio.tipo = nodo.attributes.type || '';
        testo = { valore: '' };
        break;
      case 'byte': {
        // A character XML cannot hold, such as CR: value="xd" (hex) or "13".
        const v = String(nodo.attributes.value);
        const codice = v[0] === 'x' ? parseInt(v.slice(1), 16) : parseInt(v, 10);
        if (testo && Number.isFinite(codice)) testo.valore += String.fromCharCode(codice);
        else errori.push('a <byte> outside a text, or unreadable: ' + v);
        break;
      }
      default:
        break;
    }
  };
  parser.ontext = (t) => { if (testo) testo.valore += t; };
  parser.oncdata = parser.ontext;
  parser.onclosetag = (tag) => {
    switch (tag) {
      case 'name':
        if (contesto && !messaggio) contesto.nome = testo.valore;
        testo = null;
        break;
      case 'source':
        messaggio.sorgente = testo.valore;
        testo = null;
        break;
      case 'translation':
        messaggio.traduzione = testo.valore;
        testo = null;
        break;
      case 'message':
        contesto.messaggi.push(messaggio);
        messaggio = null;
        break;
      case 'context': {
        const testi = catalogo.contesti[contesto.nome] || (catalogo.contesti[contesto.nome] = {});
        for (const m of contesto.messaggi) {
          if (m.tipo === 'vanished' || m.tipo === 'obsolete') continue;
          if (m.tipo === 'unfinished' || m.traduzione === '') {
            errori.push('unfinished: ' + contesto.nome + ' "' + m.sorgente + '"');
            continue;
          }
          testi[m.sorgente] = m.traduzione;
        }
        contesto = null;
        break;
      }
      default:
        break;
    }
  };
  parser.onerror = (e) => { throw new Error((nome || 'catalogue') + ': ' + e.message); };
  parser.write(xml).close();
  if (!catalogo.lingua) errori.push('no language in <TS language="...">');
  if (errori.length) throw new Error((nome || 'catalogue') + ':\n  ' + errori.join('\n  '));
  return catalogo;
}

module.exports = { leggiCatalogo };
