// The lesson page. How data flows: the circuit comes from the address
// (?valori=E1:E2:R1:R2:R3) as text, read by the module with the core's
// reading, else the window's start values; every change of a box's text
// and every press of a step button goes to the module by the box's name,
// where the window's own handlers read or step the value; the module then
// works every method again and hands back the sections, which this script
// lays out: titles and worked lines as text (textContent), drawings and
// plots as the core's SVG documents, read with DOMParser. Nothing here
// reads a number or writes a value text. The address follows every edit.
/* global AmbivoltaMetodiModulo, avviaModulo, AmbivoltaLingua, AmbivoltaTestiMetodi, separatoreDecimale */
(function () {
  'use strict';

  const T = AmbivoltaTestiMetodi;
  const CASELLE = ['TxE1', 'TxE2', 'TxR1', 'TxR2', 'TxR3'];
  const $ = (id) => document.getElementById(id);

  // The circuit into the address, the rest of it (?lingua=) kept.
  function nellIndirizzo(valori) {
    const q = new URLSearchParams(location.search);
    q.set('valori', valori);
    try {
      history.replaceState(null, '', location.pathname + '?' + q.toString().replace(/%3A/gi, ':').replace(/%2C/gi, ',') + location.hash);
    } catch (e) {
      // Some browsers keep the address of a page opened from a file as it
      // is; the page works the same.
    }
  }

  function elemento(tag, classe, testo) {
    const el = document.createElement(tag);
    if (classe) el.className = classe;
    if (testo !== undefined) el.textContent = testo;
    return el;
  }

  // A drawing or a plot: the core's SVG document read as SVG (no script in
  // it runs, and none is there), named for a screen reader, its words
  // under it, every number in them as text.
  function disegno(v) {
    const figura = elemento('figure', 'disegno');
    const documento = new DOMParser().parseFromString(v.svg, 'image/svg+xml');
    const svg = document.importNode(documento.documentElement, true);
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', v.testo);
    figura.appendChild(svg);
    figura.appendChild(elemento('figcaption', '', v.descrizione));
    return figura;
  }

  // Each item of a section as the core orders them: its paragraphs, its
  // equations as stated, its worked lines, its drawings.
  const VOCI = {
    testo: (v) => elemento('p', 'parole', v.testo),
    equazione: (v) => elemento('p', 'equazione', v.testo),
    passaggio: (v) => elemento('p', 'riga', v.testo),
    disegno,
  };

  // One method's section: its title, then its items.
  function sezione(s) {
    const el = elemento('section', 'sezione');
    el.id = 'sezione-' + s.id;
    el.setAttribute('aria-labelledby', 'titolo-' + s.id);
    const h = elemento('h2', '', s.titolo);
    h.id = 'titolo-' + s.id;
    el.appendChild(h);
    for (const v of s.voci) el.appendChild(VOCI[v.genere](v));
    return el;
  }

  // What the module gives after every edit: every section anew, the
  // circuit as the handout prints it, the address.
  function mostra(lezione) {
    $('sezioni').replaceChildren(...lezione.sezioni.map(sezione));
    $('valori-stampa').textContent = lezione.circuito;
    nellIndirizzo(lezione.valori);
  }

  // The step buttons' names as the window's description gives them, in
  // the page's language and separator: the caption, which shows, then the
  // rest out of view ("+ E1, aumenta di 0,1").
  function nominaPassi(forma) {
    for (const c of forma.controlli) {
      if (c.genere !== 'passo' || !$(c.nome)) continue;
      $(c.nome).firstChild.textContent = c.testo;
      $('nome-' + c.nome).textContent = c.nomeAccessibile.slice(c.testo.length);
    }
  }

  function avvia(modulo) {
    const separatore = separatoreDecimale();
    const catalogo = AmbivoltaLingua.catalogo;
    // What was typed while the module loaded, kept.
    const scritti = CASELLE.filter((n) => toccate.has(n)).map((n) => [n, $(n).value]);
    const lezione = new modulo.Lezione({
      leggiTesto: (nome) => $(nome).value,
      impostaTesto: (nome, testo) => { $(nome).value = testo; },
      mostra,
    }, separatore, catalogo);
    nominaPassi(modulo.forma(separatore, catalogo));

    const q = new URLSearchParams(location.search);
    const richiesti = q.has('valori') ? q.get('valori') : '';
    const messaggio = lezione.apri(richiesti, T.traduci(T.fissi['titolo-circuito']));
    $('errore-valori').textContent = messaggio ? T.componi(T.composti.indirizzo, richiesti, messaggio) : '';
    for (const [n, testo] of scritti) {
      $(n).value = testo;
      lezione.cambio(n);
    }
    for (const n of CASELLE) $(n).addEventListener('input', () => lezione.cambio(n));
    // The steps pressed meanwhile, in their order, then each as it comes.
    passo = (n, su) => lezione.passo(n, su);
    for (const [n, su] of prima.splice(0)) passo(n, su);
    // For tests and the curious: the lesson as the page holds it.
    window.ambivolta = { modulo, lezione, separatore };
  }

  // From the first paint on: the boxes typed into before the module has
  // loaded, and the steps (a button, or the up and down arrow keys in a
  // box, as the buttons beside it) pressed meanwhile, played once it has.
  const toccate = new Set();
  const prima = [];
  let passo = (n, su) => prima.push([n, su]);
  for (const n of CASELLE) {
    $(n).addEventListener('input', () => toccate.add(n));
    $(n).addEventListener('keydown', (ev) => {
      if (ev.key !== 'ArrowUp' && ev.key !== 'ArrowDown') return;
      ev.preventDefault();
      passo(n, ev.key === 'ArrowUp');
    });
    $('Bt' + n.slice(2) + 'p').addEventListener('click', () => passo(n, true));
    $('Bt' + n.slice(2) + 'm').addEventListener('click', () => passo(n, false));
  }
  $('circuito').addEventListener('submit', (ev) => ev.preventDefault());
  $('stampa').addEventListener('click', () => window.print());

  const errore = (e) => {
    $('errore-valori').textContent = T.componi(T.composti.nonSiAvvia, String(e));
  };

  avviaModulo('metodi-modulo.js', () => AmbivoltaMetodiModulo(), avvia, errore);
})();
