// The page's opening: runs as the browser reads it, right after the window
// it finds already written in the page, and before the first paint, so that
// the window shows once and as it stays. It
//  - takes the decimal separator of the browser's preferred language and
//    puts it into the texts that hold one (the page is written with the
//    comma; each such text is in the "testi" data block with U+E000 where
//    the separator goes); a translation of the texts would be put in place
//    here in the same way, before the first paint;
//  - gives Tx and Bt their font size and scales the window to the viewport;
//    once the panels' pictures are decoded, shows it and puts the focus on
//    the first stop;
//  - until the module is ready (pagina.js), keeps typed text out of the
//    boxes, which the load event then fills, and holds the clicks on the
//    push buttons for the module to run.
// What it found is left in window.AmbivoltaApertura for pagina.js.
(function () {
  'use strict';

  // The decimal separator of the browser's preferred language, from the
  // table the page was packed with (CLDR's, as the packing machine's Intl
  // has it: the language tags whose separator is not the point). The
  // browser's own Intl would take longer than the whole first paint, so
  // pagina.js asks it once the window is on screen and corrects the texts
  // in the rare case where it disagrees.
  function separatoreStimato() {
    const lingua = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    const dati = document.getElementById('separatori');
    const tabella = dati ? JSON.parse(dati.textContent) : {};
    // de-CH-u-nu-latn: de-ch, then de.
    const parti = lingua.split('-u-')[0].split('-x-')[0].split('-');
    for (let n = parti.length; n > 0; --n) {
      const tag = parti.slice(0, n).join('-').toLowerCase();
      if (Object.prototype.hasOwnProperty.call(tabella, tag)) return tabella[tag];
    }
    // A language the table does not list has the point.
    return '.';
  }

  // The texts with the separator in place: [id, field, text] rows, field
  // one of value, textContent, title, aria-label.
  function mettiSeparatore(separatore) {
    const dati = document.getElementById('testi');
    if (!dati) return;
    for (const [id, campo, modello] of JSON.parse(dati.textContent)) {
      const t = modello.split('\uE000').join(separatore);
      const el = document.getElementById(id);
      if (campo === 'aria-label') {
        el.setAttribute(campo, t);
        continue;
      }
      if (campo === 'value') el.defaultValue = t;
      el[campo] = t;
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
  // On a phone held upright (a touch screen, narrower than high and than a
  // tablet) it is drawn turned a quarter turn clockwise, filling the
  // screen: turned to its left, the phone shows it upright, whether or not
  // its orientation is locked; when the browser turns the page itself, the
  // window is upright again. At a whole scale the wires keep crisp edges;
  // between, smoothing keeps them all equally thick.
  function adattaScala(form) {
    // The layout viewport: on a phone the visual one (innerWidth) is as wide
    // as the unscaled window while the browser zooms out to show it whole.
    const vista = document.documentElement;
    const vw = vista.clientWidth;
    const vh = vista.clientHeight;
    const larghezza = form.offsetWidth;
    const altezza = form.offsetHeight;
    const girata = vh > vw && vw < 600 && matchMedia('(pointer: coarse)').matches;
    let scala;
    if (girata) {
      scala = Math.min(vw / altezza, vh / larghezza);
      const x = Math.max(0, (vw - altezza * scala) / 2) + altezza * scala;
      const y = Math.max(0, (vh - larghezza * scala) / 2);
      form.style.transform = 'translate(' + x + 'px, ' + y + 'px) rotate(90deg) scale(' + scala + ')';
    } else {
      scala = Math.min(vw / larghezza, vh / altezza);
      const x = Math.max(0, (vw - larghezza * scala) / 2);
      const y = Math.max(0, (vh - altezza * scala) / 2);
      form.style.transform = 'translate(' + x + 'px, ' + y + 'px) scale(' + scala + ')';
    }
    form.classList.toggle('girata', girata);
    form.querySelector('svg').setAttribute('shape-rendering', Number.isInteger(scala) ? 'crispEdges' : 'auto');
  }

  // The panels' pictures, decoded: the window shows only then, so that its
  // first paint is whole in every engine (WebKit paints a background
  // picture only once decoded, frames after the window showed without it).
  // An engine that has them at once (Chromium loads a data: picture as soon
  // as it is asked for) shows it at once: null then, else a promise. A
  // picture that fails to decode holds nothing up.
  function figureDecodificate(form) {
    const indirizzi = new Set();
    for (const el of form.querySelectorAll('.pannello')) {
      const m = /url\("?([^")]*)"?\)/.exec(getComputedStyle(el).backgroundImage);
      if (m) indirizzi.add(m[1]);
    }
    const figure = [...indirizzi].map((indirizzo) => {
      const figura = new Image();
      figura.src = indirizzo;
      return figura;
    });
    if (figure.every((f) => f.complete && f.naturalWidth > 0)) return null;
    return Promise.all(figure.map((f) => f.decode().catch(() => {})));
  }

  const form = document.querySelector('main.form');
  const separatore = separatoreStimato();
  if (separatore !== ',') mettiSeparatore(separatore);
  adattaCarattere(document.getElementById('Tx'), document.getElementById('Bt'));
  adattaScala(form);
  window.addEventListener('resize', () => adattaScala(form));

  const clic = [];
  const prima = (e) => {
    if (window.ambivolta) return;
    if (e.type === 'beforeinput') e.preventDefault();
    else if (e.target instanceof HTMLButtonElement) clic.push(e.target.id);
  };
  form.addEventListener('beforeinput', prima, true);
  form.addEventListener('click', prima, true);
  window.AmbivoltaApertura = { separatore, clic, mettiSeparatore };
  const mostra = () => {
    form.classList.add('pronta');
    // The focus on the first stop, once the window shows: a control out of
    // sight takes no focus.
    const primo = form.querySelector('[data-primo]');
    const qui = document.activeElement;
    if (primo && (qui === null || qui === document.body)) primo.focus({ preventScroll: true });
  };
  const attesa = figureDecodificate(form);
  if (attesa) attesa.then(mostra);
  else mostra();
})();
