// The practice page. How data flows: the seed comes from the address
// (?seme=S) or is drawn at random, and goes in as text; the module's
// esercizio() reads it with the core's reading, draws the test maker's
// Fila A for it and gives the schematic's nine box texts; on "Controlla"
// the seven answers and the three checkboxes go to controlla() as they
// stand, which reads each answer with the project's number reading, grades
// it with the core's one rule, names a typical mistake where the answer
// matches one and works the step for each wrong answer; then the lesson
// (metodi.html) is offered at the same circuit. This script only
// lays the verdicts out, in the page's language (testi.js): every text that
// reaches the page goes in as text (textContent, value), never as markup.
// Nothing here reads a number. The address follows every new exercise.
/* global AmbivoltaEsercizioModulo, avviaModulo, AmbivoltaLingua, AmbivoltaTestiEsercizio, separatoreDecimale */
(function () {
  'use strict';

  const T = AmbivoltaTestiEsercizio;
  const SIMBOLI = T.domande.map((d) => d[0]);
  const CORRENTI = ['I1', 'I2', 'I3'];
  const $ = (id) => document.getElementById(id);

  // A seed drawn at random, as the test maker draws it: a whole number
  // from 1 to 999999, short enough to read out and to type.
  function semeCasuale() {
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return String(1 + (a[0] % 999999));
  }

  // The seed into the address, the rest of it (?lingua=) kept.
  function nellIndirizzo(seme) {
    const q = new URLSearchParams(location.search);
    q.set('seme', seme);
    try {
      history.replaceState(null, '', location.pathname + '?' + q.toString() + location.hash);
    } catch (e) {
      // Some browsers keep the address of a page opened from a file as it
      // is; the page works the same.
    }
  }

  // The lesson page at the exercise's circuit, in the page's language:
  // the single file's sibling, or the folder's page.
  function indirizzoLezione(circuito) {
    const q = new URLSearchParams();
    q.set('valori', circuito);
    const lingua = new URLSearchParams(location.search).get('lingua');
    if (lingua) q.set('lingua', lingua);
    return ($('modulo') ? 'ambivolta-metodi.html' : 'metodi.html') + '?' + q.toString().replace(/%3A/gi, ':').replace(/%2C/gi, ',');
  }

  function avvia(modulo) {
    const separatore = separatoreDecimale();
    const catalogo = AmbivoltaLingua.catalogo;
    const risposte = SIMBOLI.map((s) => $('risposta-' + s));
    const contro = CORRENTI.map((c) => $('contro-' + c));
    let seme = '';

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
      $('al-metodo').hidden = true;
    }

    // The exercise of a seed, given as text: the schematic with the five
    // values, the boxes emptied for a new one (at the start they keep what
    // was typed while the module loaded); or the seed's message, the text
    // shown as text, and no exercise.
    function mostra(testo, nuovo) {
      const e = modulo.esercizio(testo, separatore, catalogo);
      pulisci();
      if (nuovo) {
        for (const box of risposte) box.value = '';
        for (const c of contro) c.checked = false;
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
      $('seme').textContent = seme;
      $('schema').appendChild(schema(e));
      $('valori').textContent = e.valori;
      $('lezione').href = indirizzoLezione(e.circuito);
      nellIndirizzo(seme);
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
      const esito = modulo.controlla(seme, risposte.map((b) => b.value), contro.map((c) => c.checked), separatore);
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
        risposte[i].setAttribute('aria-invalid', 'true');
        if (!primo) primo = risposte[i];
        if (v.esito === 'illeggibile') {
          dove.appendChild(riga('verdetto', T.componi(T.composti.illeggibile, '2' + separatore + '38')));
          return;
        }
        dove.appendChild(riga('verdetto', T.traduci(T.composti.sbagliata)));
        if (v.messaggio) dove.appendChild(riga('sbaglio', T.componi(T.composti.sbaglio, T.traduci(v.messaggio))));
        dove.appendChild(riga('titolo-svolgimento', T.traduci(T.composti.svolgimento)));
        dove.appendChild(riga('svolgimento', v.svolgimento));
      });
      // The arrows' question is answered once a box is ticked.
      if (contro.some((c) => c.checked)) {
        const versi = $('esito-versi');
        versi.classList.add(esito.versi.giusto ? 'giusta' : 'sbagliata');
        versi.appendChild(riga('verdetto', esito.versi.giusto ? T.traduci(T.composti.versiGiusti)
          : esito.versi.contro ? T.componi(T.composti.controAlcune, esito.versi.contro)
            : T.traduci(T.composti.controNessuna)));
        if (!esito.versi.giusto && !primo) primo = contro[0];
      }
      $('punteggio').textContent = T.componi(T.composti.punteggio, esito.giuste, SIMBOLI.length);
      // After the check, the lesson at this circuit: every method worked.
      $('al-metodo').hidden = false;
      if (primo) primo.focus();
      return esito;
    }

    const q = new URLSearchParams(location.search);
    mostra(q.has('seme') ? q.get('seme') : semeCasuale());
    azioni.controlla = () => { if (seme) controlla(); };
    azioni.nuovo = () => mostra(semeCasuale(), true);
    // What was pressed while the module loaded, now.
    for (const a of prima.splice(0)) azioni[a]();
    // For tests and the curious: the exercise as the page holds it.
    window.ambivolta = { modulo, separatore, seme: () => seme, mostra, controlla };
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
  for (const s of SIMBOLI) {
    $('segno-' + s).addEventListener('click', () => {
      const box = $('risposta-' + s);
      const testo = box.value.replace(/^\s+/, '');
      box.value = testo.startsWith('-') ? testo.slice(1) : '-' + (testo.startsWith('+') ? testo.slice(1) : testo);
      box.focus();
    });
  }

  const errore = (e) => {
    $('errore-seme').textContent = T.componi(T.composti.nonSiAvvia, String(e));
  };

  avviaModulo('esercizio-modulo.js', () => AmbivoltaEsercizioModulo(), avvia, errore);
})();
