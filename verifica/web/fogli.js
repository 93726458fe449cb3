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
//
// Languages: the form and the messages are in the page's language
// (lingua.js: ?lingua=, else the browser's), the sheets and the key in the
// test's, chosen in the form ("Lingua della verifica") and kept in the
// address as lingua-verifica when it is not the page's. Both are looked up
// in the catalogues that the page carries (translations/, contexts
// Verifica and Moodle); the module gets them as they are.
/* global AmbivoltaVerificaModulo, AmbivoltaLingua, separatoreDecimale */
(function () {
  'use strict';

  const LETTERE = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ';
  const INGRESSI = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];

  // Marks a text for the catalogues (lupdate reads it); it stands for the
  // Italian text itself.
  const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
  // A text of the form in the page's language.
  const T = (testo) => AmbivoltaLingua.traduci('Verifica', testo);
  // A text in the language of a catalogue.
  const inLingua = (catalogo, testo) => {
    const t = catalogo.Verifica && catalogo.Verifica[testo];
    return typeof t === 'string' ? t : testo;
  };
  // Each language's code as the address and the form hold it: 'it' for
  // Italian, the catalogue's ('' in lingua.js) otherwise.
  const codice = (c) => c || 'it';

  // The form's texts, where each goes: [element, property, Italian text].
  const CAPTION = QT_TRANSLATE_NOOP('Verifica', 'Valori delle file');
  const DESCRIZIONE_VALORI =
      QT_TRANSLATE_NOOP('Verifica', 'E1 ed E2 in volt, R1, R2 e R3 in ohm; si possono cambiare');
  const TITOLO_PAGINA = QT_TRANSLATE_NOOP('Verifica', 'Prepara una verifica');
  const TESTI_DEL_MODULO = [
    ['#scelte h1', 'textContent', TITOLO_PAGINA],
    ['label[for="file"]', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Numero di file')],
    ['#file', 'title', QT_TRANSLATE_NOOP('Verifica', 'Quante file, da 1 a 26: Fila A, Fila B, ...')],
    ['label[for="seme"]', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Seme')],
    ['#seme', 'title', QT_TRANSLATE_NOOP('Verifica', 'Lo stesso seme d\u00E0 la stessa verifica')],
    ['#nuovo-seme', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Nuovo seme')],
    ['#nuovo-seme', 'title', QT_TRANSLATE_NOOP('Verifica', 'Estrae un altro seme e altri valori')],
    ['label[for="titolo"]', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Titolo')],
    ['label[for="lingua-verifica"]', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Lingua della verifica')],
    ['#lingua-verifica', 'title', QT_TRANSLATE_NOOP('Verifica', 'La lingua dei fogli e delle soluzioni')],
    ['label[for="metodo"]', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Metodo')],
    ['#metodo', 'title', QT_TRANSLATE_NOOP('Verifica', 'Il metodo che la verifica chiede e le soluzioni svolgono')],
    ['#controcorrente', 'title',
      QT_TRANSLATE_NOOP('Verifica', 'In ogni fila la stessa corrente scorre nel verso opposto alla freccia')],
    ['#testo-controcorrente', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Una corrente scorre contro la sua freccia')],
    ['#testo-suggerimento', 'textContent',
      QT_TRANSLATE_NOOP('Verifica', 'Le formule dei sette passaggi come suggerimento')],
    ['#intestazione-fila', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Fila')],
    ['#intestazione-ripristina', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Ripristina i valori estratti')],
    ['#stampa', 'textContent', QT_TRANSLATE_NOOP('Verifica', 'Stampa')],
    ['#stampa', 'title',
      QT_TRANSLATE_NOOP('Verifica', 'Stampa i fogli e le soluzioni, o li salva in PDF con la stampa del browser')],
  ];
  const RIPRISTINA = QT_TRANSLATE_NOOP('Verifica', 'Ripristina');
  const RIPRISTINA_TUTTO = QT_TRANSLATE_NOOP('Verifica', 'Ripristina i valori estratti');
  const NOME_FILA = QT_TRANSLATE_NOOP('Verifica', 'Fila %1');
  const NOME_LINGUA = QT_TRANSLATE_NOOP('Verifica', 'Italiano');
  const SENZA_CATALOGO =
      QT_TRANSLATE_NOOP('Verifica', 'La lingua \u00AB%1\u00BB non ha un catalogo: le lingue sono %2.');
  const NON_SI_AVVIA = QT_TRANSLATE_NOOP('Verifica', 'La pagina non si avvia: %1');
  // The Moodle export's button, in its own context.
  const SCARICA = QT_TRANSLATE_NOOP('Moodle', 'Scarica per Moodle');
  const SCARICA_TITOLO =
      QT_TRANSLATE_NOOP('Moodle', 'Scarica la verifica in un file Moodle XML: una domanda Cloze per fila');

  // The form in the page's language, and the choice of the test's: each
  // language the page has a catalogue of, named in its own words.
  function traduciModulo() {
    for (const [dove, proprieta, testo] of TESTI_DEL_MODULO) document.querySelector(dove)[proprieta] = T(testo);
    document.querySelector('#valori caption').textContent = T(CAPTION) + ': ' + T(DESCRIZIONE_VALORI);
    document.title = T(TITOLO_PAGINA);
    const moodle = document.getElementById('moodle');
    moodle.textContent = AmbivoltaLingua.traduci('Moodle', SCARICA);
    moodle.title = AmbivoltaLingua.traduci('Moodle', SCARICA_TITOLO);
    const scelta = document.getElementById('lingua-verifica');
    for (const c of AmbivoltaLingua.disponibili) {
      const o = document.createElement('option');
      o.value = codice(c);
      o.lang = codice(c);
      o.textContent = inLingua(AmbivoltaLingua.catalogoDi(c), NOME_LINGUA);
      scelta.appendChild(o);
    }
  }

  // A seed drawn at random, as the desktop draws it: a whole number from 1
  // to 999999, short enough to read out and to type.
  function semeCasuale() {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return String(1 + (a[0] % 999999));
  }

  // The choices from the address: ?file=4&seme=2027&titolo=...
  // &controcorrente=0&suggerimento=1&metodo=millman&B=24:12:2:4,5:10 (a
  // variant's own values, E1:E2:R1:R2:R3). What the address lacks takes its default; a
  // seed it lacks is drawn.
  function dallIndirizzo(titoloPredefinito) {
    const q = new URLSearchParams(location.search);
    const pagina = codice(AmbivoltaLingua.codice);
    const lingua = q.has('lingua-verifica') ? q.get('lingua-verifica') : pagina;
    const scelte = {
      lingua,
      file: q.has('file') ? q.get('file') : '4',
      seme: q.has('seme') ? q.get('seme') : semeCasuale(),
      titolo: q.has('titolo') ? q.get('titolo') : titoloPredefinito(lingua),
      controcorrente: q.get('controcorrente') !== '0',
      suggerimento: q.get('suggerimento') === '1',
      metodo: q.has('metodo') ? q.get('metodo') : 'thevenin',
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
    const q = new URLSearchParams(location.search);
    // The page's own language stays as the address gave it.
    for (const k of [...q.keys()]) if (k !== 'lingua') q.delete(k);
    q.set('file', scelte.file);
    q.set('seme', scelte.seme);
    if (scelte.lingua !== codice(AmbivoltaLingua.codice)) q.set('lingua-verifica', scelte.lingua);
    if (scelte.titolo !== titoloPredefinito(scelte.lingua)) q.set('titolo', scelte.titolo);
    if (!scelte.controcorrente) q.set('controcorrente', '0');
    if (scelte.suggerimento) q.set('suggerimento', '1');
    if (scelte.metodo !== 'thevenin') q.set('metodo', scelte.metodo);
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
      metodo: scelte.metodo,
      valori,
      // A test's language other than the page's: its numbers take that
      // language's separator.
      linguaScelta: scelte.lingua !== codice(AmbivoltaLingua.codice),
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
    // The catalogue of a language the address or the form names: null for
    // one the page has none of.
    const catalogoDi = (lingua) => {
      const c = lingua === 'it' ? '' : lingua;
      return AmbivoltaLingua.disponibili.includes(c) ? AmbivoltaLingua.catalogoDi(c) : null;
    };
    // The default title in the test's language.
    const predefinito = (lingua) => inLingua(catalogoDi(lingua) || {}, modulo.titoloPredefinito);
    const $ = (id) => document.getElementById(id);
    const campi = { file: $('file'), seme: $('seme'), titolo: $('titolo'), lingua: $('lingua-verifica'),
      metodo: $('metodo') };
    // The methods, named in the page's language; a code the address gives
    // that is none of them stays a choice of its own, which the module
    // refuses with the list.
    const metodi = modulo.metodi(AmbivoltaLingua.catalogo);
    $('metodo').replaceChildren(...metodi.map((m) => new Option(m.nome, m.codice)));
    const spunte = { controcorrente: $('controcorrente'), suggerimento: $('suggerimento') };
    const corpo = $('valori').tBodies[0];
    const messaggio = $('messaggio');
    const fogli = $('fogli');

    const scelte = dallIndirizzo(predefinito);
    if (!metodi.some((m) => m.codice === scelte.metodo)) $('metodo').append(new Option(scelte.metodo, scelte.metodo));
    for (const k of Object.keys(campi)) campi[k].value = scelte[k];
    for (const k of Object.keys(spunte)) spunte[k].checked = scelte[k];

    // One row of the table a variant: its five values, drawn or the
    // teacher's (what they typed, kept as typed), and a button back to the
    // drawn ones.
    // A variant's row, and under it the row of its warnings, shown when
    // there are some.
    const righeFile = () => [...corpo.querySelectorAll('tr[data-fila]')];
    function riga(i) {
      const l = LETTERE[i];
      let tr = righeFile()[i];
      if (tr) return tr;
      tr = corpo.insertRow();
      tr.dataset.fila = l;
      const sotto = corpo.insertRow();
      sotto.className = 'avviso';
      sotto.hidden = true;
      const cella = sotto.insertCell();
      cella.colSpan = INGRESSI.length + 2;
      cella.id = 'avviso-' + l;
      const th = elemento('th', '', T(NOME_FILA).replace('%1', l));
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
        box.setAttribute('aria-describedby', 'messaggio avviso-' + l);
        box.addEventListener('input', () => {
          scelte.proprie[l] = [...tr.querySelectorAll('input')].map((b) => b.value);
          aggiorna();
        });
        td.appendChild(box);
      });
      const td = tr.insertCell();
      const estratti = elemento('button', 'estratti', T(RIPRISTINA));
      estratti.type = 'button';
      estratti.title = T(RIPRISTINA_TUTTO);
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
      while (corpo.rows.length > 2 * n) corpo.deleteRow(-1);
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

    // On a screen narrower than an A4 page (a phone), the pages are shown
    // zoomed out to its width as a whole, so that nothing scrolls
    // sideways. They are laid out, and the key cut into pages, unzoomed
    // (aggiorna takes the zoom away first), as A4 prints them.
    function scala() {
      const larghezza = document.documentElement.clientWidth;
      fogli.style.zoom = '';
      const pagina = fogli.querySelector('.pagina');
      if (!pagina) return;
      const s = Math.min(1, (larghezza - 8) / (pagina.getBoundingClientRect().width + 8));
      if (s < 1) fogli.style.zoom = String(s);
    }

    // The refusals in the message line, their fields marked; each warning
    // at its variant's row, the row marked.
    function segnala(errori, avvisi) {
      const sbagliati = new Set(errori.map((e) => e.campo));
      for (const k of ['file', 'seme', 'lingua', 'metodo']) campi[k].setAttribute('aria-invalid', String(sbagliati.has(k)));
      for (const tr of righeFile()) {
        const male = sbagliati.has('valori-' + tr.dataset.fila);
        for (const box of tr.querySelectorAll('input')) box.setAttribute('aria-invalid', String(male));
        const suoi = avvisi.filter((a) => a.campo === 'valori-' + tr.dataset.fila).map((a) => a.messaggio);
        const sotto = tr.nextElementSibling;
        sotto.cells[0].textContent = suoi.join('\n');
        sotto.hidden = suoi.length === 0;
        tr.classList.toggle('con-avviso', suoi.length > 0);
      }
      messaggio.textContent = errori.map((e) => e.messaggio).join('\n');
    }

    function aggiorna() {
      const catalogo = catalogoDi(scelte.lingua);
      const esito = catalogo ? modulo.prepara(richiesta(scelte), separatore, AmbivoltaLingua.catalogo, catalogo)
        : { estratte: null, documento: null, avvisi: [], errori: [{ campo: 'lingua',
          messaggio: T(SENZA_CATALOGO).replace('%1', scelte.lingua)
            .replace('%2', AmbivoltaLingua.disponibili.map(codice).sort().join(', ')) }] };
      tabella(esito.estratte);
      segnala(esito.errori, esito.avvisi);
      fogli.style.zoom = '';
      fogli.replaceChildren();
      if (esito.documento) {
        const d = esito.documento;
        fogli.append(...d.fogli.map((f, i) => foglio(f, i + 1)));
        chiave(d.chiave, d.fogli.length + 1, fogli);
        fogli.lang = scelte.lingua;
      }
      scala();
      $('stampa').disabled = !esito.documento;
      $('moodle').disabled = !esito.documento;
      document.title = esito.documento ? scelte.titolo || predefinito(scelte.lingua) : T(TITOLO_PAGINA);
      nellIndirizzo(scelte, predefinito);
      return esito;
    }

    for (const k of Object.keys(campi)) {
      campi[k].addEventListener(k === 'lingua' || k === 'metodo' ? 'change' : 'input', () => {
        // A title the teacher left as it was follows the language.
        if (k === 'lingua' && scelte.titolo === predefinito(scelte.lingua)) {
          scelte.titolo = campi.titolo.value = predefinito(campi.lingua.value);
        }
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
    // The test for Moodle, written by the core in the test's language and
    // saved by the browser: the bytes become a file in the page itself, no
    // request made.
    $('moodle').addEventListener('click', () => {
      const catalogo = catalogoDi(scelte.lingua);
      const esito = catalogo ? modulo.moodle(richiesta(scelte), AmbivoltaLingua.catalogo, catalogo) : null;
      if (!esito || !esito.xml) {
        aggiorna();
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
    addEventListener('resize', scala);
    $('scelte').addEventListener('submit', (e) => e.preventDefault());

    aggiorna();
    // For tests and the curious: the test maker as the page holds it, under
    // the name the window's page uses for its own.
    // The window's description, which the tests measure the sheets against.
    const forma = modulo.forma(separatore, catalogoDi(scelte.lingua) || {});
    window.ambivolta = { modulo, forma, separatore, scelte, aggiorna,
      lingua: AmbivoltaLingua.codice };
  }

  traduciModulo();
  AmbivoltaVerificaModulo().then(avvia, (errore) => {
    document.getElementById('messaggio').textContent = T(NON_SI_AVVIA).replace('%1', String(errore));
  });
})();
