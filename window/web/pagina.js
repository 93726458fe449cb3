// The page's glue. The C++ window (Pagina, in the module) gets every click
// and every typed character by control name; it reaches the page only
// through the surface below. Nothing here computes or reads a number.
/* global AmbivoltaModulo, AmbivoltaLingua, AmbivoltaSuggerimenti, separatoreDecimale, decomprimiGzip */
(function () {
  'use strict';

  // Marks a text of the page for the catalogues (lupdate reads it); it
  // stands for the Italian text itself.
  const QT_TRANSLATE_NOOP = (contesto, testo) => testo;

  // What the C++ window needs of the page; suggerimenti shows the boxes'
  // tooltips (suggerimento.js).
  function superficie(elementi, suggerimenti) {
    const el = (nome) => elementi.get(nome);
    return {
      // As the desktop's set-text: the caret after the last character and
      // nothing selected, even when the text stays the same.
      impostaTesto(nome, testo) {
        const box = el(nome);
        box.value = testo;
        box.setSelectionRange(box.value.length, box.value.length);
      },
      leggiTesto(nome) { return el(nome).value; },
      // A box's tooltip, which is also its accessible description; for the
      // other controls the description alone.
      impostaSpiegazione(nome, testo) {
        const c = el(nome);
        if (c instanceof HTMLInputElement) {
          const s = document.getElementById('suggerimento-' + nome);
          if (s.textContent !== testo) {
            s.textContent = testo;
            suggerimenti.aggiornato(nome);
          }
        } else {
          const d = document.getElementById(c.getAttribute('aria-describedby'));
          if (d.textContent !== testo) d.textContent = testo;
        }
      },
      visibile(nome) { return !el(nome).hidden; },
      impostaVisibile(nome, visibile) { el(nome).hidden = !visibile; },
      impostaAltezza(nome, px) { el(nome).style.height = px + 'px'; },
    };
  }

  // Text that the glue itself puts into a box, through the browser's own
  // editing so that undo keeps working; its beforeinput is not handled again.
  let proprio = false;

  function inserisci(box, testo) {
    proprio = true;
    try {
      if (!document.execCommand('insertText', false, testo)) {
        box.setRangeText(testo, box.selectionStart, box.selectionEnd, 'end');
        box.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertText', data: testo }));
      }
    } finally {
      proprio = false;
    }
  }

  function cancellaIndietro(box) {
    proprio = true;
    try {
      document.execCommand('delete', false);
    } finally {
      proprio = false;
    }
  }

  // Each character through the box's key handler, one at a time, each
  // reading the box with the characters before it in place.
  function digita(pagina, nome, box, testo) {
    for (const carattere of testo) {
      const esito = pagina.tasto(nome, carattere.codePointAt(0));
      if (esito === '\b') cancellaIndietro(box);
      else if (esito) inserisci(box, esito);
    }
  }

  // The key rules of the desktop: typed characters (from a keyboard, an
  // on-screen keyboard or an input method) one at a time through the
  // handler, Backspace as 8, Enter as 13; everything else (arrows, Delete,
  // Ctrl shortcuts, paste, undo) is the box's own editing.
  function collegaCasella(pagina, nome, box) {
    let primaDellaComposizione = null;

    box.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.isComposing || e.keyCode === 229) return;
      e.preventDefault();
      digita(pagina, nome, box, '\r');
    });

    box.addEventListener('beforeinput', (e) => {
      if (proprio || e.isComposing) return;
      if (e.inputType === 'insertText' && e.data) {
        e.preventDefault();
        digita(pagina, nome, box, e.data);
      } else if (e.inputType === 'deleteContentBackward') {
        const esito = pagina.tasto(nome, 8);
        if (esito === '\b') return;  // the box deletes, as Backspace does
        e.preventDefault();
        if (esito) inserisci(box, esito);
      }
    });

    // An input method composes in the box; what it commits goes through the
    // handler in place of the composition.
    box.addEventListener('compositionstart', () => {
      primaDellaComposizione = { testo: box.value, inizio: box.selectionStart, fine: box.selectionEnd };
    });
    box.addEventListener('compositionend', (e) => {
      const prima = primaDellaComposizione;
      primaDellaComposizione = null;
      if (!prima) return;
      box.value = prima.testo;
      box.setSelectionRange(prima.inizio, prima.fine);
      if (e.data) digita(pagina, nome, box, e.data);
    });

    // A tap in the box's touch area (drawn only on a touch screen) puts the
    // focus in the box, the caret after its text, as a tap on its right.
    const area = document.getElementById('area-' + nome);
    if (area) {
      area.addEventListener('click', () => {
        box.focus();
        box.setSelectionRange(box.value.length, box.value.length);
      });
    }

    // Every change of the box's text that the page did not write, whichever
    // way it came (a typed character, Backspace, Delete, paste, drop, cut,
    // undo and redo, an assistive technology's or an extension's edit), ends
    // in one 'input' event on the box; the refresh's own writes raise none.
    // An input method's composition is no text yet: its end puts the text
    // back as it was and types what it commits through the handler, above,
    // so a composition that commits only discarded characters, or none,
    // leaves the parameter as the box shows it.
    box.addEventListener('input', (e) => {
      if (!e.isComposing) pagina.cambio(nome);
    });
  }

  // Tab and Shift+Tab move the focus through the stops in the window's own
  // order, after the last the first again, a hidden Tx skipped; a box so
  // reached has its text selected. The page moves it itself: browsers differ
  // (Safari skips buttons unless told otherwise; WebKitGTK, after a click on
  // a button, keeps the focus there on Shift+Tab, whose key it names
  // "Unidentified" with the code Tab).
  function collegaTab(forma, elementi) {
    document.addEventListener('keydown', (e) => {
      if ((e.key !== 'Tab' && e.code !== 'Tab') || e.altKey || e.ctrlKey || e.metaKey || e.isComposing) return;
      e.preventDefault();
      spostaFuoco(forma, elementi, !e.shiftKey);
    });
  }

  // Ctrl+A selects a box's text, and outside the boxes nothing, as on the
  // desktop: the browser would select the whole document (Firefox leaves a
  // selection of the blanks between the page's elements).
  function collegaSelezione() {
    document.addEventListener('keydown', (e) => {
      if (!e.ctrlKey || e.altKey || e.metaKey || e.shiftKey || e.key.toLowerCase() !== 'a') return;
      const qui = document.activeElement;
      if (!(qui instanceof HTMLInputElement || qui instanceof HTMLTextAreaElement)) e.preventDefault();
    });
  }

  // The focus to the next stop in Tab order (the previous one backward),
  // after the last the first again, a hidden Tx skipped: where the arrows
  // move it from a push button. A box so reached has its whole text
  // selected, as after Tab.
  function spostaFuoco(forma, elementi, avanti) {
    const fermate = forma.ordineFuoco.map((n) => elementi.get(n)).filter((el) => !el.hidden);
    const n = fermate.length;
    const i = fermate.indexOf(document.activeElement);
    // From outside the stops forward to the first, backward to the last.
    const prossima = i < 0 ? fermate[avanti ? 0 : n - 1] : fermate[(i + (avanti ? 1 : n - 1)) % n];
    prossima.focus();
    if (prossima instanceof HTMLInputElement) prossima.select();
  }

  // A push button, as on the desktop: a click, or Space while it holds the
  // focus; Enter does nothing (the window is no dialog with a default
  // button); the arrows move the focus as Tab does, left and up backward.
  function collegaTasto(forma, elementi, pagina, nome, tasto) {
    tasto.addEventListener('click', () => pagina.clic(nome));
    tasto.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      if (e.key === 'Enter') {
        e.preventDefault();
      } else if (['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown'].includes(e.key)) {
        e.preventDefault();
        spostaFuoco(forma, elementi, e.key === 'ArrowRight' || e.key === 'ArrowDown');
      }
    });
  }

  // A panel takes the focus from Tab only, as on the desktop: a click on it
  // (or on its label or disc) leaves the focus where it was.
  function collegaPannelli(forma, elementi) {
    for (const c of forma.controlli) {
      if (c.genere !== 'pannello') continue;
      elementi.get(c.nome).addEventListener('mousedown', (e) => {
        if (!(e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement)) e.preventDefault();
      });
    }
  }

  // The folder's service worker, which keeps the page's files for offline
  // use; the single file has none (its manifest link says which form this is).
  function registraLavoratore() {
    if (!('serviceWorker' in navigator) || !document.querySelector('link[rel="manifest"]')) return;
    navigator.serviceWorker.register('servizio.js').catch((errore) => {
      console.warn('Ambivolta: no offline copy: ' + errore);
    });
  }

  // The window is in the page already, drawn by the opening (apertura.js);
  // the module takes over its controls by name.
  function avvia(modulo) {
    const { separatore, clic } = window.AmbivoltaApertura;
    const catalogo = AmbivoltaLingua.catalogo;
    const forma = modulo.forma(separatore, catalogo);
    const elementi = new Map([[forma.nome, document.getElementById(forma.nome)]]);
    for (const c of forma.controlli) elementi.set(c.nome, document.getElementById(c.nome));

    // The boxes' tooltips: a display box's panel stands for it when it
    // takes the focus or a tap.
    const caselle = new Map();
    const pannelli = new Map();
    for (const c of forma.controlli) {
      if (c.genere === 'ingresso' || c.genere === 'risultato') caselle.set(c.nome, elementi.get(c.nome));
      if (c.genere === 'risultato') pannelli.set(c.nome, elementi.get(c.genitore));
    }
    const suggerimenti = AmbivoltaSuggerimenti.collega(elementi.get(forma.nome), caselle, pannelli);
    const pagina = new modulo.Pagina(superficie(elementi, suggerimenti), separatore, catalogo);
    for (const c of forma.controlli) {
      const el = elementi.get(c.nome);
      if (c.genere === 'passo' || c.genere === 'tasto') collegaTasto(forma, elementi, pagina, c.nome, el);
      if (c.genere === 'ingresso') collegaCasella(pagina, c.nome, el);
    }
    collegaTab(forma, elementi);
    collegaSelezione();
    collegaPannelli(forma, elementi);

    // The same texts as the page was written with: the circuit's start.
    pagina.avvia();
    // For tests and the curious: the window as the page holds it.
    window.ambivolta = { modulo, forma, pagina, elementi, separatore, lingua: AmbivoltaLingua.codice, suggerimenti };
    // Clicks that came while the module was loading, in their order.
    for (const nome of clic.splice(0)) pagina.clic(nome);
    registraLavoratore();
  }

  // The module is loaded once the window is on screen: reading its script
  // and decoding and compiling its WebAssembly would otherwise hold up the
  // first paint. A
  // page opened out of sight draws nothing, and loads it at once.
  function carica() {
    const apertura = window.AmbivoltaApertura;
    const separatore = separatoreDecimale();
    if (separatore !== apertura.separatore) {
      apertura.mettiSeparatore(separatore);
      apertura.separatore = separatore;
    }
    const errore = (e) => {
      document.body.textContent = AmbivoltaLingua.traduci('Pagina',
          QT_TRANSLATE_NOOP('Pagina', 'Ambivolta non si avvia: %1')).replace('%1', String(e));
    };
    // The module's script: in the single file a block of gzip in base64,
    // unpacked (decomprimi.js) and run only now (its hash is in the page's policy), in the
    // folder a file.
    const script = document.createElement('script');
    const testo = document.getElementById('modulo');
    if (testo) {
      // A browser without a gzip reader says so in the window's place.
      Promise.resolve(testo.textContent).then(decomprimiGzip).then((js) => {
        script.textContent = js;
        document.body.appendChild(script);
        return AmbivoltaModulo();
      }).then(avvia, errore);
    } else {
      script.src = 'ambivolta.js';
      script.onload = () => AmbivoltaModulo().then(avvia, errore);
      script.onerror = () => errore('ambivolta.js');
      document.body.appendChild(script);
    }
  }
  // Once, when the browser reports the window painted (work right after
  // the frame, before that, holds up the report and the paint); where the
  // browser reports no paints, two frames on; at the latest after a second.
  let caricato = false;
  const unaVolta = () => {
    if (caricato) return;
    caricato = true;
    carica();
  };
  const tipi = (window.PerformanceObserver && PerformanceObserver.supportedEntryTypes) || [];
  if (document.visibilityState === 'hidden') {
    unaVolta();
  } else if (tipi.includes('paint')) {
    new PerformanceObserver((lista, osservatore) => {
      if (lista.getEntriesByName('first-contentful-paint').length === 0) return;
      osservatore.disconnect();
      setTimeout(unaVolta, 0);
    }).observe({ type: 'paint', buffered: true });
    setTimeout(unaVolta, 1000);
  } else {
    requestAnimationFrame(() => requestAnimationFrame(unaVolta));
  }
})();
