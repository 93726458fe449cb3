// The lesson page's own texts, Italian, each marked for the catalogues
// (context Lezione). One source for both uses: the packer (node) writes
// the fixed ones into the page; in the browser this script runs before the
// first paint and puts the texts of the page's language (lingua.js) into
// those elements. The texts that the page composes as it goes (the
// address's message, the printed circuit) are looked up here too. The
// sections' own texts are the core's, composed in the module.
/* global AmbivoltaTestiPagina */
/* exported AmbivoltaTestiMetodi */
var AmbivoltaTestiMetodi = (function () {
  'use strict';
  // Marks a text for the catalogues (lupdate reads it): the Italian itself.
  const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
  const C = 'Lezione';

  // The fixed texts by the id of the element that shows them; an
  // attribute ("id content") by its name.
  const fissi = {
    'titolo-pagina': QT_TRANSLATE_NOOP('Lezione', 'Due generatori in parallelo su un carico: tutti i metodi'),
    'titolo': QT_TRANSLATE_NOOP('Lezione', 'Due generatori in parallelo su un carico: tutti i metodi'),
    'descrizione-pagina content': QT_TRANSLATE_NOOP('Lezione', 'Lo stesso circuito risolto con le leggi di Kirchhoff, la sovrapposizione degli effetti, il teorema di Millman, Thévenin e Norton, con il bilancio delle potenze e il massimo trasferimento, sui valori che scegli.'),
    'titolo-circuito': QT_TRANSLATE_NOOP('Lezione', 'Il circuito'),
    'consegna': QT_TRANSLATE_NOOP('Lezione', 'Scrivi i cinque valori o cambiali con + e −: ogni metodo si rifà subito.'),
    'stampa': QT_TRANSLATE_NOOP('Lezione', 'Stampa la dispensa'),
    'senza-script': QT_TRANSLATE_NOOP('Lezione', 'Questa pagina ha bisogno di JavaScript.'),
  };

  // What the page composes; "%1" and "%2" filled in after the look-up.
  const composti = {
    indirizzo: QT_TRANSLATE_NOOP('Lezione', 'L\'indirizzo chiede il circuito "%1". %2 Qui sotto i valori di partenza.'),
    nonSiAvvia: QT_TRANSLATE_NOOP('Lezione', 'La pagina non si avvia: %1'),
  };

  // The fixed texts in the page's language before the first paint
  // (window/web/testi_pagina.js).
  const { traduci, componi } = (typeof AmbivoltaTestiPagina !== 'undefined' ? AmbivoltaTestiPagina
    : require('../../window/web/testi_pagina.js'))(C, fissi);

  const esporta = { contesto: C, fissi, composti, traduci, componi };
  if (typeof module !== 'undefined') module.exports = esporta;
  return esporta;
})();
