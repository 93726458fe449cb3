#include "verifica/moodle.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "verifica/documento.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/schema_svg.h"
#include "verifica/procedimento.h"
#include "verifica/valutazione.h"
#include "verifica/xml.h"

namespace ambivolta::verifica {

namespace {

constexpr std::string_view kPunto = " \u00B7 ";
constexpr std::string_view kFigura = "schema.svg";
constexpr std::int64_t kMezzoCentesimo = 5;  // thousandths

// A paragraph of HTML text.
std::string Paragrafo(std::string_view testo) { return "<p>" + TestoHtml(testo) + "</p>\n"; }

// The sheet's question with its blank (the run of "_") replaced by the
// Cloze part; the rest as HTML text.
std::string ConParte(std::string_view domanda, std::string_view parte) {
  const std::size_t inizio = domanda.find('_');
  if (inizio == std::string_view::npos) return Paragrafo(domanda);
  std::size_t fine = inizio;
  while (fine < domanda.size() && domanda[fine] == '_') ++fine;
  return "<p>" + TestoHtml(domanda.substr(0, inizio)) + std::string(parte) +
         TestoHtml(domanda.substr(fine)) + "</p>\n";
}

// The first answer is the window's value, the key's number, to half a
// hundredth: Moodle shows it as the right answer. When the rule accepts
// more, a second answer worth as much covers the whole interval.
std::string Numerica(const Giuste& g) {
  const std::int64_t chiave = std::int64_t{g.finestra} * 10;
  std::string parte =
      "{1:NUMERICAL:=" + TestoMillesimi(chiave) + ":" + TestoMillesimi(kMezzoCentesimo);
  if (g.minimo < chiave - kMezzoCentesimo || g.massimo > chiave + kMezzoCentesimo)
    parte.append("~%100%")
        .append(TestoMillesimi(g.Centro()))
        .append(":")
        .append(TestoMillesimi(g.Tolleranza()));
  return parte + "}";
}

// The shares of the multiple response: the right choices split the full
// mark, the wrong ones its loss, in percent as Moodle's own fractions
// write them (100, 50, 33.33333).
std::string Quota(std::size_t n, bool giusta) {
  std::string q = giusta ? "%" : "%-";
  q.append(n == 1 ? "100" : n == 2 ? "50" : n == 3 ? "33.33333" : "25");
  q.append("%");
  return q;
}

std::string Multipla(const Procedimento& s, const Lingua& lingua) {
  const bool versi = s.scelta == Scelta::Versi;
  // "I2", "I1, I2", "E2" or empty
  const std::string giusti = versi ? ControcorrentiDi(s) : Assorbitori(s);
  struct Voce {
    std::string testo;
    bool giusta;
  };
  std::vector<Voce> scelte;
  const std::initializer_list<std::string_view> correnti = {"I1", "I2", "I3"};
  const std::initializer_list<std::string_view> generatori = {"E1", "E2"};
  for (const std::string_view nome : versi ? correnti : generatori)
    scelte.push_back({std::string(nome), giusti.find(nome) != std::string::npos});
  scelte.push_back({lingua.Traduci(kContestoMoodle, versi ? DA_TRADURRE("Moodle", "Nessuna")
                                                          : DA_TRADURRE("Moodle", "Nessuno")),
                    giusti.empty()});
  std::size_t giuste = 0;
  for (const Voce& c : scelte) giuste += c.giusta ? 1 : 0;
  std::string parte = "{1:MULTIRESPONSE:";
  for (std::size_t i = 0; i < scelte.size(); ++i) {
    if (i > 0) parte.push_back('~');
    parte.append(Quota(scelte[i].giusta ? giuste : scelte.size() - giuste, scelte[i].giusta));
    // A choice's text as HTML with named entities only, and the part's
    // own marks ("~" between choices, "#" before a feedback, "}" at the
    // end, "\\" itself) after a backslash, as Moodle reads them.
    for (const char c : scelte[i].testo) {
      switch (c) {
        case '&': parte.append("&amp;"); break;
        case '<': parte.append("&lt;"); break;
        case '>': parte.append("&gt;"); break;
        case '"': parte.append("&quot;"); break;
        case '\'': parte.append("&apos;"); break;
        case '~': case '#': case '{': case '}': case '\\':
          parte.push_back('\\');
          parte.push_back(c);
          break;
        default: parte.push_back(c); break;
      }
    }
  }
  parte.append("}");
  return parte;
}

// The category's path: Moodle splits it at each single "/", so a "/" of
// the name is written twice.
std::string Percorso(std::string_view nome) {
  std::string p = "$course$/top/";
  for (const char c : nome) {
    if (c == '/') p.push_back('/');
    p.push_back(c);
  }
  return p;
}

void Elemento(std::string& x, std::string_view rientro, std::string_view tag,
              std::string_view testo) {
  x.append(rientro).append("<").append(tag).append(">");
  AggiungiTestoXml(x, testo);
  x.append("</").append(tag).append(">\n");
}

std::string Domanda(const Richiesta& r, const Fila& fila, const Foglio& foglio,
                    const Chiave& chiave, const SoluzioneFila& key, const Lingua& lingua) {
  const std::string svg = SchemaSvg(foglio.caselle, lingua);

  std::string testo;
  testo.append("<h3>").append(TestoHtml(foglio.titolo)).append("</h3>\n");
  testo.append(Paragrafo(foglio.fila));
  testo.append("<p><img src=\"@@PLUGINFILE@@/").append(kFigura).append("\" alt=\"");
  // The picture's text for a screen reader, as the page names it.
  testo.append(TestoHtml(NomeSchema(foglio.caselle, lingua)));
  testo.append("\" width=\"1005\" height=\"585\" style=\"max-width: 100%; height: auto;\"></p>\n");
  testo.append(Paragrafo(foglio.consegna));
  if (!foglio.titoloSuggerimento.empty()) {
    testo.append("<p><strong>").append(TestoHtml(foglio.titoloSuggerimento)).append("</strong></p>\n");
    for (const std::string& f : foglio.suggerimento) testo.append(Paragrafo(f));
  }
  const Procedimento svolto = Svolgi(r.metodo, fila.valori);
  const std::vector<Giuste> giuste = RisposteGiuste(svolto);
  for (std::size_t i = 0; i < foglio.domande.size(); ++i) {
    const std::string parte =
        i == svolto.sceltaDopo ? Multipla(svolto, lingua)
                               : Numerica(giuste[svolto.domande[i < svolto.sceltaDopo ? i : i - 1]]);
    testo.append(ConParte(foglio.domande[i], parte));
  }

  std::string riscontro;
  riscontro.append("<h3>").append(TestoHtml(chiave.titolo)).append("</h3>\n");
  riscontro.append(Paragrafo(chiave.nota));
  riscontro.append("<p><strong>").append(TestoHtml(key.fila)).append("</strong></p>\n");
  riscontro.append(Paragrafo(key.valori));
  for (const std::string& p : key.passi) riscontro.append(Paragrafo(p));
  riscontro.append(Paragrafo(key.versi));

  const std::string seme = ScriviSeme(r.seme);
  std::string x;
  x.append("  <question type=\"cloze\">\n");
  x.append("    <name>\n");
  Elemento(x, "      ", "text",
           foglio.fila + std::string(kPunto) +
               Componi(Tr(lingua, DA_TRADURRE("Verifica", "Seme %1")), {seme}));
  x.append("    </name>\n");
  x.append("    <questiontext format=\"html\">\n");
  Elemento(x, "      ", "text", testo);
  x.append("      <file name=\"").append(kFigura).append("\" path=\"/\" encoding=\"base64\">");
  x.append(Base64(std::span(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size())));
  x.append("</file>\n");
  x.append("    </questiontext>\n");
  x.append("    <generalfeedback format=\"html\">\n");
  Elemento(x, "      ", "text", riscontro);
  x.append("    </generalfeedback>\n");
  x.append("    <penalty>0.3333333</penalty>\n");
  x.append("    <hidden>0</hidden>\n");
  Elemento(x, "    ", "idnumber", seme + "-" + fila.lettera);
  x.append("  </question>\n");
  return x;
}

}  // namespace

std::string TestoHtml(std::string_view testo) {
  std::string h;
  h.reserve(testo.size());
  for (const char c : testo) {
    switch (c) {
      case '&': h.append("&amp;"); break;
      case '<': h.append("&lt;"); break;
      case '>': h.append("&gt;"); break;
      case '"': h.append("&quot;"); break;
      case '\'': h.append("&#39;"); break;
      case '{': h.append("&#123;"); break;
      case '}': h.append("&#125;"); break;
      default: h.push_back(c); break;
    }
  }
  return h;
}

std::string ScriviMoodle(const Richiesta& richiesta, const std::vector<Fila>& file,
                         const Lingua& lingua, std::string_view separatore) {
  const Documento d = Scrivi(richiesta, file, separatore, lingua);
  std::string nome = d.chiave.piede;  // "Seme 2027", " · correnti concordi"
  const std::string titolo = Titolo(richiesta, lingua);
  if (!titolo.empty()) nome.append(kPunto).append(titolo);

  std::string x;
  x.reserve(file.size() * 24000 + 1000);
  x.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
  x.append("  <question type=\"category\">\n    <category>\n");
  Elemento(x, "      ", "text", Percorso(nome));
  x.append("    </category>\n    <info format=\"html\">\n      <text></text>\n    </info>\n");
  x.append("  </question>\n");
  for (std::size_t i = 0; i < file.size() && i < d.fogli.size(); ++i)
    x.append(Domanda(richiesta, file[i], d.fogli[i], d.chiave, d.chiave.file[i], lingua));
  x.append("</quiz>\n");
  return x;
}

}  // namespace ambivolta::verifica
