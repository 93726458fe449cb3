// The practice page. How data flows: the seed comes from the address
// (?seme=S) or is drawn at random, and the method from ?metodo=M or the
// page's choice; both go in as text; the module's esercizio() reads them
// with the core's reading, draws the test maker's Fila A for the seed and
// gives the schematic's nine box texts and the method's questions, which
// replace the page's own (Thévenin's seven) for another method; on
// "Controlla" the answers and the choice's checkboxes go to controlla() as
// they stand, which reads each answer with the project's number reading,
// grades it with the core's one rule, names a typical mistake of the
// method where the answer matches one and works the line for each wrong
// answer; then a link opens the lesson program at the same circuit. This script only
// lays the verdicts out, in the page's language (testi.js): every text that
// reaches the page goes in as text (textContent, value), never as markup.
// Nothing here reads a number. The address follows every new exercise.
/* global AmbivoltaEsercizioModulo, AmbivoltaLingua, AmbivoltaTestiEsercizio, separatoreDecimale, avviaModulo */
(function () {
  'use strict';

  const T = AmbivoltaTestiEsercizio;
  const $ = (id) => document.getElementById(id);
  // The questions and the choice's boxes as the page now holds them.
  let SIMBOLI = T.domande.map((d) => d[0]);
  let SCELTE = ['I1', 'I2', 'I3'];

  // A seed drawn at random, as the test maker draws it: a whole number
  // from 1 to 999999, short enough to read out and to type.
  function semeCasuale() {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return String(1 + (a[0] % 999999));
  }

  // The seed and the method into the address (Thévenin's, the default,
  // left out), the rest of it (?lingua=) kept.
  function nellIndirizzo(seme, metodo) {
    const q = new URLSearchParams(location.search);
    q.set('seme', seme);
    if (metodo === 'thevenin') q.delete('metodo');
    else q.set('metodo', metodo);
    try {
      history.replaceState(null, '', location.pathname + '?' + q.toString() + location.hash);
    } catch (e) {
      // Some browsers keep the address of a page opened from a file as it
      // is; the page works the same.
    }
  }

  // The questions of a method, [[symbol, unit, text]], in place of the
  // page's: each block a copy of the first one's, its ids, texts and names
  // its own; and the choice's boxes, each a copy of the first one's.
  function domande(lista, scelte) {
    const blocchi = [...document.querySelectorAll('#risposte .domanda')];
    const modello = blocchi[0];
    for (const [s, unita, testo] of lista) {
      const b = modello.cloneNode(true);
      b.id = 'blocco-' + s;
      const etichetta = b.querySelector('label');
      etichetta.id = 'domanda-' + s;
      etichetta.htmlFor = 'risposta-' + s;
      etichetta.textContent = testo;
      const box = b.querySelector('input');
      box.id = 'risposta-' + s;
      box.name = s;
      box.value = '';
      box.removeAttribute('aria-invalid');
      box.setAttribute('aria-labelledby', 'domanda-' + s + ' unita-' + s);
      box.setAttribute('aria-describedby', 'esito-' + s);
      const u = b.querySelector('.unita');
      u.id = 'unita-' + s;
      u.textContent = unita;
      const segno = b.querySelector('.segno');
      segno.id = 'segno-' + s;
      segno.setAttribute('aria-label', T.componi(T.composti.segno, s));
      b.querySelector('.esito').id = 'esito-' + s;
      $('versi').before(b);
    }
    for (const b of blocchi) b.remove();
    const etichette = [...document.querySelectorAll('#versi .spunte label')];
    for (const nome of scelte) {
      const l = etichette[0].cloneNode(true);
      const c = l.querySelector('input');
      c.id = 'contro-' + nome;
      c.checked = false;
      l.replaceChildren(c, ' ' + nome);
      etichette[0].parentNode.appendChild(l);
    }
    for (const l of etichette) l.remove();
    SIMBOLI = lista.map((d) => d[0]);
    SCELTE = scelte;
  }

  function avvia(modulo) {
    const separatore = separatoreDecimale();
    const catalogo = AmbivoltaLingua.catalogo;
    const risposte = () => SIMBOLI.map((s) => $('risposta-' + s));
    const contro = () => SCELTE.map((c) => $('contro-' + c));
    const indirizzo = new URLSearchParams(location.search);
    let seme = '';
    let metodo = indirizzo.get('metodo') || 'thevenin';
    let domandeDi = 'thevenin';
    let lezione = '';

    // Every verdict cleared: a new exercise, or the answers checked anew.
    function pulisci() {
      for (const s of SIMBOLI) {
        $('esito-' + s).replaceChildren();
        $('esito-' + s).className = 'esito';
        delete $('esito-' + s).dataset.sbaglio;
        $('risposta-' + s).removeAttribute('aria-invalid');
      }
      $('esito-versi').replaceChildren();
      $('esito-versi').className = 'esito';
      $('punteggio').textContent = '';
      $('lezione').hidden = true;
    }

    // The method's questions, its choice and its task, once it changes;
    // the list of methods in the page's language.
    function perIlMetodo(e) {
      const scelta = $('metodo');
      if (scelta.options.length !== e.metodi.length) {
        scelta.replaceChildren(...e.metodi.map((m) => new Option(m.nome, m.codice)));
        scelta.disabled = false;
      }
      scelta.value = e.metodo;
      if (e.metodo === domandeDi) return;
      const thevenin = e.metodo === 'thevenin';
      domande(thevenin ? T.domande.map(([s, u, d]) => [s, u, T.traduci(d)])
        : e.domande.map((d) => [d.simbolo, d.unita, d.testo]), e.scelte);
      $('domanda-versi').textContent = thevenin ? T.traduci(T.fissi['domanda-versi']) : e.domandaScelta;
      $('consegna').textContent = thevenin ? T.traduci(T.fissi.consegna) : T.componi(T.composti.consegna, e.nome);
      domandeDi = e.metodo;
    }

    // The exercise of a seed, given as text: the schematic with the five
    // values, the boxes emptied for a new one (at the start they keep what
    // was typed while the module loaded); or the seed's message, the text
    // shown as text, and no exercise.
    function mostra(testo, nuovo) {
      const e = modulo.esercizio(testo, separatore, catalogo, metodo);
      metodo = e.metodo;
      perIlMetodo(e);
      pulisci();
      if (nuovo) {
        for (const box of risposte()) box.value = '';
        for (const c of contro()) c.checked = false;
      }
      $('schema').replaceChildren();
      $('valori').textContent = '';
      $('errore-seme').textContent = '';
      $('seme').textContent = testo;
      const pronto = !e.errore;
      $('controlla').disabled = !pronto;
      if (!pronto) {
        seme = '';
        $('errore-seme').textContent = T.componi(T.composti.semeSbagliato, testo);
        return e;
      }
      seme = e.seme;
      lezione = e.lezione;
      $('seme').textContent = seme;
      $('schema').appendChild(schema(e));
      $('valori').textContent = e.valori;
      if (e.metodoSbagliato) $('errore-seme').textContent = T.componi(T.composti.metodoSbagliato, indirizzo.get('metodo'));
      nellIndirizzo(seme, metodo);
      return e;
    }

    // The core's SVG document of the schematic, made of the drawn values
    // alone, read as SVG (no script in it runs, and none is there) into
    // the page.
    function schema(e) {
      const documento = new DOMParser().parseFromString(e.schema, 'image/svg+xml');
      return document.importNode(documento.documentElement, true);
    }

    function riga(classe, testo) {
      const p = document.createElement('p');
      p.className = classe;
      p.textContent = testo;
      return p;
    }

    function controlla() {
      pulisci();
      const caselle = risposte();
      const spunte = contro();
      const esito = modulo.controlla(seme, caselle.map((b) => b.value), spunte.map((c) => c.checked), separatore, metodo);
      let primo = null;
      esito.voci.forEach((v, i) => {
        const dove = $('esito-' + v.simbolo);
        if (v.esito === 'vuota') return;
        dove.classList.add(v.esito);
        dove.dataset.sbaglio = v.sbaglio;
        if (v.esito === 'giusta') {
          dove.appendChild(riga('verdetto', T.traduci(T.composti.giusta)));
          return;
        }
        caselle[i].setAttribute('aria-invalid', 'true');
        if (!primo) primo = caselle[i];
        if (v.esito === 'illeggibile') {
          dove.appendChild(riga('verdetto', T.componi(T.composti.illeggibile, '2' + separatore + '38')));
          return;
        }
        dove.appendChild(riga('verdetto', T.traduci(T.composti.sbagliata)));
        if (v.messaggio) dove.appendChild(riga('sbaglio', T.componi(T.composti.sbaglio, T.traduci(v.messaggio))));
        dove.appendChild(riga('titolo-svolgimento', T.traduci(T.composti.svolgimento)));
        dove.appendChild(riga('svolgimento', v.svolgimento));
      });
      // The choice is answered once a box is ticked: the currents against
      // their arrows, or the generators that absorb power.
      if (spunte.some((c) => c.checked)) {
        const versi = $('esito-versi');
        const correnti = SCELTE.includes('I1');
        versi.classList.add(esito.versi.giusto ? 'giusta' : 'sbagliata');
        versi.appendChild(riga('verdetto', esito.versi.giusto ? T.traduci(T.composti.versiGiusti)
          : esito.versi.contro ? T.componi(correnti ? T.composti.controAlcune : T.composti.assorbeAlcuni, esito.versi.contro)
            : T.traduci(correnti ? T.composti.controNessuna : T.composti.assorbeNessuno)));
        if (!esito.versi.giusto && !primo) primo = spunte[0];
      }
      $('punteggio').textContent = T.componi(T.composti.punteggio, esito.giuste, SIMBOLI.length);
      // After the check, the same circuit in the lesson program, in the
      // page's language when the address chose one.
      // The single file's lesson is its sibling, ambivolta-metodi.html.
      $('link-lezione').href = ($('modulo') ? 'ambivolta-' : '') + lezione +
        (indirizzo.has('lingua') ? '&lingua=' + encodeURIComponent(indirizzo.get('lingua')) : '');
      $('lezione').hidden = false;
      if (primo) primo.focus();
      return esito;
    }

    mostra(indirizzo.has('seme') ? indirizzo.get('seme') : semeCasuale());
    azioni.controlla = () => { if (seme) controlla(); };
    azioni.nuovo = () => mostra(semeCasuale(), true);
    // Another method: the same circuit, the method's questions.
    $('metodo').addEventListener('change', () => {
      metodo = $('metodo').value;
      mostra(seme || semeCasuale(), true);
    });
    // What was pressed while the module loaded, now.
    for (const a of prima.splice(0)) azioni[a]();
    // For tests and the curious: the exercise as the page holds it.
    window.ambivolta = { modulo, separatore, seme: () => seme, metodo: () => metodo, mostra, controlla };
  }

  // "Controlla" and "Nuovo esercizio" from the first paint on: pressed
  // before the module has loaded, they run once it has. The form never
  // goes anywhere (the policy's form-action would refuse it anyway).
  const azioni = {};
  const prima = [];
  const premuto = (a) => { if (azioni[a]) azioni[a](); else if (!prima.includes(a)) prima.push(a); };
  $('risposte').addEventListener('submit', (ev) => {
    ev.preventDefault();
    premuto('controlla');
  });
  $('nuovo').addEventListener('click', () => premuto('nuovo'));
  // The sign of a box's answer turned, for the number keyboards that have
  // no minus (an iPhone's): a "-" put before the text or taken away, the
  // caret back in the box. Only the text changes; nothing is read here.
  // One listener for every question's button, a method's too.
  $('risposte').addEventListener('click', (ev) => {
    const segno = ev.target.closest('.segno');
    if (!segno) return;
    const box = segno.closest('.domanda').querySelector('input');
    const testo = box.value.replace(/^\s+/, '');
    box.value = testo.startsWith('-') ? testo.slice(1) : '-' + (testo.startsWith('+') ? testo.slice(1) : testo);
    box.focus();
  });

  const errore = (e) => {
    $('errore-seme').textContent = T.componi(T.composti.nonSiAvvia, String(e));
  };

  avviaModulo('esercizio-modulo.js', () => AmbivoltaEsercizioModulo(), avvia, errore);
})();
