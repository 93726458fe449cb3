// The page's glue. The C++ window (Pagina, in the module) gets every click
// and every typed character by control name; it reaches the page only
// through the surface below. Nothing here computes or reads a number.
/* global AmbivoltaModulo, AmbivoltaCostruisci */
(function () {
  'use strict';

  // The decimal separator of the browser's preferred language: "," for
  // Italian, "." for English.
  function separatoreDecimale() {
    const lingua = (navigator.languages && navigator.languages[0]) || navigator.language;
    let formato;
    try {
      formato = new Intl.NumberFormat(lingua);
    } catch (e) {
      formato = new Intl.NumberFormat();
    }
    const parte = formato.formatToParts(1.5).find((p) => p.type === 'decimal');
    return parte ? parte.value : '.';
  }

  // What the C++ window needs of the page.
  function superficie(elementi) {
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
          if (c.title !== testo) c.title = testo;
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

  // Tx and Bt take the largest size of the default font, in steps of half a
  // pixel, at which the whole explanation shows inside Tx.
  function adattaCarattere(tx, bt) {
    const nascosto = tx.hidden;
    tx.style.visibility = 'hidden';
    tx.hidden = false;
    let px = parseFloat(getComputedStyle(tx).fontSize);
    while (px > 6 && tx.scrollHeight > tx.clientHeight) {
      px -= 0.5;
      tx.style.fontSize = bt.style.fontSize = px + 'px';
    }
    tx.hidden = nascosto;
    tx.style.visibility = '';
  }

  // The window scales as one to fit the viewport, centred, without reflow.
  // At a whole scale the wires keep crisp edges; between, smoothing keeps
  // them all equally thick.
  function adattaScala(form, larghezza, altezza) {
    // The layout viewport: on a phone the visual one (innerWidth) is as wide
    // as the unscaled window while the browser zooms out to show it whole.
    const vista = document.documentElement;
    const scala = Math.min(vista.clientWidth / larghezza, vista.clientHeight / altezza);
    const x = Math.max(0, (vista.clientWidth - larghezza * scala) / 2);
    const y = Math.max(0, (vista.clientHeight - altezza * scala) / 2);
    form.style.transform = 'translate(' + x + 'px, ' + y + 'px) scale(' + scala + ')';
    const fili = form.querySelector('svg');
    fili.setAttribute('shape-rendering', Number.isInteger(scala) ? 'crispEdges' : 'auto');
  }

  // The panels' pictures, decoded: the window shows only then, so that its
  // first paint is whole in every engine (WebKit paints a background
  // picture only once decoded, frames after the window showed without it).
  // A picture that fails to decode holds nothing up.
  function figureDecodificate(forma, elementi) {
    const indirizzi = new Set();
    for (const c of forma.controlli) {
      if (!c.figura) continue;
      const m = /url\("?([^")]*)"?\)/.exec(getComputedStyle(elementi.get(c.nome)).backgroundImage);
      if (m) indirizzi.add(m[1]);
    }
    return Promise.all([...indirizzi].map((indirizzo) => {
      const figura = new Image();
      figura.src = indirizzo;
      return figura.decode().catch(() => {});
    }));
  }

  function avvia(modulo) {
    const separatore = separatoreDecimale();
    const forma = modulo.forma(separatore);
    document.title = forma.titolo;
    document.body.style.backgroundColor = '#' + forma.fondo.toString(16).padStart(6, '0');
    const form = document.getElementById(forma.nome);
    const elementi = AmbivoltaCostruisci(forma, form, document.getElementById('descrizioni'));

    const pagina = new modulo.Pagina(superficie(elementi), separatore);
    for (const c of forma.controlli) {
      const el = elementi.get(c.nome);
      if (c.genere === 'passo' || c.genere === 'tasto') collegaTasto(forma, elementi, pagina, c.nome, el);
      if (c.genere === 'ingresso') collegaCasella(pagina, c.nome, el);
    }
    collegaTab(forma, elementi);
    collegaSelezione();
    collegaPannelli(forma, elementi);

    pagina.avvia();
    adattaCarattere(elementi.get('Tx'), elementi.get('Bt'));
    adattaScala(form, forma.larghezza, forma.altezza);
    window.addEventListener('resize', () => adattaScala(form, forma.larghezza, forma.altezza));
    figureDecodificate(forma, elementi).then(() => {
      form.classList.add('pronta');
      elementi.get(forma.ordineFuoco[0]).focus({ preventScroll: true });
      // For tests and the curious: the window as the page holds it.
      window.ambivolta = { modulo, forma, pagina, elementi, separatore };
    });
  }

  AmbivoltaModulo().then(avvia, (errore) => {
    document.body.textContent = 'Ambivolta non si avvia: ' + errore;
  });
})();
