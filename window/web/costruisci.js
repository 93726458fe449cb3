// Writes the window Form1 as HTML and CSS from its description
// (window/forma.h, handed over by the module's forma()) and from what its
// load event left in each control (texts, tooltips, descriptions, what
// shows, heights): the page is packed with the window already in it, so
// the browser draws it with its first paint. Every control absolutely
// placed in pixels by a rule of the style sheet (no style attributes, which
// the page's security policy refuses), the wires in SVG behind the panels.
// The focus stops stand in the document in their Tab order, so Tab and a
// screen reader's reading order follow it; where controls overlap, the one
// later in the document is in front, as in the description.
'use strict';

const colore = (n) => '#' + n.toString(16).padStart(6, '0');

const testo = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const attributo = (s) => testo(s).replace(/"/g, '&quot;');

function carattere(c) {
  if (!c.famiglia) return '9pt system-ui, sans-serif';
  return (c.grassetto ? 'bold ' : '') + c.punti + 'pt ' + c.famiglia +
      ', "Liberation Sans", Arimo, Helvetica, sans-serif';
}

// The state of each control as the load event leaves it, from a surface
// that holds it (the page's surface, written down instead of drawn).
//   stato(forma) -> { superficie, controlli }
// controlli: name -> { testo, suggerimento, descrizione, visibile, altezza }
function stato(forma) {
  const controlli = new Map();
  for (const c of forma.controlli) {
    controlli.set(c.nome, { genere: c.genere, testo: c.testo, suggerimento: '', descrizione: c.descrizione,
      visibile: c.visibile, altezza: c.px.altezza });
  }
  const el = (nome) => {
    const s = controlli.get(nome);
    if (!s) throw new Error('no control ' + nome);
    return s;
  };
  const superficie = {
    impostaTesto(nome, t) { el(nome).testo = t; },
    leggiTesto(nome) { return el(nome).testo; },
    impostaSpiegazione(nome, t) {
      const s = el(nome);
      if (s.genere === 'ingresso' || s.genere === 'risultato') s.suggerimento = t;
      else s.descrizione = t;
    },
    visibile(nome) { return el(nome).visibile; },
    impostaVisibile(nome, v) { el(nome).visibile = v; },
    impostaAltezza(nome, px) { el(nome).altezza = px; },
  };
  return { superficie, controlli };
}

// On a touch screen each step button, input box and Bt takes taps in an
// area wider than it is drawn: it grows into the free space around it, one
// pixel at a time on every side in turn, up to PIU pixels a side, and stops
// where it would meet another one's area (touching it is allowed), leave
// its parent panel (which clips it) or the window. Gives name -> { su, destra, giu, sinistra }, the
// growth of each side in pixels of the window.
const PIU = 12;
const toccabile = (c) => c.genere === 'passo' || c.genere === 'ingresso' || c.genere === 'tasto';

function aree(forma) {
  const per = new Map(forma.controlli.map((c) => [c.nome, c]));
  const bordo = (c) => (c && c.genere === 'pannello' && c.bordo === 'piatto' ? 1 : 0);
  // Where a control's rectangle is in the window, and its parent's inside.
  const assoluto = (c) => {
    let x = c.px.x;
    let y = c.px.y;
    for (let g = per.get(c.genitore); g; g = per.get(g.genitore)) {
      x += g.px.x + bordo(g);
      y += g.px.y + bordo(g);
    }
    return { x, y };
  };
  const bersagli = forma.controlli.filter(toccabile).map((c) => {
    const a = assoluto(c);
    const g = per.get(c.genitore);
    const dentro = g ? { ...assoluto(g), larghezza: g.px.larghezza, altezza: g.px.altezza } :
      { x: 0, y: 0, larghezza: forma.larghezza, altezza: forma.altezza };
    dentro.x += bordo(g);
    dentro.y += bordo(g);
    dentro.larghezza -= 2 * bordo(g);
    dentro.altezza -= 2 * bordo(g);
    return { nome: c.nome, genere: c.genere, x0: a.x, y0: a.y, x1: a.x + c.px.larghezza, y1: a.y + c.px.altezza, dentro,
      piu: { su: 0, destra: 0, giu: 0, sinistra: 0 } };
  });
  const rettangolo = (b, piu) => ({ x0: b.x0 - piu.sinistra, y0: b.y0 - piu.su, x1: b.x1 + piu.destra, y1: b.y1 + piu.giu });
  const incontra = (r, q) => r.x0 < q.x1 && q.x0 < r.x1 && r.y0 < q.y1 && q.y0 < r.y1;
  // The boxes' areas first: each box's own rectangle is all that an
  // auditor of target sizes sees of it, so the free space next to it goes
  // to its area rather than to a button's.
  for (const fase of [['ingresso'], ['passo', 'tasto']]) {
    const questi = bersagli.filter((b) => fase.includes(b.genere));
    for (let passo = 0; passo < PIU; ++passo) {
      for (const lato of ['su', 'destra', 'giu', 'sinistra']) {
        for (const b of questi) {
          const piu = { ...b.piu, [lato]: b.piu[lato] + 1 };
          const r = rettangolo(b, piu);
          const d = b.dentro;
          if (r.x0 < d.x || r.y0 < d.y || r.x1 > d.x + d.larghezza || r.y1 > d.y + d.altezza) continue;
          if (bersagli.some((q) => q !== b && incontra(r, rettangolo(q, q.piu)))) continue;
          b.piu = piu;
        }
      }
    }
  }
  return new Map(bersagli.map((b) => [b.nome, b.piu]));
}

// Whether a push button's name comes from its content (its caption and
// the rest of the name out of view) rather than from an aria-label.
const nominatoDalContenuto = (c) => (c.genere === 'passo' || c.genere === 'tasto') &&
  c.nomeAccessibile.startsWith(c.testo);

// The window as { html, css }: html for the page's body (the window and the
// descriptions a screen reader reads after a control's name), css the rules
// that place and colour every control.
function costruisci(forma, controlli) {
  const regole = [];
  const regola = (selettore, proprieta) => {
    regole.push(selettore + ' {' + Object.entries(proprieta).map(([k, v]) => ' ' + k + ': ' + v + ';').join('') + ' }');
  };
  const descrizioni = [];
  const descrivi = (nome, t) => {
    descrizioni.push('<div id="descrizione-' + attributo(nome) + '">' + testo(t) + '</div>');
    return ' aria-describedby="descrizione-' + attributo(nome) + '"';
  };
  // A value box's tooltip (suggerimento.js shows it), which is also the
  // box's accessible description: hidden until shown, in front of every
  // control, placed in the window's pixels.
  const suggerimenti = [];
  const suggerisci = (nome, t) => {
    suggerimenti.push('<div id="suggerimento-' + attributo(nome) + '" class="suggerimento" role="tooltip" hidden>' +
      testo(t) + '</div>');
    return ' aria-describedby="suggerimento-' + attributo(nome) + '"';
  };

  // The opening tag, the content and the closing tag of one control.
  const tocco = [];
  const toccoRegola = (selettore, proprieta) => {
    tocco.push('  ' + selettore + ' {' + Object.entries(proprieta).map(([k, v]) => ' ' + k + ': ' + v + ';').join('') + ' }');
  };
  const area = aree(forma);
  const piuDi = (nome) => area.get(nome);

  function elemento(c, primaFermata) {
    const s = controlli.get(c.nome);
    const r = c.px;
    const p = { left: r.x + 'px', top: r.y + 'px', width: r.larghezza + 'px', height: s.altezza + 'px' };
    if (c.carattere) p.font = carattere(c.carattere);
    if (c.fondo !== null) p['background-color'] = colore(c.fondo);
    regola('#' + c.nome, p);
    const piu = piuDi(c.nome);
    if (piu) {
      // The area: the push button itself grows by a transparent border,
      // its face drawn as before inside it (ambivolta.css); an input box
      // keeps its box (and its focus ring) and has the area behind it as
      // a separate element.
      const grande = { left: (r.x - piu.sinistra) + 'px', top: (r.y - piu.su) + 'px',
        width: (r.larghezza + piu.sinistra + piu.destra) + 'px', height: (r.altezza + piu.su + piu.giu) + 'px' };
      if (c.genere === 'ingresso') {
        toccoRegola('#area-' + c.nome, grande);
      } else {
        toccoRegola('#' + c.nome, { ...grande,
          'border-width': piu.su + 'px ' + piu.destra + 'px ' + piu.giu + 'px ' + piu.sinistra + 'px' });
      }
    }

    let tag;
    let classi = [];
    let attr = '';
    let dentro = '';
    switch (c.genere) {
      case 'pannello':
        tag = 'div';
        classi = ['pannello'];
        attr += ' role="group" tabindex="0"';
        if (c.bordo === 'piatto') classi.push('bordo-piatto');
        if (c.figura) classi.push('figura-' + c.figura);
        break;
      case 'disco':
        tag = 'div';
        classi = ['disco'];
        attr += ' aria-hidden="true"';
        break;
      case 'etichetta':
        tag = 'div';
        classi = ['etichetta'];
        dentro = testo(s.testo);
        break;
      case 'ingresso':
      case 'risultato':
        tag = 'input';
        classi = ['casella'];
        attr += ' type="text" value="' + attributo(s.testo) + '"' + (c.genere === 'risultato' ? ' disabled' : '') +
          ' autocomplete="off" spellcheck="false" autocapitalize="off" autocorrect="off"';
        if (s.suggerimento) attr += suggerisci(c.nome, s.suggerimento);
        break;
      case 'passo':
      case 'tasto':
        tag = 'button';
        if (c.genere === 'passo') classi = ['passo'];
        attr += ' type="button"';
        dentro = testo(s.testo);
        // A button whose name opens with its caption ("+ E1, aumenta di
        // 0,1") takes the name from its content: the caption, which shows,
        // and the rest of the name, in the document but out of view. Its
        // name then holds what it shows by construction, as voice control
        // and the label-in-name rule need, with no aria-label over it.
        if (nominatoDalContenuto(c) && c.nomeAccessibile.length > s.testo.length) {
          dentro += '<span id="nome-' + attributo(c.nome) + '" class="fuori-vista">' +
            testo(c.nomeAccessibile.slice(s.testo.length)) + '</span>';
        }
        break;
      case 'multiriga':
        tag = 'textarea';
        attr += ' spellcheck="false"';
        // A newline right after the opening tag would be dropped.
        dentro = (s.testo.startsWith('\n') ? '\n' : '') + testo(s.testo);
        break;
      default:
        throw new Error('unknown kind of control ' + c.genere);
    }
    let apri = '<' + tag + ' id="' + attributo(c.nome) + '"';
    if (classi.length) apri += ' class="' + classi.join(' ') + '"';
    apri += attr;
    if (!s.visibile) apri += ' hidden';
    const nominato = c.genere === 'etichetta' || nominatoDalContenuto(c);
    if (c.nomeAccessibile && !nominato) apri += ' aria-label="' + attributo(c.nomeAccessibile) + '"';
    if (s.descrizione) apri += descrivi(c.nome, s.descrizione);
    // Where the opening puts the focus.
    if (primaFermata) apri += ' data-primo';
    apri += '>';
    // An input box's touch area: a tap in it goes to the box (pagina.js).
    if (piuDi(c.nome) && c.genere === 'ingresso') {
      apri = '<div id="area-' + attributo(c.nome) + '" class="area" data-casella="' + attributo(c.nome) + '" aria-hidden="true"></div>' + apri;
    }
    return { apri, dentro, chiudi: tag === 'input' ? '' : '</' + tag + '>' };
  }

  function fili() {
    const linee = forma.fili.map((f) => '<line id="' + attributo(f.nome) + '" x1="' + f.x1 + '" y1="' + f.y1 +
      '" x2="' + f.x2 + '" y2="' + f.y2 + '" stroke="' + colore(forma.colori.testo) + '" stroke-width="' +
      forma.spessoreFilo + '" stroke-linecap="round"/>');
    return '<svg width="' + forma.larghezza + '" height="' + forma.altezza + '" aria-hidden="true">' +
      linee.join('') + '</svg>';
  }

  regola('html, body', { 'background-color': colore(forma.fondo) });
  regola('#' + forma.nome, {
    width: forma.larghezza + 'px', height: forma.altezza + 'px', 'background-color': colore(forma.fondo),
    '--testo': colore(forma.colori.testo), '--bordo': colore(forma.colori.bordo),
    '--fondo-casella': colore(forma.colori.fondoCasella), '--testo-disabilitato': colore(forma.colori.testoDisabilitato),
  });

  // Children in the order of the description (back to front), except that
  // the focus stops of one parent come after its other children and in Tab
  // order. No two stops of one parent overlap, so nothing changes in view.
  const fuoco = new Map(forma.ordineFuoco.map((n, i) => [n, i]));
  const figli = new Map([[forma.nome, []]]);
  forma.controlli.forEach((c, indice) => {
    figli.set(c.nome, []);
    figli.get(c.genitore).push({ c, indice, fermata: c.fermata });
  });
  const chiave = (f) => (f.fermata ? forma.controlli.length + fuoco.get(f.c.nome) : f.indice);
  for (const lista of figli.values()) lista.sort((a, b) => chiave(a) - chiave(b));
  const scrivi = (nome) => figli.get(nome).map(({ c }) => {
    const e = elemento(c, c.nome === forma.ordineFuoco[0]);
    return e.apri + e.dentro + scrivi(c.nome) + e.chiudi;
  }).join('\n');

  const apertura = '<main id="' + attributo(forma.nome) + '" class="form" aria-label="' + attributo(forma.titolo) +
    '"' + descrivi(forma.nome, forma.descrizione) + '>';
  // The window's title as the page's heading, for a screen reader's
  // navigation by headings; not drawn.
  const corpo = scrivi(forma.nome);
  const html = apertura + '\n<h1 class="titolo">' + testo(forma.titolo) + '</h1>\n' + fili() + '\n' + corpo +
    (suggerimenti.length ? '\n' + suggerimenti.join('\n') : '') + '\n</main>\n<div id="descrizioni" hidden>\n' + descrizioni.join('\n') + '\n</div>';
  const css = regole.join('\n') + '\n/* The touch areas, on a touch screen only. */\n@media (pointer: coarse) {\n' +
    tocco.join('\n') + '\n}\n';
  return { html, css };
}

module.exports = { stato, costruisci, aree, nominatoDalContenuto };
