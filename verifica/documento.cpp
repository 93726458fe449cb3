/*
 * Turns a request and its variants into the text of the test: one sheet for each variant, then a
 * single key for them all. Scrivi drives the work: it solves each variant by the request's method
 * through Svolgi and hands the result to the helpers that word the questions, the worked lines and
 * the choice's answer. Nothing is kept between calls; sheets and key agree because both loops
 * start from the same values and method. Sentences go through Tr for the language, while numbers
 * take the separator that the caller gives.
 */
#include "verifica/documento.h"

#include <cstddef>

#include "model/testo_valore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"
#include "verifica/procedimento.h"

namespace ambivolta::verifica {

namespace {

constexpr std::string_view kPunto = " \u00B7 ";  // " · " between the parts of a footer
constexpr std::string_view kConcordi = DA_TRADURRE("Verifica", "correnti concordi");

// A number that TestoValore cannot write comes out as kFuoriScala, so the text always has
// something in the number's place.
std::string Testo(double x, std::string_view separatore) {
  return TestoValore(x, separatore).value_or(std::string(kFuoriScala));
}

// "Seme 2027"
std::string Seme(const Richiesta& r, const Lingua& lingua) {
  return Componi(Tr(lingua, DA_TRADURRE("Verifica", "Seme %1")), {ScriviSeme(r.seme)});
}

// Numbers the asked lines and slips the choice question in among them. sceltaDopo is how many
// questions come before the choice: with 2, the choice becomes number 3 and the next line number
// 4.
std::vector<std::string> Domande(const Procedimento& s, const Lingua& lingua) {
  std::vector<std::string> domande;
  std::uint64_t n = 1;
  // Captures n by reference, so that the choice takes the next number and the questions after it
  // carry on from there.
  const auto Scelta = [&] {
    domande.push_back(ScriviSeme(n++) + ". " + Tr(lingua, TestoScelta(s.scelta)) + " ____________");
  };
  for (const std::size_t i : s.domande) {
    // The test can hold just once: adding the choice makes the list longer than sceltaDopo, and it
    // never shrinks.
    if (domande.size() == s.sceltaDopo) Scelta();
    const Passo& p = s.passi[i];
    std::string d = ScriviSeme(n++);
    d.append(". ").append(p.simbolo).append(", ").append(Tr(lingua, p.descrizione));
    d.append(": ____________");
    // A quantity without a unit ends at the blank to fill in, with no stray space after it.
    if (!p.unita.empty()) d.append(" ").append(p.unita);
    domande.push_back(std::move(d));
  }
  // Needed when the choice comes after the last question, a position that the test inside the loop
  // never reaches.
  if (domande.size() == s.sceltaDopo) Scelta();
  return domande;
}

// "E1 = 24 V   E2 = 12 V   R1 = 2 Ω   R2 = 4,5 Ω   R3 = 10 Ω"
std::string RigaValori(const Valori& v, std::string_view sep) {
  const std::pair<std::string_view, double> dati[] = {
      {"E1", v.E1}, {"E2", v.E2}, {"R1", v.R1}, {"R2", v.R2}, {"R3", v.R3}};
  std::string riga;
  for (const auto& [nome, x] : dati) {
    if (!riga.empty()) riga.append("   ");
    riga.append(nome).append(" = ").append(Testo(x, sep)).append(" ").append(UnitaDi(nome));
  }
  return riga;
}

// Thévenin's theorem has a sentence of its own; the other methods share one, into which their
// translated name is put.
std::string Consegna(Metodo metodo, const Lingua& lingua) {
  if (metodo == Metodo::Thevenin)
    return Tr(lingua, DA_TRADURRE("Verifica",
                                  "Nel circuito dello schema sono dati E1 ed E2 (in V), R1, "
                                  "R2 e R3 (in \u03A9). Con il teorema di Th\u00E9venin "
                                  "calcola, nell'ordine:"));
  return Componi(Tr(lingua, DA_TRADURRE("Verifica",
                                        "Nel circuito dello schema sono dati E1 ed E2 (in V), R1, "
                                        "R2 e R3 (in \u03A9). Con il metodo \u00AB%1\u00BB "
                                        "calcola, nell'ordine:")),
                 {Tr(lingua, NomeMetodo(metodo))});
}

}  // namespace

// Gives text for the five data boxes alone. Any other box gets an empty string, so a result never
// appears on the student's sheet.
std::string TestoCasella(Casella casella, const Valori& v, std::string_view separatore) {
  switch (casella) {
    case Casella::TxE1: return Testo(v.E1, separatore);
    case Casella::TxE2: return Testo(v.E2, separatore);
    case Casella::TxR1: return Testo(v.R1, separatore);
    case Casella::TxR2: return Testo(v.R2, separatore);
    case Casella::TxR3: return Testo(v.R3, separatore);
    default: return {};
  }
}

// Returns the untranslated sentence; the caller passes it through Tr, as Domande does.
std::string_view TestoScelta(Scelta scelta) {
  return scelta == Scelta::Versi
             ? DA_TRADURRE("Verifica",
                           "Quali correnti scorrono nel verso opposto alla loro freccia?")
             : DA_TRADURRE("Verifica", "Quali generatori assorbono potenza invece di erogarla?");
}

// Words the key's answer to the choice question. For the power balance the cases are tried in
// order: some generator absorbs, both deliver, one is idle, both are idle. Each later sentence
// relies on the earlier cases being ruled out, so the order matters.
std::string RispostaScelta(const Procedimento& s, const Lingua& lingua) {
  if (s.scelta == Scelta::Versi) {
    const std::string contro = ControcorrentiDi(s);
    return contro.empty() ? Tr(lingua, DA_TRADURRE("Verifica", "Tutte le correnti scorrono nel "
                                                               "verso della loro freccia."))
                          : Componi(Tr(lingua, DA_TRADURRE("Verifica", "Contro la freccia: %1.")),
                                    {contro});
  }
  const std::string assorbono = Assorbitori(s);
  if (!assorbono.empty())
    return Componi(Tr(lingua, DA_TRADURRE("Verifica", "Assorbe potenza, come un carico: %1.")),
                   {assorbono});
  // A generator whose power is 0,00 W (no current, or no electromotive
  // force) neither delivers nor absorbs.
  const std::string fermi = Fermi(s);
  if (fermi.empty())
    return Tr(lingua, DA_TRADURRE("Verifica", "Nessun generatore assorbe potenza: tutti e due "
                                              "la erogano."));
  // With exactly one idle generator and none absorbing, the other one must deliver: if fermi is
  // "E1", the sentence says that E2 delivers and E1 does neither.
  if (fermi == "E1" || fermi == "E2")
    return Componi(Tr(lingua, DA_TRADURRE("Verifica", "Nessun generatore assorbe potenza: %1 la "
                                                      "eroga, %2 non eroga n\u00E9 assorbe.")),
                   {fermi == "E1" ? "E2" : "E1", fermi});
  return Tr(lingua, DA_TRADURRE("Verifica", "Nessun generatore eroga n\u00E9 assorbe potenza."));
}

std::string RendimentoIndefinito(const Lingua& lingua) {
  return Tr(lingua, DA_TRADURRE("Verifica", "Nessun generatore eroga potenza: il rendimento non "
                                            "\u00E8 definito."));
}

// Takes the sign from the hundredths and not from the raw current, so a tiny negative current
// whose hundredths come to 0 is not named. The names keep the order I1, I2, I3, which lets Avvisi
// compare the result as plain text with the list it builds from the shape.
std::string Controcorrenti(const Soluzione& s) {
  std::string nomi;
  const std::pair<std::string_view, double> correnti[] = {{"I1", s.I1}, {"I2", s.I2}, {"I3", s.I3}};
  for (const auto& [nome, x] : correnti) {
    const std::optional<std::int32_t> k = Centesimi(x);
    // A current with no hundredths, being out of range, is left out whatever its sign.
    if (k && *k < 0) {
      if (!nomi.empty()) nomi.append(", ");
      nomi.append(nome);
    }
  }
  return nomi;
}

// Only what departs from the usual is added after the seed and the variant: concordant currents,
// the teacher's values, a method other than Thévenin. A plain footer thus reads like "Seme 2027 ·
// Fila B".
std::string Piede(const Richiesta& richiesta, const Fila& fila, const Lingua& lingua) {
  std::string piede = Seme(richiesta, lingua);
  piede.append(kPunto).append(NomeFila(fila.lettera, lingua));
  if (!richiesta.controcorrente) piede.append(kPunto).append(Tr(lingua, kConcordi));
  if (fila.dellInsegnante)
    piede.append(kPunto).append(Tr(lingua, DA_TRADURRE("Verifica", "valori dell'insegnante")));
  if (richiesta.metodo != Metodo::Thevenin)
    piede.append(kPunto).append(Tr(lingua, NomeMetodo(richiesta.metodo)));
  return piede;
}

// The default title is translated; a title that the user wrote is returned untouched.
std::string Titolo(const Richiesta& richiesta, const Lingua& lingua) {
  return richiesta.titolo == kTitoloPredefinito ? Tr(lingua, kTitoloPredefinito) : richiesta.titolo;
}

// Builds the sheets first and the key second, both in the order of file, so the key's entries line
// up with the sheets.
Documento Scrivi(const Richiesta& richiesta, const std::vector<Fila>& file,
                 std::string_view separatore, const Lingua& lingua) {
  Documento d;
  const std::string titolo = Titolo(richiesta, lingua);
  for (const Fila& fila : file) {
    const Procedimento svolto = Svolgi(richiesta.metodo, fila.valori);
    Foglio f;
    f.titolo = titolo;
    f.fila = NomeFila(fila.lettera, lingua);
    f.intestazione = {
        Tr(lingua, DA_TRADURRE("Verifica", "Nome e cognome:")) + " ______________________________",
        Tr(lingua, DA_TRADURRE("Verifica", "Classe:")) + " ____________",
        Tr(lingua, DA_TRADURRE("Verifica", "Data:")) + " ____________"};
    // Slot i of caselle belongs to box i of kOrdineAggiornamento, so whoever reads the boxes back
    // must use the same order. The result boxes are filled too, with empty text.
    for (std::size_t i = 0; i < kOrdineAggiornamento.size(); ++i)
      f.caselle[i] = TestoCasella(kOrdineAggiornamento[i], fila.valori, separatore);
    f.consegna = Consegna(richiesta.metodo, lingua);
    f.domande = Domande(svolto, lingua);
    if (richiesta.suggerimento) {
      f.titoloSuggerimento =
          richiesta.metodo == Metodo::Thevenin
              ? Tr(lingua, DA_TRADURRE("Verifica", "Suggerimento: le formule dei sette passaggi"))
              : Tr(lingua, DA_TRADURRE("Verifica", "Suggerimento: le formule del procedimento"));
      // The other methods' longer lists two formulas a line, so that the
      // sheet keeps to one page.
      const bool coppie = richiesta.metodo != Metodo::Thevenin;
      for (std::size_t i = 0; i < svolto.passi.size(); ++i) {
        // The delivered and absorbed powers' formulas would tell which
        // generator absorbs.
        const std::string_view simbolo = svolto.passi[i].simbolo;
        const std::string formula =
            simbolo == "Pe"   ? Tr(lingua, DA_TRADURRE("Verifica", "Pe = la somma delle PE positive"))
            : simbolo == "Pa" ? Tr(lingua, DA_TRADURRE("Verifica",
                                                       "Pa = PR1 + PR2 + PR3 meno le PE negative"))
                              : svolto.passi[i].formula;
        if (coppie && i % 2 == 1)
          f.suggerimento.back().append("      ").append(formula);
        else
          f.suggerimento.push_back(formula);
      }
    }
    f.piede = Piede(richiesta, fila, lingua);
    d.fogli.push_back(std::move(f));
  }

  // A reference into d, so the key is filled in place and leaves with the returned document.
  Chiave& k = d.chiave;
  k.titolo = Tr(lingua, kTitoloChiave);
  k.sottotitolo = titolo;
  k.nota =
      Tr(lingua, DA_TRADURRE("Verifica",
                             "I risultati sono arrotondati al centesimo solo nella scrittura: "
                             "ogni passaggio usa i valori non arrotondati dei precedenti. Si "
                             "arrotonda come a scuola: quando la terza cifra decimale \u00E8 5 "
                             "o pi\u00F9, la seconda sale di uno. \u00C8 giusto anche il "
                             "risultato di chi arrotonda cos\u00EC ogni passaggio e continua "
                             "con i numeri arrotondati, come con la calcolatrice, e ogni valore "
                             "fra i due con lo stesso segno: l'ultima cifra pu\u00F2 differire."));
  for (const Fila& fila : file) {
    SoluzioneFila sf;
    sf.fila = NomeFila(fila.lettera, lingua);
    if (fila.dellInsegnante)
      sf.fila.append(" (").append(Tr(lingua, DA_TRADURRE("Verifica", "valori dell'insegnante"))).append(")");
    sf.valori = RigaValori(fila.valori, separatore);
    const Procedimento svolto = Svolgi(richiesta.metodo, fila.valori);
    // The efficiency line has no result to show when no generator delivers power, so its formula
    // is followed by the reason. The other lines are worked from svolto.risultati, the method's
    // own results, whereas Correggi puts in the student's rounded ones.
    for (std::size_t i = 0; i < svolto.passi.size(); ++i)
      sf.passi.push_back(svolto.passi[i].simbolo == "\u03B7" && !RendimentoDefinito(svolto)
                             ? svolto.passi[i].formula + " \u2014 " + RendimentoIndefinito(lingua)
                             : Svolgimento(svolto, i, svolto.risultati, separatore));
    sf.versi = RispostaScelta(svolto, lingua);
    k.file.push_back(std::move(sf));
  }
  // Put together here and not by Piede, because the key covers all the variants: it has no variant
  // name, and the mark for the teacher's values stands beside each variant's name instead.
  k.piede = Seme(richiesta, lingua);
  if (!richiesta.controcorrente) k.piede.append(kPunto).append(Tr(lingua, kConcordi));
  if (richiesta.metodo != Metodo::Thevenin)
    k.piede.append(kPunto).append(Tr(lingua, NomeMetodo(richiesta.metodo)));
  return d;
}

}  // namespace ambivolta::verifica
