// The test maker's page. How data flows: the address and the form hold the
// teacher's choices as texts (scelte); the module's prepara() reads them in
// C++, draws the variants and writes the sheets and the key, or says what
// is wrong; this script lays the result out as A4 pages, each sheet's
// schematic drawn as vectors from the window's description (the module's
// forma()), and writes the choices back into the address. Every text that
// reaches the page, from the address, the form or the module, goes in as
// text (textContent, value), never as markup. Nothing here reads a number.
//
// Languages: the form and the messages are in the page's language
// (lingua.js: ?lingua=, else the browser's), the sheets and the key in the
// test's, chosen in the form ("Lingua della verifica") and kept in the
// address as lingua-verifica when it is not the page's. Both are looked up
// in the catalogues that the page carries (translations/, context
// Verifica); the module gets them as they are.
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

  // The form in the page's language, and the choice of the test's: each
  // language the page has a catalogue of, named in its own words.
  function traduciModulo() {
    for (const [dove, proprieta, testo] of TESTI_DEL_MODULO) document.querySelector(dove)[proprieta] = T(testo);
    document.querySelector('#valori caption').textContent = T(CAPTION) + ': ' + T(DESCRIZIONE_VALORI);
    document.title = T(TITOLO_PAGINA);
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
  // &controcorrente=0&suggerimento=1&B=24:12:2:4,5:10 (a variant's own
  // values, E1:E2:R1:R2:R3). What the address lacks takes its default; a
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

  const SVG = 'http://www.w3.org/2000/svg';
  const colore = (n) => '#' + n.toString(16).padStart(6, '0');
  // What a sheet of paper shows of the window: no step buttons, no Bt and
  // no Tx, which it cannot press or open.
  const SOLO_FINESTRA = ['passo', 'tasto', 'multiriga'];

  function disegno(tag, attributi) {
    const el = document.createElementNS(SVG, tag);
    for (const [k, v] of Object.entries(attributi)) el.setAttribute(k, v);
    return el;
  }

  // A described font as SVG attributes: its face and the faces that stand
  // for it, its size in pixels of 96 dots per inch.
  function carattere(c) {
    return {
      'font-family': c.famiglia + ', "Liberation Sans", Arimo, Helvetica, sans-serif',
      'font-size': (c.punti * 96) / 72,
      'font-weight': c.grassetto ? 'bold' : 'normal',
    };
  }

  // A control's filled rectangle, in its parent's coordinates.
  const campo = (r, fondo) => disegno('rect', { x: r.x, y: r.y, width: r.larghezza, height: r.altezza, fill: fondo });

  function scritta(testo, attributi) {
    const t = disegno('text', attributi);
    t.setAttributeNS('http://www.w3.org/XML/1998/namespace', 'xml:space', 'preserve');
    t.textContent = testo;
    return t;
  }

  // The window's schematic drawn from its description as vectors, as the
  // window lays it out, in its pixels at 96 dots per inch, scaled to the
  // 180 mm between the margins: the form's background, the wires, then back
  // to front each panel with its picture (unscaled at its client area's
  // corner, cut at its edge), its flat border, and inside it the disc, the
  // label and the value box showing its text from caselle.
  //   figure: picture name -> { url, larghezza, altezza }
  function schema(forma, figure, caselle) {
    const s = disegno('svg', {
      class: 'schema', role: 'img', viewBox: '0 0 ' + forma.larghezza + ' ' + forma.altezza,
      width: '180mm', height: ((180 * forma.altezza) / forma.larghezza).toFixed(3) + 'mm',
    });
    s.setAttribute('aria-label', forma.descrizione + ': ' +
        INGRESSI.map((n) => n.slice(2) + ' ' + caselle[n]).join(', '));
    const c = forma.colori;
    s.appendChild(disegno('rect', { width: forma.larghezza, height: forma.altezza, fill: colore(forma.fondo) }));
    for (const f of forma.fili) {
      s.appendChild(disegno('line', {
        x1: f.x1, y1: f.y1, x2: f.x2, y2: f.y2, stroke: colore(c.testo), 'stroke-width': forma.spessoreFilo,
        'stroke-linecap': 'round',
      }));
    }
    // Each panel's client area, where its children stand, cut at its edge.
    const dentro = new Map([[forma.nome, s]]);
    for (const k of forma.controlli) {
      if (SOLO_FINESTRA.includes(k.genere)) continue;
      const r = k.px;
      const qui = dentro.get(k.genitore);
      if (k.genere === 'pannello') {
        const bordo = k.bordo === 'piatto' ? 1 : 0;
        qui.appendChild(campo(r, colore(k.fondo)));
        const cliente = disegno('svg', {
          x: r.x + bordo, y: r.y + bordo, width: r.larghezza - 2 * bordo, height: r.altezza - 2 * bordo,
        });
        const figura = figure[k.figura];
        if (figura) {
          cliente.appendChild(disegno('image', {
            href: figura.url, width: figura.larghezza, height: figura.altezza, 'image-rendering': 'pixelated',
          }));
        }
        qui.appendChild(cliente);
        if (bordo) {
          qui.appendChild(disegno('rect', {
            x: r.x + 0.5, y: r.y + 0.5, width: r.larghezza - 1, height: r.altezza - 1, fill: 'none',
            stroke: colore(c.bordo), 'stroke-width': 1,
          }));
        }
        dentro.set(k.nome, cliente);
      } else if (k.genere === 'disco') {
        qui.appendChild(disegno('circle', {
          cx: r.x + r.larghezza / 2, cy: r.y + r.altezza / 2, r: r.larghezza / 2 - 1, fill: colore(k.fondo),
          stroke: colore(c.testo), 'stroke-width': 2,
        }));
      } else if (k.genere === 'etichetta') {
        if (k.fondo !== null) qui.appendChild(campo(r, colore(k.fondo)));
        // Object.assign, not an object's spread, which lupdate's reader
        // (Qt 6.4) does not read.
        qui.appendChild(scritta(k.testo, Object.assign({
          x: r.x, y: r.y, 'dominant-baseline': 'text-before-edge', fill: colore(c.testo),
        }, carattere(k.carattere))));
      } else if (k.genere === 'ingresso' || k.genere === 'risultato') {
        qui.appendChild(disegno('rect', {
          x: r.x + 0.5, y: r.y + 0.5, width: r.larghezza - 1, height: r.altezza - 1,
          fill: colore(k.fondo !== null ? k.fondo : c.fondoCasella), stroke: colore(c.bordo), 'stroke-width': 1,
        }));
        // Inside the border, the box's margin of two pixels.
        const t = scritta(caselle[k.nome], Object.assign({
          x: r.x + 3, y: r.y + r.altezza / 2, 'dominant-baseline': 'central',
          fill: colore(k.genere === 'risultato' ? c.testoDisabilitato : c.testo),
        }, carattere(k.carattere)));
        t.dataset.casella = k.nome;
        t.dataset.genere = k.genere;
        qui.appendChild(t);
      }
    }
    return s;
  }

  // The pictures of the schematic, as the page names them: where each is
  // (a file beside the page, or inside it), and its size in pixels.
  function figureDellaPagina() {
    const figure = {};
    for (const el of document.querySelectorAll('#figure [data-figura]')) {
      figure[el.dataset.figura] = { url: el.dataset.url, larghezza: Number(el.dataset.larghezza),
        altezza: Number(el.dataset.altezza) };
    }
    return figure;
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

  function foglio(forma, figure, f, numero) {
    const { s, corpo } = pagina('foglio', f.fila, f.piede, numero);
    const testata = elemento('div', 'testata');
    testata.append(elemento('h2', 'titolo-verifica', f.titolo), elemento('p', 'fila', f.fila));
    const intestazione = elemento('div', 'intestazione');
    righe(intestazione, f.intestazione);
    corpo.append(testata, intestazione, schema(forma, figure, f.caselle), elemento('p', 'consegna', f.consegna));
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
    const figure = figureDellaPagina();
    // The catalogue of a language the address or the form names: null for
    // one the page has none of.
    const catalogoDi = (lingua) => {
      const c = lingua === 'it' ? '' : lingua;
      return AmbivoltaLingua.disponibili.includes(c) ? AmbivoltaLingua.catalogoDi(c) : null;
    };
    // The default title in the test's language.
    const predefinito = (lingua) => inLingua(catalogoDi(lingua) || {}, modulo.titoloPredefinito);
    // The window's description, for the schematic's name, in the test's
    // language.
    const forme = new Map();
    const formaIn = (lingua) => {
      if (!forme.has(lingua)) forme.set(lingua, modulo.forma(separatore, catalogoDi(lingua) || {}));
      return forme.get(lingua);
    };
    const $ = (id) => document.getElementById(id);
    const campi = { file: $('file'), seme: $('seme'), titolo: $('titolo'), lingua: $('lingua-verifica') };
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
      for (const k of ['file', 'seme', 'lingua']) campi[k].setAttribute('aria-invalid', String(sbagliati.has(k)));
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
        const forma = formaIn(scelte.lingua);
        fogli.append(...d.fogli.map((f, i) => foglio(forma, figure, f, i + 1)));
        chiave(d.chiave, d.fogli.length + 1, fogli);
        fogli.lang = scelte.lingua;
      }
      scala();
      $('stampa').disabled = !esito.documento;
      document.title = esito.documento ? scelte.titolo || predefinito(scelte.lingua) : T(TITOLO_PAGINA);
      nellIndirizzo(scelte, predefinito);
      return esito;
    }

    for (const k of Object.keys(campi)) {
      campi[k].addEventListener(k === 'lingua' ? 'change' : 'input', () => {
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
    addEventListener('resize', scala);
    $('scelte').addEventListener('submit', (e) => e.preventDefault());

    aggiorna();
    // For tests and the curious: the test maker as the page holds it, under
    // the name the window's page uses for its own.
    window.ambivolta = { modulo, forma: formaIn(scelte.lingua), separatore, scelte, aggiorna,
      lingua: AmbivoltaLingua.codice };
  }

  traduciModulo();
  AmbivoltaVerificaModulo().then(avvia, (errore) => {
    document.getElementById('messaggio').textContent = T(NON_SI_AVVIA).replace('%1', String(errore));
  });
})();
