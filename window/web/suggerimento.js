// The value boxes' tooltips, shown by the page itself rather than from a
// title attribute, which no touch screen shows and no browser shows on
// keyboard focus. Each box's tooltip is an element of the window (written
// when the page is packed, its text kept current by the module through
// pagina.js) and the box's accessible description, read once with the box.
// One shows at a time:
//   - the mouse resting on a box shows it after the desktop's delay; it
//     stays while the pointer is on the box or on the tooltip itself, and
//     goes when the pointer leaves both, at a press, a key or a wheel turn;
//   - keyboard focus shows it at once (Tab, Shift+Tab, the page's own focus
//     moves), for a display box when its panel takes the focus, and it
//     stays while the focus does and as the user types; a click that
//     focuses a box does not, the mouse having its hover;
//   - a tap on a display box (its panel) shows it; a tap on an input box
//     focuses it, which shows it, the on-screen keyboard kept up; a tap
//     anywhere else hides it, or shows another box's;
//   - Escape hides it, and leaves the focus and the box as they were.
// Its place is the desktop's: beside its box where it meets no control
// (above it, left-aligned then right-aligned, to the right, to the left,
// below), else the nearest place that meets none, else the nearest that
// meets no step button and not its own box; always within the window's
// visible part. It lives inside the window, so it scales and turns with
// it; places are in the window's own pixels. Its text stays as large as
// the desktop's however small the window is drawn (ambivolta.css), smaller
// only where no place at that size is clear of the buttons and its box. On a touch screen the step
// buttons and input boxes are as large as their touch areas.
/* exported AmbivoltaSuggerimenti */
(function () {
  'use strict';

  // As the desktop's: the pointer rests this long before a tooltip shows.
  const kAttesa = 700;
  // The pointer may cross the gap between a box and its tooltip.
  const kPassaggio = 150;
  // Between the box's edge and the tooltip's, in the window's pixels.
  const kDistanza = 2;
  // The grid of the places tried when none beside the box is free.
  const kPassoRicerca = 4;
  // The desktop's font size of a tooltip, 9 pt, in the window's pixels:
  // the least a smaller screen shrinks it to (ambivolta.css).
  const kCorpoMinimo = 12;

  // Where an element lies in the window, in its pixels (layout values,
  // which no transform changes).
  function rettangolo(el, form) {
    let x = 0;
    let y = 0;
    for (let e = el; e && e !== form; e = e.offsetParent) {
      x += e.offsetLeft;
      y += e.offsetTop;
      if (e.offsetParent && e.offsetParent !== form) {
        x += e.offsetParent.clientLeft;
        y += e.offsetParent.clientTop;
      }
    }
    return { x, y, w: el.offsetWidth, h: el.offsetHeight };
  }

  const incontra = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;

  // The part of the window that shows: the window, within the visual
  // viewport (which a pinch zoom or an on-screen keyboard makes smaller),
  // in the window's pixels.
  function areaVisibile(form) {
    const larghezza = form.offsetWidth;
    const altezza = form.offsetHeight;
    const vv = window.visualViewport;
    const vista = vv ? { x: vv.offsetLeft, y: vv.offsetTop, w: vv.width, h: vv.height } :
      { x: 0, y: 0, w: document.documentElement.clientWidth, h: document.documentElement.clientHeight };
    let x0 = 0;
    let y0 = 0;
    let x1 = larghezza;
    let y1 = altezza;
    const trasformazione = getComputedStyle(form).transform;
    if (trasformazione && trasformazione !== 'none') {
      const inversa = new DOMMatrixReadOnly(trasformazione).inverse();
      const angoli = [[vista.x, vista.y], [vista.x + vista.w, vista.y], [vista.x, vista.y + vista.h],
        [vista.x + vista.w, vista.y + vista.h]].map(([a, b]) => inversa.transformPoint(new DOMPoint(a, b)));
      x0 = Math.max(x0, Math.min(...angoli.map((p) => p.x)));
      y0 = Math.max(y0, Math.min(...angoli.map((p) => p.y)));
      x1 = Math.min(x1, Math.max(...angoli.map((p) => p.x)));
      y1 = Math.min(y1, Math.max(...angoli.map((p) => p.y)));
    }
    return { x: x0, y: y0, w: Math.max(0, x1 - x0), h: Math.max(0, y1 - y0) };
  }

  // Where a tooltip of size t goes for the box at r, within area, clear of
  // the controls (each { r, passo, propria }: its rectangle, whether it is
  // a step button, whether it is the box itself or its touch area); null
  // when every place meets a step button or the box.
  function posto(r, t, area, controlli) {
    const dentro = (p) => ({
      x: Math.min(Math.max(p.x, area.x), Math.max(area.x, area.x + area.w - t.w)),
      y: Math.min(Math.max(p.y, area.y), Math.max(area.y, area.y + area.h - t.h)),
      w: t.w,
      h: t.h,
    });
    const libero = (q) => !controlli.some((c) => incontra(c.r, q));
    const accanto = [
      { x: r.x, y: r.y - kDistanza - t.h },
      { x: r.x + r.w - t.w, y: r.y - kDistanza - t.h },
      { x: r.x + r.w + kDistanza, y: r.y },
      { x: r.x - kDistanza - t.w, y: r.y },
      { x: r.x, y: r.y + r.h + kDistanza },
    ].map(dentro);
    for (const q of accanto) if (libero(q)) return q;
    // The places of the visible area in a grid, nearest the box first.
    const cx = r.x + r.w / 2;
    const cy = r.y + r.h / 2;
    const griglia = [];
    for (let y = area.y; y <= area.y + Math.max(0, area.h - t.h); y += kPassoRicerca) {
      for (let x = area.x; x <= area.x + Math.max(0, area.w - t.w); x += kPassoRicerca) {
        const q = { x, y, w: t.w, h: t.h };
        const dx = Math.max(0, x - cx, cx - (x + t.w));
        const dy = Math.max(0, y - cy, cy - (y + t.h));
        griglia.push({ q, d: dx * dx + dy * dy });
      }
    }
    griglia.sort((a, b) => a.d - b.d);
    const trovato = griglia.find(({ q }) => libero(q)) ||
      griglia.find(({ q }) => !controlli.some((c) => (c.passo || c.propria) && incontra(c.r, q)));
    return trovato ? trovato.q : null;
  }

  // form: the window; caselle: the value boxes, name -> element; pannelli:
  // each display box's panel, name of the box -> panel.
  function collega(form, caselle, pannelli) {
    const suggerimento = (nome) => document.getElementById('suggerimento-' + nome);
    const perPannello = new Map([...pannelli].map(([nome, p]) => [p, nome]));
    let mostrato = null;  // { nome, causa: 'mouse' | 'fuoco' | 'tocco' }
    let attesa = 0;
    let uscita = 0;
    // The pointer whose press is under way ('mouse', 'touch', 'pen'): a
    // focus that comes meanwhile comes from it.
    let premuto = null;

    // The controls a tooltip keeps clear of, as they are now.
    function controlli(nome) {
      const lista = [];
      for (const el of form.querySelectorAll('.casella, button, textarea, .area')) {
        if (el.offsetParent === null) continue;  // hidden: Tx closed, the areas without touch
        const passo = el.classList.contains('passo');
        const propria = el.id === nome || el.id === 'area-' + nome;
        lista.push({ r: rettangolo(el, form), passo, propria });
      }
      return lista;
    }

    // The tooltip's size at a font size (in the window's pixels, '' for
    // the style's): measured at the window's corner, no wider than what
    // shows of the window (its lines wrap only where they would leave it),
    // and kept that wide wherever it goes.
    function misura(el, area, corpo) {
      el.style.fontSize = corpo;
      el.style.left = '0px';
      el.style.top = '0px';
      el.style.width = '';
      el.style.maxWidth = Math.floor(area.w) + 'px';
      // Its width as laid out, to the pixel above (offsetWidth rounds, and
      // a hair less would wrap its longest line).
      el.style.width = Math.ceil(parseFloat(getComputedStyle(el).width)) + 'px';
      return { w: el.offsetWidth, h: el.offsetHeight };
    }

    // At the style's font size, legible however small the window is drawn;
    // only when no place of the visible area at that size is clear of the
    // step buttons and of its box (a long text on a small screen), a
    // smaller one, down to the desktop's.
    function colloca() {
      if (!mostrato) return;
      const el = suggerimento(mostrato.nome);
      const area = areaVisibile(form);
      const r = rettangolo(caselle.get(mostrato.nome), form);
      const lista = controlli(mostrato.nome);
      let t = misura(el, area, '');
      let q = posto(r, t, area, lista);
      for (let corpo = parseFloat(getComputedStyle(el).fontSize); !q && corpo > kCorpoMinimo;) {
        corpo = Math.max(kCorpoMinimo, corpo * 0.9);
        t = misura(el, area, corpo + 'px');
        q = posto(r, t, area, lista);
      }
      q = q || { x: r.x, y: Math.max(area.y, r.y - kDistanza - t.h) };
      el.style.left = q.x + 'px';
      el.style.top = q.y + 'px';
    }

    // The pointer back on the box or on its tooltip.
    function resta() {
      clearTimeout(uscita);
      uscita = 0;
    }

    function mostra(nome, causa) {
      clearTimeout(attesa);
      resta();
      if (mostrato && mostrato.nome !== nome) suggerimento(mostrato.nome).hidden = true;
      mostrato = { nome, causa };
      suggerimento(nome).hidden = false;
      colloca();
    }

    function nascondi() {
      clearTimeout(attesa);
      resta();
      if (!mostrato) return;
      suggerimento(mostrato.nome).hidden = true;
      mostrato = null;
    }

    // The box whose tooltip a point of the viewport calls up: an input box
    // under it, or the display box under it (which takes no pointer
    // events, so its panel is what the browser finds there).
    function casellaIn(e) {
      const el = e.target instanceof Element ? e.target : null;
      if (!el) return null;
      if (el.classList.contains('casella') && caselle.get(el.id) === el) return el.id;
      // An input box's touch area.
      if (el.dataset.casella && caselle.has(el.dataset.casella)) return el.dataset.casella;
      const pannello = el.closest('.pannello');
      const nome = pannello && perPannello.get(pannello);
      if (!nome) return null;
      const r = caselle.get(nome).getBoundingClientRect();
      return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom ? nome : null;
    }
    const sulSuggerimento = (e) => e.target instanceof Element && e.target.closest('.suggerimento') !== null;

    // The mouse: rest on a box, leave it and its tooltip.
    document.addEventListener('pointermove', (e) => {
      if (e.pointerType !== 'mouse' || e.buttons) return;
      if (sulSuggerimento(e)) {
        resta();
        return;
      }
      const nome = casellaIn(e);
      if (mostrato && mostrato.nome === nome) {
        resta();
        return;
      }
      clearTimeout(attesa);
      if (nome) attesa = setTimeout(() => mostra(nome, 'mouse'), kAttesa);
      if (mostrato && mostrato.causa === 'mouse' && !uscita) uscita = setTimeout(nascondi, kPassaggio);
    }, { passive: true });
    document.documentElement.addEventListener('pointerleave', () => {
      clearTimeout(attesa);
      if (mostrato && mostrato.causa === 'mouse') nascondi();
    });

    // A press: on the tooltip it keeps it, and the focus where it is (so
    // the on-screen keyboard stays up); elsewhere it hides it, and a tap on
    // a display box shows that box's.
    document.addEventListener('pointerdown', (e) => {
      premuto = e.pointerType;
      clearTimeout(attesa);
      if (sulSuggerimento(e)) {
        e.preventDefault();
        return;
      }
      const nome = casellaIn(e) || nomeDelPannello(e);
      if (e.pointerType !== 'mouse' && nome) {
        mostra(nome, 'tocco');
      } else if (mostrato && !(nome === mostrato.nome && mostrato.causa !== 'mouse')) {
        // A mouse press hides it, but for the box whose focus shows it.
        nascondi();
      }
    }, true);
    // The press ends with its click (the focus a tap on a touch area gives
    // comes in the click, pagina.js, and shows it all the same).
    const rilascia = () => { premuto = null; };
    document.addEventListener('click', rilascia, true);
    document.addEventListener('pointercancel', rilascia, true);
    // The mouse's own emulation of a tap on the tooltip moves no focus
    // either.
    document.addEventListener('mousedown', (e) => {
      if (sulSuggerimento(e)) e.preventDefault();
    }, true);

    // A tap anywhere on a display box's panel is a tap on its box; the
    // mouse rests on the box itself.
    function nomeDelPannello(e) {
      if (e.pointerType === 'mouse') return null;
      const pannello = e.target instanceof Element ? e.target.closest('.pannello') : null;
      return (pannello && perPannello.get(pannello)) || null;
    }

    // The focus: from the keyboard or the page, at once; from a tap, too;
    // from a mouse press, not.
    const nomeDelFuoco = (el) => (caselle.get(el.id) === el ? el.id : perPannello.get(el) || null);
    form.addEventListener('focusin', (e) => {
      const nome = nomeDelFuoco(e.target);
      if (!nome) return;
      if (premuto === 'mouse') {
        if (mostrato && mostrato.causa !== 'mouse') nascondi();
        return;
      }
      mostra(nome, premuto ? 'tocco' : 'fuoco');
    });
    form.addEventListener('focusout', (e) => {
      if (mostrato && mostrato.causa !== 'mouse' && nomeDelFuoco(e.target) === mostrato.nome) nascondi();
    });

    // Keys: Escape hides it and does nothing else; any other key hides a
    // tooltip the mouse called up, and leaves one of the focus, so that
    // typing goes on under it.
    document.addEventListener('keydown', (e) => {
      premuto = null;
      if (!mostrato) return;
      if (e.key === 'Escape' || e.key === 'Esc') {
        e.preventDefault();
        nascondi();
      } else if (mostrato.causa === 'mouse') {
        nascondi();
      }
    }, true);
    document.addEventListener('wheel', () => { if (mostrato && mostrato.causa === 'mouse') nascondi(); },
      { passive: true, capture: true });
    window.addEventListener('blur', () => { if (mostrato && mostrato.causa === 'mouse') nascondi(); });

    // The window scaled or turned anew, the visible area changed (a pinch
    // zoom, an on-screen keyboard): the tooltip placed anew.
    window.addEventListener('resize', colloca);
    if (window.visualViewport) {
      window.visualViewport.addEventListener('resize', colloca);
      window.visualViewport.addEventListener('scroll', colloca);
    }

    return {
      // The module changed a box's tooltip: shown, it follows.
      aggiornato(nome) {
        if (mostrato && mostrato.nome === nome) colloca();
      },
      // The name of the box whose tooltip shows, or null.
      mostrato: () => (mostrato ? mostrato.nome : null),
    };
  }

  window.AmbivoltaSuggerimenti = { collega, posto };
})();
