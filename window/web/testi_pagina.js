// What the texts' scripts of the pages over a module of their own share
// (esercizio/web/testi.js, lezione/web/testi.js), in the browser, where it
// runs before them, and under node, where their packers and tests require
// it: a text of the page's context in its language (lingua.js's
// AmbivoltaLingua; the Italian itself where there is none, as under
// node), the same with "%1" ... filled in after the look-up, and, in the
// browser before the first paint, the fixed texts put into the elements
// that show them, by id, or into an attribute ("id content").
/* global AmbivoltaLingua */
/* exported AmbivoltaTestiPagina */
function AmbivoltaTestiPagina(contesto, fissi) {
  'use strict';
  const lingua = typeof AmbivoltaLingua !== 'undefined' ? AmbivoltaLingua : null;
  const traduci = (testo) => (lingua ? lingua.traduci(contesto, testo) : testo);
  const componi = (modello, ...valori) => traduci(modello).replace(/%([1-9])/g, (m, n) =>
    (valori[n - 1] !== undefined ? String(valori[n - 1]) : m));
  const tradotta = typeof document !== 'undefined' && lingua !== null && lingua.codice !== '';
  if (tradotta) {
    for (const [chiave, testo] of Object.entries(fissi)) {
      const [id, attributo] = chiave.split(' ');
      const el = document.getElementById(id);
      if (!el) continue;
      if (attributo) el.setAttribute(attributo, traduci(testo));
      else el.textContent = traduci(testo);
    }
  }
  // tradotta: the page is in another language than Italian, its fixed
  // texts put in place.
  return { traduci, componi, tradotta };
}
if (typeof module !== 'undefined') module.exports = AmbivoltaTestiPagina;
