// The page's language, chosen before the window is drawn: ?lingua=en in the
// address, else the first of the browser's languages (navigator.languages)
// that is Italian or has a catalogue, exactly ("pt-BR") or by its language
// alone ("en" for "en-GB"); Italian, the program's own, when none matches.
// The catalogues (translations/) are data blocks before this script, one
// for each language code (data-catalogo); only the chosen one is read.
// Runs at once, in the head: whatever draws the window finds the texts of
// its language here. The decimal separator does not come from here but
// from the browser's number format (pagina.js).
/* exported AmbivoltaLingua */
var AmbivoltaLingua = (function () {
  'use strict';

  const blocchi = self.document ? Array.from(self.document.querySelectorAll('script[data-catalogo]')) : [];

  // The catalogue's code for the preferred tags, most preferred first; ''
  // for Italian.
  function scegli(preferite, disponibili) {
    for (const p of preferite) {
      if (!p) continue;
      const tag = String(p).replace(/_/g, '-');
      const lingua = tag.split('-')[0].toLowerCase();
      if (lingua === 'it') return '';
      const esatta = disponibili.find((d) => d.toLowerCase() === tag.toLowerCase());
      if (esatta) return esatta;
      if (disponibili.includes(lingua)) return lingua;
    }
    return '';
  }

  let richiesta = null;
  try {
    richiesta = new URLSearchParams(self.location.search).get('lingua');
  } catch (e) {
    richiesta = null;
  }
  const browser = (self.navigator && (self.navigator.languages || [self.navigator.language])) || [];
  const codice = scegli([richiesta].concat(Array.from(browser)), blocchi.map((b) => b.dataset.catalogo));
  // The catalogue of a language's code, read from its block; {} for
  // Italian ('') and for a code without one.
  function catalogoDi(c) {
    const blocco = blocchi.find((b) => b.dataset.catalogo === c);
    return blocco ? JSON.parse(blocco.textContent) : {};
  }
  const catalogo = catalogoDi(codice);
  if (self.document) {
    self.document.documentElement.lang = codice || 'it';
    // The installed app's name and description in the page's language.
    const manifesto = self.document.querySelector('link[rel="manifest"]');
    if (manifesto && codice) manifesto.setAttribute('href', 'ambivolta-' + codice + '.webmanifest');
  }

  return {
    codice,
    // { context: { Italian text: translation } }, for the module's Lingua.
    catalogo,
    // A text of the page in its language; the Italian when it has none.
    traduci(contesto, testo) {
      const t = catalogo[contesto] && catalogo[contesto][testo];
      return typeof t === 'string' ? t : testo;
    },
    scegli,
    // The codes of the catalogues the page holds, '' (Italian) first; and
    // any one's catalogue, for a document in another language than the
    // page's (the test maker's sheets).
    disponibili: [''].concat(blocchi.map((b) => b.dataset.catalogo)),
    catalogoDi,
  };
})();
