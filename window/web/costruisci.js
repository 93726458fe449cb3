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
// controlli: name -> { testo, titolo, descrizione, visibile, altezza }
function stato(forma) {
  const controlli = new Map();
  for (const c of forma.controlli) {
    controlli.set(c.nome, { genere: c.genere, testo: c.testo, titolo: '', descrizione: c.descrizione,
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
      if (s.genere === 'ingresso' || s.genere === 'risultato') s.titolo = t;
      else s.descrizione = t;
    },
    visibile(nome) { return el(nome).visibile; },
    impostaVisibile(nome, v) { el(nome).visibile = v; },
    impostaAltezza(nome, px) { el(nome).altezza = px; },
  };
  return { superficie, controlli };
}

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

  // The opening tag, the content and the closing tag of one control.
  function elemento(c, primaFermata) {
    const s = controlli.get(c.nome);
    const r = c.px;
    const p = { left: r.x + 'px', top: r.y + 'px', width: r.larghezza + 'px', height: s.altezza + 'px' };
    if (c.carattere) p.font = carattere(c.carattere);
    if (c.fondo !== null) p['background-color'] = colore(c.fondo);
    regola('#' + c.nome, p);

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
        if (s.titolo) attr += ' title="' + attributo(s.titolo) + '"';
        break;
      case 'passo':
      case 'tasto':
        tag = 'button';
        if (c.genere === 'passo') classi = ['passo'];
        attr += ' type="button"';
        dentro = testo(s.testo);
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
    if (c.nomeAccessibile && c.genere !== 'etichetta') apri += ' aria-label="' + attributo(c.nomeAccessibile) + '"';
    if (s.descrizione) apri += descrivi(c.nome, s.descrizione);
    // The focus on the first stop when the page opens, before any script.
    if (primaFermata) apri += ' autofocus';
    apri += '>';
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
    '\n</main>\n<div id="descrizioni" hidden>\n' + descrizioni.join('\n') + '\n</div>';
  return { html, css: regole.join('\n') + '\n' };
}

module.exports = { stato, costruisci };
