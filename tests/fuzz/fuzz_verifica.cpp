// Everything a teacher types into the test maker, or an address hands the
// page, read as each of them reads it. The input is lines of text:
//
//   the number of variants ("file")
//   the seed ("seme")
//   the title ("titolo")
//   the option of a current against its arrow, as the address gives it
//     ("controcorrente": anything but "0" is yes)
//   the option of the hint, as the address gives it ("suggerimento": "1"
//     is yes)
//   the decimal separator of the locale (any bytes)
//   then one line a variant from Fila A on: the teacher's "E1:E2:R1:R2:R3",
//     or an empty line for the drawn values.
//
// Three readings, each through the core's own (lettura.h, Controlla,
// Genera, Scrivi) as its program does it:
//   - the page's: every field read apart, each variant's line read and
//     checked apart, so that each message names its field;
//   - the command line's: the lines as --file, --seme, --titolo and one
//     --valori after the other, checked all at once by Genera (the options
//     as its --concordi and --suggerimento);
//   - the dialog's: the number as the spin box holds it, each variant's
//     five cells read one by one.
// Checked: each ends in a document or in messages, never both, never
// neither, no message empty; a variant's message names it; the three agree
// wherever they are given the same input, to the last character of the
// document; in every document each number of the key is the model's for
// the variant's values: its five values as read, and the seven results as
// the window's Calcola writes them (E3, I1, I2, I3 as its boxes show them,
// Ie, Ve, Re as value texts of its solution); and the warnings are about
// the teacher's variants alone, each naming its own, and in every method
// about the answers its key writes. All in Italian: the
// catalogues' languages need the toolkit, which no fuzz target links.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/calcola.h"
#include "model/circuito.h"
#include "model/testo_valore.h"
#include "segnala.h"
#include "sostegno/prova_verifica.h"
#include "verifica/controllo.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/passi.h"

using namespace ambivolta;
using namespace ambivolta::prova;
using namespace ambivolta::verifica;

namespace {

struct Digitato {
  std::string file, seme, titolo, controcorrente, suggerimento, separatore;
  std::vector<std::string> righe;  // empty: the drawn values
};

Digitato Dividi(std::string_view dati) {
  std::vector<std::string> linee;
  for (;;) {
    const std::size_t a_capo = dati.find('\n');
    linee.emplace_back(dati.substr(0, a_capo));
    if (a_capo == std::string_view::npos) break;
    dati.remove_prefix(a_capo + 1);
  }
  linee.resize(std::max<std::size_t>(linee.size(), 6));
  Digitato i{linee[0], linee[1], linee[2], linee[3], linee[4], linee[5], {}};
  i.righe.assign(linee.begin() + 6, linee.end());
  return i;
}

// What a reading ends in.
struct Esito1 {
  std::vector<std::string> messaggi;
  std::optional<Documento> documento;
  std::vector<Fila> file;
  Richiesta richiesta;  // as read, when there is a document
};

// A document as one text, field after field, to compare two of them.
std::string Piatto(const Documento& d) {
  std::string t;
  const auto campo = [&t](std::string_view s) { t.append(s).push_back('\x1F'); };
  for (const Foglio& f : d.fogli) {
    campo(f.titolo);
    campo(f.fila);
    for (const auto& s : f.intestazione) campo(s);
    for (const auto& s : f.caselle) campo(s);
    campo(f.consegna);
    for (const auto& s : f.domande) campo(s);
    campo(f.titoloSuggerimento);
    for (const auto& s : f.suggerimento) campo(s);
    campo(f.piede);
  }
  campo(d.chiave.titolo);
  campo(d.chiave.sottotitolo);
  campo(d.chiave.nota);
  for (const SoluzioneFila& f : d.chiave.file) {
    campo(f.fila);
    campo(f.valori);
    for (const auto& s : f.passi) campo(s);
    campo(f.versi);
  }
  campo(d.chiave.piede);
  return t;
}

Richiesta Opzioni(const Digitato& in) {
  Richiesta r;
  r.controcorrente = in.controcorrente != "0";
  r.suggerimento = in.suggerimento == "1";
  r.titolo = in.titolo;
  return r;
}

// The variants and their document, as the program makes them.
void Documenta(Esito1& e, const Richiesta& r, const Digitato& in) {
  Esito<sostegno::ProvaVerifica> prova = sostegno::PreparaVerifica(r, in.separatore);
  if (!prova) {
    e.messaggi.push_back(prova.errore);
    return;
  }
  e.file = std::move(prova.valore->file);
  e.documento = std::move(prova.valore->documento);
  e.richiesta = r;
}

// The page: verifica/web/legame.cpp.
Esito1 Pagina(const Digitato& in) {
  Esito1 e;
  Richiesta r = Opzioni(in);
  const Esito<int> file = LeggiFile(in.file);
  if (file)
    r.file = *file.valore;
  else
    e.messaggi.push_back(file.errore);
  const Esito<std::uint64_t> seme = LeggiSeme(in.seme);
  if (seme)
    r.seme = *seme.valore;
  else
    e.messaggi.push_back(seme.errore);
  if (!file || !seme) return e;
  if (!Estrai(r.seme, r.file, r.controcorrente))
    Fallisci("no drawn variants for seed " + Citato(in.seme) + " and count " + Citato(in.file));
  for (int i = 0; i < static_cast<int>(in.righe.size()) && i < r.file; ++i) {
    r.valori.emplace_back();
    const std::string& testo = in.righe[static_cast<std::size_t>(i)];
    if (testo.empty()) continue;
    const char lettera = static_cast<char>('A' + i);
    const Esito<Valori> letti = LeggiValori(testo);
    const Esito<Soluzione> controllo =
        letti ? Controlla(*letti.valore, lettera) : Esito<Soluzione>::Male(letti.errore);
    if (!controllo) {
      const std::string messaggio =
          letti ? controllo.errore : NomeFila(lettera) + ": " + letti.errore;
      if (messaggio.find(NomeFila(lettera)) == std::string::npos)
        Fallisci("the message " + Citato(messaggio) + " does not name " + NomeFila(lettera));
      e.messaggi.push_back(messaggio);
      continue;
    }
    r.valori.back() = *letti.valore;
  }
  if (e.messaggi.empty()) Documenta(e, r, in);
  return e;
}

// The command line: verifica/qt/riga_comando.cpp, for lines that it can be
// given (a --valori for each variant from Fila A on, none left out, none
// past the count).
std::optional<Esito1> RigaDiComando(const Digitato& in) {
  for (const std::string& riga : in.righe)
    if (riga.empty()) return std::nullopt;
  Esito1 e;
  Richiesta r = Opzioni(in);
  const Esito<int> file = LeggiFile(in.file);
  const Esito<std::uint64_t> seme = LeggiSeme(in.seme);
  // The page says the same, field by field; and it leaves the lines past
  // the count unread, which the command line refuses.
  if (!file || !seme || in.righe.size() > static_cast<std::size_t>(*file.valore))
    return std::nullopt;
  r.file = *file.valore;
  r.seme = *seme.valore;
  for (const std::string& riga : in.righe) {
    const Esito<Valori> x = LeggiValori(riga);
    if (!x) {
      e.messaggi.push_back(x.errore);
      return e;
    }
    r.valori.push_back(*x.valore);
  }
  Documenta(e, r, in);
  return e;
}

// The dialog: verifica/qt/dialogo.cpp, for a count that its spin box takes
// and rows of five cells.
std::optional<Esito1> Dialogo(const Digitato& in) {
  const Esito<int> file = LeggiFile(in.file);
  if (!file) return std::nullopt;
  Esito1 e;
  Richiesta r = Opzioni(in);
  r.file = *file.valore;
  const Esito<std::uint64_t> seme = LeggiSeme(in.seme);
  if (!seme) {
    e.messaggi.push_back(seme.errore);
    return e;
  }
  r.seme = *seme.valore;
  constexpr std::string_view nomi[5] = {"E1", "E2", "R1", "R2", "R3"};
  for (int riga = 0; riga < static_cast<int>(in.righe.size()) && riga < r.file; ++riga) {
    std::string_view testo = in.righe[static_cast<std::size_t>(riga)];
    r.valori.emplace_back();
    if (testo.empty()) continue;
    std::vector<std::string_view> celle;
    for (;;) {
      const std::size_t due = testo.find(':');
      celle.push_back(testo.substr(0, due));
      if (due == std::string_view::npos) break;
      testo.remove_prefix(due + 1);
    }
    if (celle.size() != 5) return std::nullopt;
    double x[5];
    for (std::size_t c = 0; c < 5; ++c) {
      const Esito<double> v = LeggiValore(celle[c], nomi[c]);
      if (!v) {
        e.messaggi.push_back(NomeFila(static_cast<char>('A' + riga)) + ": " + v.errore);
        return e;
      }
      x[c] = *v.valore;
    }
    r.valori.back() = Valori{x[0], x[1], x[2], x[3], x[4]};
  }
  Documenta(e, r, in);
  return e;
}

void BenFinito(const Esito1& e, const char* chi) {
  if (e.documento.has_value() == !e.messaggi.empty())
    Fallisci(std::string(chi) +
             (e.documento ? ": a document and messages" : ": neither a document nor a message"));
  for (const std::string& m : e.messaggi)
    if (m.empty()) Fallisci(std::string(chi) + ": an empty message");
}

void Stessi(const Esito1& a, const std::optional<Esito1>& b, const char* chi) {
  if (!b) return;
  if (a.documento.has_value() != b->documento.has_value())
    Fallisci(std::string("the page ") + (a.documento ? "makes a document" : "refuses") + ", the " +
             chi + (b->documento ? " makes one" : " refuses"));
  if (a.documento && Piatto(*a.documento) != Piatto(*b->documento))
    Fallisci(std::string("the page and the ") + chi + " make different documents");
}

std::string Testo(double x, std::string_view separatore) {
  return TestoValore(x, separatore).value_or(std::string(kFuoriScala));
}

bool FinisceCon(std::string_view testo, std::string_view coda) {
  return testo.size() >= coda.size() && testo.substr(testo.size() - coda.size()) == coda;
}

// Every number of the key against the model's, for each variant.
void Chiave1(const Digitato& in, const Esito1& e) {
  const Documento& d = *e.documento;
  if (d.fogli.size() != e.file.size() || d.chiave.file.size() != e.file.size())
    Fallisci("sheets or key entries other than the variants");
  const std::string& sep = in.separatore;
  for (std::size_t i = 0; i < e.file.size(); ++i) {
    const Fila& fila = e.file[i];
    const Valori& v = fila.valori;
    const std::string chi = NomeFila(fila.lettera);
    if (fila.lettera != static_cast<char>('A' + i))
      Fallisci(chi + " in place " + Intero(static_cast<long long>(i)));
    // The teacher's values as read, or the drawn ones.
    if (i < in.righe.size() && !in.righe[i].empty()) {
      if (!fila.dellInsegnante || !(v == *LeggiValori(in.righe[i]).valore))
        Fallisci(chi + ": not the teacher's values " + Citato(in.righe[i]));
    }
    if (d.fogli[i].titolo != in.titolo) Fallisci(chi + ": the sheet's title is not the teacher's");
    const std::string valori = "E1 = " + Testo(v.E1, sep) + " V   E2 = " + Testo(v.E2, sep) +
                               " V   R1 = " + Testo(v.R1, sep) +
                               " \u03A9   R2 = " + Testo(v.R2, sep) +
                               " \u03A9   R3 = " + Testo(v.R3, sep) + " \u03A9";
    const SoluzioneFila& k = d.chiave.file[i];
    if (k.valori != valori)
      Fallisci(chi + ": the key's values " + Citato(k.valori) + ", not " + Citato(valori));
    // The window with these values typed in.
    Circuito c{.E1 = v.E1, .E2 = v.E2, .R1 = v.R1, .R2 = v.R2, .R3 = v.R3};
    std::string box[9];
    const Soluzione s = Calcola(
        c, sep, [&box](const Scrittura& w) { box[static_cast<std::size_t>(w.casella)] = w.testo; });
    const std::pair<std::string_view, std::string> risultati[7] = {
        {"Ie", Testo(s.Ie, sep)},
        {"Ve", Testo(s.Ve, sep)},
        {"Re", Testo(s.Re, sep)},
        {"I3", box[static_cast<std::size_t>(Casella::TxI3)]},
        {"E3", box[static_cast<std::size_t>(Casella::TxE3)]},
        {"I1", box[static_cast<std::size_t>(Casella::TxI1)]},
        {"I2", box[static_cast<std::size_t>(Casella::TxI2)]}};
    if (k.passi.size() != 7) Fallisci(chi + ": not seven steps");
    for (std::size_t p = 0; p < 7; ++p) {
      const auto& [simbolo, atteso] = risultati[p];
      const std::string coda = " = " + atteso + " " + std::string(UnitaDi(simbolo));
      if (k.passi[p].compare(0, simbolo.size() + 3, std::string(simbolo) + " = ") != 0 ||
          !FinisceCon(k.passi[p], coda))
        Fallisci(chi + ": step " + Citato(k.passi[p]) + " does not end in the model's " +
                 Citato(coda));
    }
    const std::string contro = Controcorrenti(s);
    const std::string versi = contro.empty()
                                  ? "Tutte le correnti scorrono nel verso della loro freccia."
                                  : "Contro la freccia: " + contro + ".";
    if (k.versi != versi) Fallisci(chi + ": " + Citato(k.versi) + ", the model's " + Citato(versi));
  }
  // The warnings: of the teacher's variants alone, in their order, each
  // naming its variant; one where its currents against their arrows are
  // not those of a drawn variant of the same test, one where an answer
  // lies outside the drawn ones' range.
  const Esito<std::vector<Fila>> estratta = Estrai(e.richiesta.seme, 1, e.richiesta.controcorrente);
  const std::string contro = Controcorrenti(estratta.valore->front().soluzione);
  std::string attesi;
  for (const Fila& f : e.file)
    if (f.dellInsegnante) {
      if (Controcorrenti(f.soluzione) != contro) attesi.push_back(f.lettera);
      if (!RisposteNeiLimiti(f.soluzione)) attesi.push_back(f.lettera);
    }
  std::string dati;
  std::string prima;
  int stessa = 0;
  for (const Avviso& a : Avvisi(e.richiesta, e.file)) {
    dati.push_back(a.lettera);
    const std::size_t i = static_cast<std::size_t>(a.lettera - 'A');
    if (a.lettera < 'A' || i >= e.file.size() || !e.file[i].dellInsegnante)
      Fallisci("a warning about a drawn variant: " + Citato(a.messaggio));
    if (a.messaggio.rfind(NomeFila(a.lettera) + ": ", 0) != 0)
      Fallisci("the warning " + Citato(a.messaggio) + " does not begin with its variant");
    const std::string riga(1, a.lettera);
    stessa = riga == prima ? stessa + 1 : 1;
    if (riga < prima || stessa > 2) Fallisci("warnings out of order or more than two for " + riga);
    prima = riga;
  }
  if (dati != attesi)
    Fallisci("warnings for the variants " + Citato(dati) + ", the model's " + Citato(attesi));
  // In every other method, the warnings about the answers follow its key:
  // a teacher's variant whose key writes a line's result as "OL", or one
  // of the seven answers outside the drawn ones' range where the key
  // writes it ("I1 = ..."); those about the currents stay, and the power
  // balance's, whose sheet asks it, are about the generators that absorb.
  for (const Metodo metodo : kMetodi) {
    if (metodo == Metodo::Thevenin) continue;
    Richiesta r = e.richiesta;
    r.metodo = metodo;
    const Documento chiave = Scrivi(r, e.file, ",");
    const bool potenza = metodo == Metodo::Potenza;
    const std::string estratti =
        potenza ? Assorbitori(Svolgi(metodo, estratta.valore->front().valori)) : contro;
    std::string attese;
    for (std::size_t i = 0; i < e.file.size(); ++i) {
      const Fila& f = e.file[i];
      if (!f.dellInsegnante) continue;
      if ((potenza ? Assorbitori(Svolgi(metodo, f.valori)) : Controcorrenti(f.soluzione)) != estratti)
        attese.push_back(f.lettera);
      bool fuori = false;
      for (const std::string& riga : chiave.chiave.file[i].passi) {
        const std::size_t risultato = riga.rfind(" = ");
        if (risultato == std::string::npos) Fallisci("a key's line without a result: " + Citato(riga));
        fuori = fuori || riga.compare(risultato + 3, 3, "OL ") == 0;
        for (const Passo& p : Passi()) {
          const double x = std::fabs(ValoreDi(p.simbolo, f.valori, f.soluzione));
          if (riga.rfind(std::string(p.simbolo) + " = ", 0) == 0)
            fuori = fuori || !(x >= kRispostaMin && x <= kRispostaMax);
        }
      }
      if (fuori) attese.push_back(f.lettera);
    }
    std::string date;
    for (const Avviso& a : Avvisi(r, e.file)) date.push_back(a.lettera);
    if (date != attese)
      Fallisci(std::string(CodiceMetodo(metodo)) + ": warnings for the variants " + Citato(date) +
               ", its key's " + Citato(attese));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
  const Digitato in = Dividi(std::string_view(reinterpret_cast<const char*>(dati), n));
  // The locale's separator is a short text.
  if (in.separatore.size() > 8) return 0;
  const Esito1 pagina = Pagina(in);
  BenFinito(pagina, "the page");
  const std::optional<Esito1> riga = RigaDiComando(in);
  if (riga) BenFinito(*riga, "the command line");
  Stessi(pagina, riga, "command line");
  const std::optional<Esito1> dialogo = Dialogo(in);
  if (dialogo) BenFinito(*dialogo, "the dialog");
  Stessi(pagina, dialogo, "dialog");
  if (pagina.documento) Chiave1(in, pagina);
  return 0;
}
