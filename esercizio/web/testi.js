// The practice page's own texts, Italian, each marked for the catalogues
// (context Esercizio). One source for both uses: the packer (node) writes
// the fixed ones into the page, each element that shows one marked
// data-testo; in the browser this script runs before the first paint and
// puts the texts of the page's language (lingua.js) into those elements.
// The texts that the page composes as it goes (the verdicts, the score)
// are looked up here too.
/* global AmbivoltaTestiPagina */
/* exported AmbivoltaTestiEsercizio */
var AmbivoltaTestiEsercizio = (function () {
  'use strict';
  // Marks a text for the catalogues (lupdate reads it): the Italian itself.
  const QT_TRANSLATE_NOOP = (contesto, testo) => testo;
  const C = 'Esercizio';

  // The fixed texts by the id of the element that shows them; a title
  // ("id title") or a name ("id aria-label") by its attribute.
  const fissi = {
    'titolo-pagina': QT_TRANSLATE_NOOP('Esercizio', 'Esercizio: due generatori reali in parallelo'),
    'titolo': QT_TRANSLATE_NOOP('Esercizio', 'Esercizio: due generatori reali in parallelo'),
    'descrizione-pagina content': QT_TRANSLATE_NOOP('Esercizio', 'Un circuito nuovo ogni volta, due generatori reali in parallelo su un carico: risolvilo con il teorema di Thévenin e controlla ogni passaggio.'),
    'etichetta-seme': QT_TRANSLATE_NOOP('Esercizio', 'Seme'),
    'etichetta-metodo': QT_TRANSLATE_NOOP('Esercizio', 'Metodo'),
    'link-lezione': QT_TRANSLATE_NOOP('Esercizio', 'Lo stesso circuito nella lezione, con tutti i metodi'),
    'nuovo': QT_TRANSLATE_NOOP('Esercizio', 'Nuovo esercizio'),
    'nuovo title': QT_TRANSLATE_NOOP('Esercizio', 'Un altro circuito, con un altro seme'),
    'consegna': QT_TRANSLATE_NOOP('Esercizio', 'Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il teorema di Thévenin calcola i sette risultati, nell\'ordine, arrotondati al centesimo, poi premi "Controlla". Il punto e la virgola vanno bene tutti e due.'),
    'domanda-versi': QT_TRANSLATE_NOOP('Esercizio', 'Quali correnti scorrono contro la loro freccia?'),
    'controlla': QT_TRANSLATE_NOOP('Esercizio', 'Controlla'),
    'senza-script': QT_TRANSLATE_NOOP('Esercizio', 'Questa pagina ha bisogno di JavaScript.'),
  };

  // The seven questions, in the sheet's order, each with its unit.
  const domande = [
    ['Ie', 'A', QT_TRANSLATE_NOOP('Esercizio', 'Ie, la corrente nella maglia dei due generatori')],
    ['Ve', 'V', QT_TRANSLATE_NOOP('Esercizio', 'Ve, la tensione del generatore equivalente')],
    ['Re', 'Ω', QT_TRANSLATE_NOOP('Esercizio', 'Re, la resistenza del generatore equivalente, con i generatori cortocircuitati')],
    ['I3', 'A', QT_TRANSLATE_NOOP('Esercizio', 'I3, la corrente nel carico')],
    ['E3', 'V', QT_TRANSLATE_NOOP('Esercizio', 'E3, la tensione sul carico')],
    ['I1', 'A', QT_TRANSLATE_NOOP('Esercizio', 'I1, la corrente del generatore 1')],
    ['I2', 'A', QT_TRANSLATE_NOOP('Esercizio', 'I2, la corrente del generatore 2')],
  ];

  // What the page composes; "%1" and "%2" filled in after the look-up.
  const composti = {
    giusta: QT_TRANSLATE_NOOP('Esercizio', 'Giusto.'),
    sbagliata: QT_TRANSLATE_NOOP('Esercizio', 'Sbagliato.'),
    illeggibile: QT_TRANSLATE_NOOP('Esercizio', 'Non si legge come un numero: scrivi solo il numero, senza unità, per esempio %1. Questa casella non è stata controllata.'),
    sbaglio: QT_TRANSLATE_NOOP('Esercizio', 'Errore tipico: %1'),
    svolgimento: QT_TRANSLATE_NOOP('Esercizio', 'Il passaggio svolto:'),
    punteggio: QT_TRANSLATE_NOOP('Esercizio', '%1 su %2'),
    versiGiusti: QT_TRANSLATE_NOOP('Esercizio', 'Giusto.'),
    controNessuna: QT_TRANSLATE_NOOP('Esercizio', 'Sbagliato: tutte le correnti scorrono nel verso della loro freccia.'),
    controAlcune: QT_TRANSLATE_NOOP('Esercizio', 'Sbagliato: contro la freccia scorre %1.'),
    semeSbagliato: QT_TRANSLATE_NOOP('Esercizio', 'Il seme nell\'indirizzo, "%1", non è un numero intero: premi "Nuovo esercizio" per un altro circuito.'),
    nonSiAvvia: QT_TRANSLATE_NOOP('Esercizio', 'La pagina non si avvia: %1'),
    segno: QT_TRANSLATE_NOOP('Esercizio', 'Cambia il segno di %1'),
    consegna: QT_TRANSLATE_NOOP('Esercizio', 'Nel circuito dello schema sono dati E1 ed E2 (in V), R1, R2 e R3 (in Ω). Con il metodo «%1» calcola i risultati, nell\'ordine, arrotondati al centesimo, poi premi "Controlla". Il punto e la virgola vanno bene tutti e due.'),
    assorbeNessuno: QT_TRANSLATE_NOOP('Esercizio', 'Sbagliato: nessun generatore assorbe potenza.'),
    assorbeAlcuni: QT_TRANSLATE_NOOP('Esercizio', 'Sbagliato: assorbe potenza %1.'),
    metodoSbagliato: QT_TRANSLATE_NOOP('Esercizio', 'Il metodo nell\'indirizzo, "%1", non c\'è: ecco il teorema di Thévenin. Gli altri sono nell\'elenco "Metodo".'),
  };

  // The fixed texts in the page's language before the first paint
  // (window/web/testi_pagina.js), then the questions'.
  const { traduci, componi, tradotta } = (typeof AmbivoltaTestiPagina !== 'undefined' ? AmbivoltaTestiPagina
    : require('../../window/web/testi_pagina.js'))(C, fissi);
  if (tradotta) {
    for (const [simbolo, , testo] of domande) {
      const el = document.getElementById('domanda-' + simbolo);
      if (el) el.textContent = traduci(testo);
      const segno = document.getElementById('segno-' + simbolo);
      if (segno) segno.setAttribute('aria-label', componi(composti.segno, simbolo));
    }
  }

  const esporta = { contesto: C, fissi, domande, composti, traduci, componi };
  if (typeof module !== 'undefined') module.exports = esporta;
  return esporta;
})();
