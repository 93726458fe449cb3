// Builds the window Form1 in the page from its description (window/forma.h,
// handed over by the module's forma()): every control absolutely placed in
// pixels, the wires in SVG behind the panels. The focus stops stand in the
// document in their Tab order, so Tab and a screen reader's reading order
// follow it; where controls overlap, the one later in the document is in
// front, as in the description.
/* exported AmbivoltaCostruisci */
function AmbivoltaCostruisci(forma, contenitore, descrizioni) {
  'use strict';

  const colore = (n) => '#' + n.toString(16).padStart(6, '0');
  const SVG = 'http://www.w3.org/2000/svg';

  function carattere(c) {
    if (!c.famiglia) return '9pt system-ui, sans-serif';
    return (c.grassetto ? 'bold ' : '') + c.punti + 'pt ' + c.famiglia +
        ', "Liberation Sans", Arimo, Helvetica, sans-serif';
  }

  // The description that a screen reader reads after a control's name.
  function descrivi(el, nome, testo) {
    const d = document.createElement('div');
    d.id = 'descrizione-' + nome;
    d.textContent = testo;
    descrizioni.appendChild(d);
    el.setAttribute('aria-describedby', d.id);
  }

  // A button whose name opens with its caption ("+ E1, aumenta di 0,1")
  // takes the name from its content: the caption, which shows, and the
  // rest of the name, in the document but out of view. Its name then holds
  // what it shows by construction, as voice control and the label-in-name
  // rule need, with no aria-label over it.
  function nomeDalContenuto(el, didascalia, nome) {
    el.textContent = didascalia;
    if (nome.length <= didascalia.length) return;
    const resto = document.createElement('span');
    resto.className = 'fuori-vista';
    resto.textContent = nome.slice(didascalia.length);
    el.appendChild(resto);
  }

  function elemento(c) {
    let el;
    switch (c.genere) {
      case 'pannello':
        el = document.createElement('div');
        el.className = 'pannello';
        el.setAttribute('role', 'group');
        if (c.bordo === 'piatto') el.classList.add('bordo-piatto');
        if (c.figura) el.classList.add('figura-' + c.figura);
        break;
      case 'disco':
        el = document.createElement('div');
        el.className = 'disco';
        el.setAttribute('aria-hidden', 'true');
        break;
      case 'etichetta':
        el = document.createElement('div');
        el.className = 'etichetta';
        el.textContent = c.testo;
        break;
      case 'ingresso':
      case 'risultato':
        el = document.createElement('input');
        el.type = 'text';
        el.className = 'casella';
        el.value = c.testo;
        el.disabled = c.genere === 'risultato';
        el.autocomplete = 'off';
        el.spellcheck = false;
        el.setAttribute('autocapitalize', 'off');
        el.setAttribute('autocorrect', 'off');
        break;
      case 'passo':
      case 'tasto':
        el = document.createElement('button');
        el.type = 'button';
        if (c.nomeAccessibile.startsWith(c.testo)) nomeDalContenuto(el, c.testo, c.nomeAccessibile);
        else el.textContent = c.testo;
        break;
      case 'multiriga':
        el = document.createElement('textarea');
        el.value = c.testo;
        el.spellcheck = false;
        break;
      default:
        throw new Error('unknown kind of control ' + c.genere);
    }
    el.id = c.nome;
    const r = c.px;
    el.style.left = r.x + 'px';
    el.style.top = r.y + 'px';
    el.style.width = r.larghezza + 'px';
    el.style.height = r.altezza + 'px';
    if (c.carattere) el.style.font = carattere(c.carattere);
    if (c.fondo !== null) el.style.backgroundColor = colore(c.fondo);
    if (c.genere === 'pannello') el.tabIndex = 0;
    if (!c.visibile) el.hidden = true;
    const nominato = c.genere === 'etichetta' || (el instanceof HTMLButtonElement && c.nomeAccessibile.startsWith(c.testo));
    if (c.nomeAccessibile && !nominato) el.setAttribute('aria-label', c.nomeAccessibile);
    if (c.descrizione) descrivi(el, c.nome, c.descrizione);
    return el;
  }

  function fili() {
    const svg = document.createElementNS(SVG, 'svg');
    svg.setAttribute('width', forma.larghezza);
    svg.setAttribute('height', forma.altezza);
    svg.setAttribute('aria-hidden', 'true');
    for (const f of forma.fili) {
      const l = document.createElementNS(SVG, 'line');
      l.id = f.nome;
      for (const k of ['x1', 'y1', 'x2', 'y2']) l.setAttribute(k, f[k]);
      l.setAttribute('stroke', colore(forma.colori.testo));
      l.setAttribute('stroke-width', forma.spessoreFilo);
      l.setAttribute('stroke-linecap', 'round');
      svg.appendChild(l);
    }
    return svg;
  }

  const form = contenitore;
  form.style.width = forma.larghezza + 'px';
  form.style.height = forma.altezza + 'px';
  form.style.backgroundColor = colore(forma.fondo);
  form.style.setProperty('--testo', colore(forma.colori.testo));
  form.style.setProperty('--bordo', colore(forma.colori.bordo));
  form.style.setProperty('--fondo-casella', colore(forma.colori.fondoCasella));
  form.style.setProperty('--testo-disabilitato', colore(forma.colori.testoDisabilitato));
  form.setAttribute('aria-label', forma.titolo);
  descrivi(form, forma.nome, forma.descrizione);
  // The window's title as the page's heading, for a screen reader's
  // navigation by headings; not drawn.
  const titolo = document.createElement('h1');
  titolo.className = 'titolo';
  titolo.textContent = forma.titolo;
  form.appendChild(titolo);
  form.appendChild(fili());

  // Children in the order of the description (back to front), except that
  // the focus stops of one parent come after its other children and in Tab
  // order. No two stops of one parent overlap, so nothing changes in view.
  const fuoco = new Map(forma.ordineFuoco.map((n, i) => [n, i]));
  const elementi = new Map([[forma.nome, form]]);
  const figli = new Map([[forma.nome, []]]);
  forma.controlli.forEach((c, indice) => {
    elementi.set(c.nome, elemento(c));
    figli.set(c.nome, []);
    figli.get(c.genitore).push({ nome: c.nome, indice, fermata: c.fermata });
  });
  const chiave = (f) => (f.fermata ? forma.controlli.length + fuoco.get(f.nome) : f.indice);
  for (const [genitore, lista] of figli) {
    lista.sort((a, b) => chiave(a) - chiave(b));
    for (const f of lista) elementi.get(genitore).appendChild(elementi.get(f.nome));
  }
  return elementi;
}
