// The test maker's page. How data flows: the address and the form hold the
// teacher's choices as texts (scelte); the module's prepara() reads them in
// C++, draws the variants and writes the sheets and the key, or says what
// is wrong; this script lays the result out as A4 pages, each sheet's
// schematic the core's SVG, and writes the choices back into the address.
// "Scarica per Moodle" saves the core's Moodle XML file (the module's
// moodle()) as a download made in the page. Every text that
// reaches the page, from the address, the form or the module, goes in as
// text (textContent, value), never as markup; the one document parsed is
// the schematic's SVG, which the core writes with every text escaped.
// Nothing here reads a number.
/* global AmbivoltaVerificaModulo, separatoreDecimale */
(function () {
  'use strict';

  const LETTERE = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];

  // A seed drawn at random, as the desktop draws it: a whole number from 1
  // to 999999, short enough to read out and to type.
  function semeCasuale() {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return String(1 + (a[0] % 999999));
  }

  // The choices from the address: ?file=4&seme=2027&titolo=...
  // &controcorrente=0&suggerimento=1&B=24:12:2:4,5:10 (a variant's own
  // values, E1:E2:R1:R2:R3). What the address lacks takes its default; a
  // seed it lacks is drawn.
  function dallIndirizzo(titoloPredefinito) {
    const q = new URLSearchParams(location.search);
    const scelte = {
      file: q.has('file') ? q.get('file') : '4',
      seme: q.has('seme') ? q.get('seme') : semeCasuale(),
      titolo: q.has('titolo') ? q.get('titolo') : titoloPredefinito,
      controcorrente: q.get('controcorrente') !== '0',
      suggerimento: q.get('suggerimento') === '1',
      proprie: {},
    };
    for (const l of LETTERE) if (q.has(l)) scelte.proprie[l] = cinque(q.get(l));
    return scelte;
  }

  // A variant's own values as the five boxes of its row hold them: split at
  // the colons, any further colons left in the last box, so that joined
  // again they give back the very text.
  function cinque(testo) {
    const parti = testo.split(':');
    while (parti.length < INGRESSI.length) parti.push('');
    return [...parti.slice(0, INGRESSI.length - 1), parti.slice(INGRESSI.length - 1).join(':')];
  }
  const unite = (caselle) => caselle.join(':');

  function nellIndirizzo(scelte, titoloPredefinito) {
    const q = new URLSearchParams();
    q.set('file', scelte.file);
    q.set('seme', scelte.seme);
    if (scelte.titolo !== titoloPredefinito) q.set('titolo', scelte.titolo);
    if (!scelte.controcorrente) q.set('controcorrente', '0');
    if (scelte.suggerimento) q.set('suggerimento', '1');
    for (const l of LETTERE) if (l in scelte.proprie) q.set(l, unite(scelte.proprie[l]));
    const indirizzo = location.pathname + '?' + q.toString() + location.hash;
    try {
      history.replaceState(null, '', indirizzo);
    } catch (e) {
      // Some browsers keep the address of a page opened from a file as it
      // is; the page works the same.
    }
  }

  // What the module reads: the teacher's values by position, null for a
  // variant that keeps the drawn ones.
  function richiesta(scelte) {
    const valori = [];
    for (const l of LETTERE) valori.push(l in scelte.proprie ? unite(scelte.proprie[l]) : null);
    while (valori.length && valori[valori.length - 1] === null) valori.pop();
    return {
      file: scelte.file,
      seme: scelte.seme,
      titolo: scelte.titolo,
      controcorrente: scelte.controcorrente,
      suggerimento: scelte.suggerimento,
      valori,
    };
  }

  function elemento(tag, classe, testo) {
    const el = document.createElement(tag);
    if (classe) el.className = classe;
    if (testo !== undefined) el.textContent = testo;
    return el;
  }

  // A sheet's schematic: the core's SVG document, parsed as XML and put in
  // as it stands, the same drawing as the Moodle file's picture.
  function schema(svg) {
    const documento = new DOMParser().parseFromString(svg, 'image/svg+xml');
    return document.importNode(documento.documentElement, true);
  }

  function righe(contenitore, testi, classe) {
    for (const t of testi) contenitore.appendChild(elemento('p', classe, t));
  }

  // An A4 page: its body, then its footer at the bottom, the page's number
  // on the right.
  function pagina(classe, nome, piede, numero) {
    const s = elemento('section', 'pagina ' + classe);
    s.setAttribute('aria-label', nome);
    const corpo = elemento('div', 'corpo');
    const fondo = elemento('div', 'piede');
    fondo.appendChild(elemento('span', '', piede));
    fondo.appendChild(elemento('span', 'numero', String(numero)));
    s.append(corpo, fondo);
    return { s, corpo };
  }

  function foglio(f, numero) {
    const { s, corpo } = pagina('foglio', f.fila, f.piede, numero);
    const testata = elemento('div', 'testata');
    testata.append(elemento('h2', 'titolo-verifica', f.titolo), elemento('p', 'fila', f.fila));
    const intestazione = elemento('div', 'intestazione');
    righe(intestazione, f.intestazione);
    corpo.append(testata, intestazione, schema(f.schema), elemento('p', 'consegna', f.consegna));
    const domande = elemento('div', 'domande');
    righe(domande, f.domande);
    corpo.appendChild(domande);
    if (f.titoloSuggerimento) {
      const sugg = elemento('div', 'suggerimento');
      sugg.appendChild(elemento('h3', '', f.titoloSuggerimento));
      righe(sugg, f.suggerimento, 'formula');
      corpo.appendChild(sugg);
    }
    return s;
  }

  // The key on as many pages as it needs, each with the key's footer: the
  // variants one after the other, a new page where the next one does not
  // fit whole. The pages go into contenitore as they are made, to be
  // measured.
  function chiave(k, numero, contenitore) {
    let p = pagina('soluzioni', k.titolo, k.piede, numero);
    contenitore.appendChild(p.s);
    p.corpo.append(elemento('h2', '', k.titolo), elemento('p', 'sottotitolo', k.sottotitolo),
      elemento('p', 'nota', k.nota));
    for (const f of k.file) {
      const v = elemento('div', 'soluzione');
      v.appendChild(elemento('h3', '', f.fila));
      v.appendChild(elemento('p', 'valori-fila', f.valori));
      righe(v, f.passi, 'passo');
      v.appendChild(elemento('p', 'versi', f.versi));
      p.corpo.appendChild(v);
      if (p.corpo.scrollHeight > p.corpo.clientHeight && p.corpo.children.length > 1) {
        p = pagina('soluzioni', k.titolo, k.piede, ++numero);
        contenitore.appendChild(p.s);
        p.corpo.appendChild(v);
      }
    }
  }

  function avvia(modulo) {
    const separatore = separatoreDecimale();
    const forma = modulo.forma(separatore);
    const predefinito = modulo.titoloPredefinito;
    const $ = (id) => document.getElementById(id);
    const campi = { file: $('file'), seme: $('seme'), titolo: $('titolo') };
    const spunte = { controcorrente: $('controcorrente'), suggerimento: $('suggerimento') };
    const corpo = $('valori').tBodies[0];
    const messaggio = $('messaggio');
    const fogli = $('fogli');

    const scelte = dallIndirizzo(predefinito);
    for (const k of Object.keys(campi)) campi[k].value = scelte[k];
    for (const k of Object.keys(spunte)) spunte[k].checked = scelte[k];

    // One row of the table a variant: its five values, drawn or the
    // teacher's (what they typed, kept as typed), and a button back to the
    // drawn ones.
    function riga(i) {
      const l = LETTERE[i];
      let tr = corpo.rows[i];
      if (tr) return tr;
      tr = corpo.insertRow();
      tr.dataset.fila = l;
      const th = elemento('th', '', 'Fila ' + l);
      th.scope = 'row';
      th.id = 'fila-' + l;
      tr.appendChild(th);
      INGRESSI.forEach((nome, j) => {
        const td = tr.insertCell();
        const box = elemento('input', 'valore');
        box.type = 'text';
        box.id = 'valore-' + l + '-' + nome.slice(2);
        box.autocomplete = 'off';
        box.spellcheck = false;
        box.inputMode = 'decimal';
        box.setAttribute('aria-labelledby', th.id + ' ' + 'intestazione-' + j);
        box.addEventListener('input', () => {
          scelte.proprie[l] = [...tr.querySelectorAll('input')].map((b) => b.value);
          aggiorna();
        });
        td.appendChild(box);
      });
      const td = tr.insertCell();
      const estratti = elemento('button', 'estratti', 'Ripristina');
      estratti.type = 'button';
      estratti.title = 'Ripristina i valori estratti';
      estratti.setAttribute('aria-describedby', th.id);
      estratti.addEventListener('click', () => {
        delete scelte.proprie[l];
        aggiorna();
      });
      td.appendChild(estratti);
      return tr;
    }

    function tabella(estratte) {
      const n = estratte ? estratte.length : 0;
      while (corpo.rows.length > n) corpo.deleteRow(-1);
      for (let i = 0; i < n; ++i) {
        const tr = riga(i);
        const l = LETTERE[i];
        const proprie = l in scelte.proprie ? scelte.proprie[l] : null;
        const testi = proprie || estratte[i];
        tr.querySelectorAll('input').forEach((box, j) => {
          if (box.value !== testi[j]) box.value = testi[j];
        });
        tr.classList.toggle('proprie', proprie !== null);
        tr.querySelector('button').disabled = proprie === null;
      }
    }

    function segnala(errori) {
      const sbagliati = new Set(errori.map((e) => e.campo));
      for (const k of ['file', 'seme']) campi[k].setAttribute('aria-invalid', String(sbagliati.has(k)));
      for (const tr of corpo.rows) {
        const male = sbagliati.has('valori-' + tr.dataset.fila);
        for (const box of tr.querySelectorAll('input')) box.setAttribute('aria-invalid', String(male));
      }
      messaggio.textContent = errori.map((e) => e.messaggio).join('\n');
    }

    function aggiorna() {
      const esito = modulo.prepara(richiesta(scelte), separatore);
      tabella(esito.estratte);
      segnala(esito.errori);
      fogli.replaceChildren();
      if (esito.documento) {
        const d = esito.documento;
        fogli.append(...d.fogli.map((f, i) => foglio(f, i + 1)));
        chiave(d.chiave, d.fogli.length + 1, fogli);
      }
      $('stampa').disabled = !esito.documento;
      $('moodle').disabled = !esito.documento;
      document.title = esito.documento ? scelte.titolo || predefinito : 'Prepara una verifica';
      nellIndirizzo(scelte, predefinito);
      return esito;
    }

    for (const k of Object.keys(campi)) {
      campi[k].addEventListener('input', () => {
        scelte[k] = campi[k].value;
        aggiorna();
      });
    }
    for (const k of Object.keys(spunte)) {
      spunte[k].addEventListener('change', () => {
        scelte[k] = spunte[k].checked;
        aggiorna();
      });
    }
    $('nuovo-seme').addEventListener('click', () => {
      scelte.seme = campi.seme.value = semeCasuale();
      aggiorna();
    });
    $('stampa').addEventListener('click', () => window.print());
    // The test for Moodle, written by the core and saved by the browser:
    // the bytes become a file in the page itself, no request made.
    $('moodle').addEventListener('click', () => {
      const esito = modulo.moodle(richiesta(scelte));
      if (!esito.xml) {
        segnala(esito.errori);
        return;
      }
      const url = URL.createObjectURL(new Blob([esito.xml], { type: 'application/xml' }));
      const a = elemento('a');
      a.href = url;
      a.download = esito.nome;
      a.hidden = true;
      document.body.appendChild(a);
      a.click();
      a.remove();
      // Kept a while: a browser may start the download after the click.
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    });
    $('scelte').addEventListener('submit', (e) => e.preventDefault());

    aggiorna();
    // For tests and the curious: the test maker as the page holds it, under
    // the name the window's page uses for its own.
    window.ambivolta = { modulo, forma, separatore, scelte, aggiorna };
  }

  AmbivoltaVerificaModulo().then(avvia, (errore) => {
    document.getElementById('messaggio').textContent = 'La pagina non si avvia: ' + errore;
  });
})();
