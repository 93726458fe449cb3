/*
 * Reads a teacher's typed choices into checked values and writes seeds and value lists back as
 * text. The number readers trim the blanks, check the shape of the whole text and only then
 * convert, so text with a stray tail is refused instead of being read in part. A refusal travels
 * inside Esito as a message in the given Lingua. LeggiValori cuts its text at the colons and hands
 * each part to LeggiValore, but answers any failure with one message about all five values.
 */
#include "verifica/lettura.h"

#include <charconv>
#include <system_error>

#include "model/lettura_numero.h"
#include "model/testo_valore.h"

namespace ambivolta::verifica {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view SenzaBlank(std::string_view t) {
  while (!t.empty() && Blank(t.front())) t.remove_prefix(1);
  while (!t.empty() && Blank(t.back())) t.remove_suffix(1);
  return t;
}

bool SoloCifre(std::string_view t) {
  // Without this test the loop below would accept an empty text, having found no wrong character
  // in it.
  if (t.empty()) return false;
  for (const char c : t)
    if (!Cifra(c)) return false;
  return true;
}

// A sign, digits, at most one point or comma among them: the whole text is
// one number for the number reading.
bool UnNumero(std::string_view t) {
  // Just one sign is taken off: in "--5" the second one reaches the loop and is refused.
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  bool cifre = false;
  bool separatore = false;
  for (const char c : t) {
    if (Cifra(c)) {
      cifre = true;
    } else if ((c == '.' || c == ',') && !separatore) {
      separatore = true;
    } else {
      return false;
    }
  }
  // At least one digit is required, so "-", "," and the empty text fail, while "5," and ",5" pass.
  return cifre;
}

std::string MessaggioSeme(const Lingua& lingua) {
  return Tr(lingua, DA_TRADURRE("Verifica",
                                "Il seme deve essere un numero intero da 0 a 18446744073709551615."));
}

std::string MessaggioValori(const Lingua& lingua, Dove dove) {
  if (dove == Dove::Circuito)
    return Tr(lingua, DA_TRADURRE("Verifica",
                                  "I valori del circuito devono essere cinque numeri separati da "
                                  "due punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10)."));
  return Tr(lingua, DA_TRADURRE("Verifica",
                                "I valori di una fila devono essere cinque numeri separati da due "
                                "punti, E1:E2:R1:R2:R3 (per esempio 24:12:2:4,5:10)."));
}

}  // namespace

std::string MessaggioFile(const Lingua& lingua) {
  return Tr(lingua,
            DA_TRADURRE("Verifica", "Il numero di file deve essere un numero intero da 1 a 26."));
}

Esito<Metodo> LeggiMetodo(std::string_view testo, const Lingua& lingua) {
  // The text is compared as it stands, with no trimming: " nodi" is refused although "nodi" is
  // accepted.
  if (const std::optional<Metodo> m = MetodoDi(testo)) return Esito<Metodo>::Bene(*m);
  return Esito<Metodo>::Male(Componi(
      Tr(lingua, DA_TRADURRE("Verifica", "Il metodo \u00AB%1\u00BB non c'\u00E8: i metodi sono %2.")),
      {testo, CodiciMetodi()}));
}

Esito<int> LeggiFile(std::string_view testo, const Lingua& lingua) {
  const std::string_view t = SenzaBlank(testo);
  int n = 0;
  // The shape is checked first because from_chars stops at the first character it cannot use and
  // still reports success: "3x" would otherwise be read as 3.
  if (!SoloCifre(t)) return Esito<int>::Male(MessaggioFile(lingua));
  const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
  // A number too long for int sets r.ec, and one that fits still has to lie within the limits.
  // Leading zeros do no harm: "007" gives 7.
  if (r.ec != std::errc() || n < kFileMin || n > kFileMax)
    return Esito<int>::Male(MessaggioFile(lingua));
  return Esito<int>::Bene(n);
}

Esito<std::uint64_t> LeggiSeme(std::string_view testo, const Lingua& lingua) {
  const std::string_view t = SenzaBlank(testo);
  std::uint64_t seme = 0;
  if (!SoloCifre(t)) return Esito<std::uint64_t>::Male(MessaggioSeme(lingua));
  const auto r = std::from_chars(t.data(), t.data() + t.size(), seme);
  // Every value of the 64-bit type is a valid seed, so overflow is the one failure left here:
  // 18446744073709551616, one above the maximum, is refused.
  if (r.ec != std::errc()) return Esito<std::uint64_t>::Male(MessaggioSeme(lingua));
  return Esito<std::uint64_t>::Bene(seme);
}

std::string ScriviSeme(std::uint64_t seme) {
  std::string cifre;
  // Digits come out last first, so each goes in at the front: 2027 gives 7, 2, 0, 2. The test
  // stands at the end so that seed 0 is written "0" and not as an empty text.
  do {
    cifre.insert(cifre.begin(), static_cast<char>('0' + seme % 10));
    seme /= 10;
  } while (seme != 0);
  return cifre;
}

Esito<double> LeggiValore(std::string_view testo, std::string_view nome, const Lingua& lingua) {
  const std::string_view t = SenzaBlank(testo);
  if (!UnNumero(t))
    return Esito<double>::Male(Componi(
        Tr(lingua, DA_TRADURRE("Verifica", "%1 deve essere un numero (per esempio 12 o 2,5).")),
        {nome}));
  // With the comma as the locale's separator the reading takes the point too.
  return Esito<double>::Bene(LeggiNumero(t, ","));
}

Esito<Valori> LeggiValori(std::string_view testo, const Lingua& lingua, Dove dove) {
  double numeri[5] = {};
  constexpr std::string_view nomi[5] = {"E1", "E2", "R1", "R2", "R3"};
  std::size_t i = 0;
  for (;;) {
    const std::size_t due = testo.find(':');
    const std::string_view parte = testo.substr(0, due);
    // This must come before nomi and numeri are indexed. A sixth part stops here, even the empty
    // one after a trailing colon, as in "1:2:3:4:5:".
    if (i == 5) return Esito<Valori>::Male(MessaggioValori(lingua, dove));
    const Esito<double> x = LeggiValore(parte, nomi[i], lingua);
    if (!x) return Esito<Valori>::Male(MessaggioValori(lingua, dove));
    numeri[i++] = *x.valore;
    // The last part has no colon after it. Leaving here matters, since npos + 1 wraps to 0 and the
    // same text would be read again.
    if (due == std::string_view::npos) break;
    testo.remove_prefix(due + 1);
  }
  // Reached with i below 5 when the text ran out early: "24:12:2" leaves i at 3.
  if (i != 5) return Esito<Valori>::Male(MessaggioValori(lingua, dove));
  return Esito<Valori>::Bene(Valori{numeri[0], numeri[1], numeri[2], numeri[3], numeri[4]});
}

std::string ScriviValori(const Valori& v, std::string_view separatore) {
  std::string testo;
  for (const double x : {v.E1, v.E2, v.R1, v.R2, v.R3}) {
    if (!testo.empty()) testo.push_back(':');
    testo.append(TestoValore(x, separatore).value_or(std::string(kFuoriScala)));
  }
  return testo;
}

}  // namespace ambivolta::verifica
