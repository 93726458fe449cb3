// The page's opening: runs as the browser reads it, right after the window
// it finds already written in the page, and before the first paint, so that
// the window shows once and as it stays. It
//  - puts the texts of the page's language in place (chosen by lingua.js;
//    the page is written in Italian, and the "lingue" data block holds,
//    for each language, its texts that differ as [id, field, text] rows);
//  - takes the decimal separator of the browser's preferred language and
//    puts it into the texts that hold one (the page is written with the
//    comma; each such text is in the "testi" data block, or in its
//    language's rows of "lingue", with U+E000 where the separator goes);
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

  // The data block of this id, read.
  function dati(id) {
    const el = document.getElementById(id);
    return el ? JSON.parse(el.textContent) : null;
  }

  // Puts [id, field, text] rows in place, the separator where U+E000
  // stands. field: value, textContent, aria-label, content (an
  // attribute), or caption: a button's caption, the text before the rest of
  // its name.
  function metti(righe, separatore) {
    for (const [id, campo, modello] of righe) {
      const t = modello.split('\uE000').join(separatore);
      const el = document.getElementById(id);
      if (campo === 'aria-label' || campo === 'content') {
        el.setAttribute(campo, t);
      } else if (campo === 'caption') {
        if (el.firstChild && el.firstChild.nodeType === Node.TEXT_NODE) el.firstChild.nodeValue = t;
        else el.insertBefore(document.createTextNode(t), el.firstChild);
      } else {
        if (campo === 'value') el.defaultValue = t;
        el[campo] = t;
      }
    }
  }

  // The page's language, by its catalogue's code ('' for Italian), and its
  // rows: its texts that hold the separator, and its others.
  const codice = (self.AmbivoltaLingua && self.AmbivoltaLingua.codice) || '';
  const lingua = (codice && (dati('lingue') || {})[codice]) || { testi: [], separatore: dati('testi') || [] };

  // The texts with the separator in place.
  function mettiSeparatore(separatore) {
    metti(lingua.separatore, separatore);
  }

  // Tx and Bt take the largest size of the default font, in steps of half a
  // pixel and at most its own size, at which the whole explanation shows
  // inside Tx. Each size tried lays the explanation out anew, which costs
  // a good part of a frame before the first paint, so the search starts
  // where Debian's default sans-serif font fits it in each of the page's
  // languages, 10.5 px: primaProva puts that size in place before the
  // first layout (Tx shown out of sight meanwhile), with a probe of one
  // line at the next size up, and adatta reads what that layout tells.
  const kPrimaProva = 10.5;
  function primaProva(tx, bt) {
    tx.style.visibility = 'hidden';
    tx.hidden = false;
    const stile = getComputedStyle(tx);
    const massimo = parseFloat(stile.fontSize);
    // The sizes tried are the default's, less whole half pixels.
    const px = massimo - Math.max(0, Math.ceil((massimo - kPrimaProva) * 2)) / 2;
    tx.style.fontSize = bt.style.fontSize = px + 'px';
    let sonda = null;
    if (px + 0.25 < massimo) {
      sonda = document.createElement('div');
      sonda.textContent = 'x';
      for (const p of ['fontFamily', 'fontStyle', 'fontWeight', 'fontStretch', 'lineHeight']) sonda.style[p] = stile[p];
      sonda.style.fontSize = px + 0.5 + 'px';
      sonda.style.position = 'absolute';
      sonda.style.visibility = 'hidden';
      sonda.style.whiteSpace = 'pre';
      document.body.appendChild(sonda);
    }
    return { px, massimo, sonda, imbottitura: parseFloat(stile.paddingTop) + parseFloat(stile.paddingBottom) };
  }

  function adatta(tx, { px, massimo, sonda, imbottitura }) {
    const entra = (p) => {
      tx.style.fontSize = p + 'px';
      return tx.scrollHeight <= tx.clientHeight;
    };
    // Whether the next size up surely does not fit, from the probe alone:
    // each line of the explanation is at least a line of the font high,
    // and it has a line more than its newlines (the one after the last,
    // where a text box ends, a line of its own).
    const nonEntra = () => {
      const righe = tx.value.split('\n').length;
      return righe * sonda.getBoundingClientRect().height + imbottitura > tx.clientHeight + 1;
    };
    if (entra(px)) {
      if (!sonda || !nonEntra()) while (px + 0.25 < massimo && entra(px + 0.5)) px += 0.5;
    } else {
      while (px > 6) {
        px -= 0.5;
        if (entra(px)) break;
      }
    }
    if (sonda) sonda.remove();
    return px;
  }

  // What the scale depends on, read from the layout. The layout viewport:
  // on a phone the visual one (innerWidth) is as wide as the unscaled
  // window while the browser zooms out to show it whole.
  function misure(form) {
    const vista = document.documentElement;
    return { vw: vista.clientWidth, vh: vista.clientHeight, larghezza: form.offsetWidth, altezza: form.offsetHeight };
  }

  // The window scales as one to fit the viewport, centred, without reflow.
  // On a phone held upright (a touch screen, narrower than high and than a
  // tablet) it is drawn turned a quarter turn clockwise, filling the
  // screen: turned to its left, the phone shows it upright, whether or not
  // its orientation is locked; when the browser turns the page itself, the
  // window is upright again. At a whole scale the wires keep crisp edges;
  // between, smoothing keeps them all equally thick.
  function adattaScala(form, { vw, vh, larghezza, altezza }) {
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
    // The scale for what must stay legible at any (the tooltips' text).
    form.style.setProperty('--scala', String(scala));
    form.querySelector('svg').setAttribute('shape-rendering', Number.isInteger(scala) ? 'crispEdges' : 'auto');
  }

  // The addresses of the panels' pictures, read from their style.
  function indirizziFigure(form) {
    const indirizzi = new Set();
    for (const el of form.querySelectorAll('.pannello')) {
      const m = /url\("?([^")]*)"?\)/.exec(getComputedStyle(el).backgroundImage);
      if (m) indirizzi.add(m[1]);
    }
    return [...indirizzi];
  }

  // The panels' pictures, decoded: the window shows only then, so that its
  // first paint is whole in every engine (WebKit paints a background
  // picture only once decoded, frames after the window showed without it).
  // An engine that has them at once (Chromium loads a data: picture as soon
  // as it is asked for) shows it at once: null then, else a promise. A
  // picture that fails to decode holds nothing up.
  function figureDecodificate(indirizzi) {
    const figure = indirizzi.map((indirizzo) => {
      const figura = new Image();
      figura.src = indirizzo;
      return figura;
    });
    if (figure.every((f) => f.complete && f.naturalWidth > 0)) return null;
    return Promise.all(figure.map((f) => f.decode().catch(() => {})));
  }

  const form = document.querySelector('main.form');
  const separatore = separatoreStimato();
  // A translation's texts that hold the separator are in its separator
  // rows alone, put in place even when the separator is the comma.
  metti(lingua.testi, ',');
  if (codice || separatore !== ',') mettiSeparatore(separatore);
  // The font size the window most likely ends with is written before the
  // first layout, which then tells whether it is right; every other read
  // that needs a layout comes while that one is valid, and every write
  // after them: the paint then lays out only what the writes changed.
  const tx = document.getElementById('Tx');
  const bt = document.getElementById('Bt');
  const nascosto = tx.hidden;
  const prova = primaProva(tx, bt);
  const px = adatta(tx, prova);
  const scala = misure(form);
  const indirizzi = indirizziFigure(form);
  tx.style.fontSize = px + 'px';
  if (px !== prova.px) bt.style.fontSize = px + 'px';
  tx.hidden = nascosto;
  tx.style.visibility = '';
  adattaScala(form, scala);
  window.addEventListener('resize', () => adattaScala(form, misure(form)));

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
  const attesa = figureDecodificate(indirizzi);
  if (attesa) attesa.then(mostra);
  else mostra();
})();
