/*
 * Turns the command line into a checked Comando, and supplies the help text and the circuit's
 * values. LeggiComando has the test maker's reader split the arguments into names and values, then
 * checks them one by one and returns at the first error with its message. An option that is not
 * given leaves its field unset, and the code that uses the Comando reads that as a choice:
 * ValoriDi then takes the start values.
 */
#include "lezione/qt/riga_comando.h"

#include "model/circuito.h"
#include "verifica/controllo.h"
#include "verifica/lettura.h"
#include "verifica/qt/riga_comando.h"

namespace ambivolta::lezione {

namespace {

using verifica::Esito;
using verifica::Valori;

std::string U(const QString& s) { return s.toStdString(); }

// A text of the lesson's command line in lingua, its "%1" ... filled.
std::string T(const Lingua& lingua, std::string_view testo,
              std::initializer_list<std::string_view> valori = {}) {
  return Componi(lingua.Traduci(kContestoMetodi, testo), valori);
}

}  // namespace

QString Aiuto(const Lingua& lingua) {
  // The list of codes comes from CodiciLingue, so this text does not name the languages itself.
  return QString::fromStdString(
      T(lingua,
        DA_TRADURRE("Metodi",
                    "Uso: ambivolta-metodi [--valori E1:E2:R1:R2:R3] [--lingua L] [-o FILE.pdf]\n"
                    "Mostra ogni metodo del terzo anno su due generatori reali in parallelo su un\n"
                    "carico: Kirchhoff (nodi e maglie), sovrapposizione degli effetti, Millman,\n"
                    "Th\u00E9venin, Norton, il bilancio delle potenze e il massimo trasferimento.\n"
                    "Senza -o apre la finestra.\n"
                    "\n"
                    "  --valori E1:E2:R1:R2:R3\n"
                    "                    il circuito (se manca: 100:100:2:2:20); la virgola o il\n"
                    "                    punto per i decimali\n"
                    "  --lingua L        la lingua della dispensa e della finestra: %1\n"
                    "                    (se manca: quella del programma)\n"
                    "  -o FILE.pdf       scrive la dispensa, ogni metodo svolto, in un PDF\n"
                    "  -h, --help        questo aiuto\n"
                    "\n"
                    "Esempio: ambivolta-metodi --valori 24:12:2:4,5:10 -o lezione.pdf\n"),
        {U(verifica::CodiciLingue().join(QStringLiteral(", ")))}));
}

Esito<Comando> LeggiComando(const QStringList& argomenti, const Lingua& lingua) {
  using R = Esito<Comando>;
  const QString valori = QStringLiteral("--valori");
  const QString uscita = QStringLiteral("-o");
  const QString codice = QStringLiteral("--lingua");
  const Esito<std::vector<verifica::Opzione>> opzioni =
      verifica::LeggiOpzioni(argomenti, {{valori, uscita, codice}, {}, {}}, lingua);
  if (!opzioni) return R::Male(opzioni.errore);
  Comando c;
  for (const auto& [nome, valore] : *opzioni.valore) {
    if (nome == QStringLiteral("--help")) {
      // This does not end the loop: a wrong value further on in the list still gives its error
      // rather than the help.
      c.aiuto = true;
    } else if (nome == uscita) {
      // An empty uscita means that the window opens, so an empty name is refused here instead of
      // being stored.
      if (valore.isEmpty())
        return R::Male(
            verifica::Tr(lingua, DA_TRADURRE("Verifica", "Manca il nome del file dopo -o.")));
      // Upper and lower case count alike: lezione.PDF passes, lezione.txt is refused.
      if (!valore.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return R::Male(T(lingua,
                         DA_TRADURRE("Metodi",
                                     "La dispensa si scrive in PDF: il nome del "
                                     "file deve finire in .pdf (%1)."),
                         {U(valore)}));
      c.uscita = valore;
    } else if (nome == codice) {
      const Esito<QString> l = verifica::LeggiLingua(valore, lingua);
      if (!l) return R::Male(l.errore);
      // Set even when the code is the empty one of Italian, so that a language asked for stays
      // distinct from none given.
      c.lingua = *l.valore;
    } else {
      // The window's limits: each resistance at least its floor, every
      // value and answer within what a box shows, hundredths at most.
      const Esito<Valori> v = verifica::LeggiCircuito(U(valore), U(valori), lingua);
      // This last branch takes every name not matched above, so a new option needs its own branch
      // before it.
      if (!v) return R::Male(v.errore);
      c.valori = *v.valore;
    }
  }
  return R::Bene(std::move(c));
}

Valori ValoriDi(const Comando& comando) {
  if (comando.valori) return *comando.valori;
  // The start values come from the model, not from a copy here. The help states them as
  // 100:100:2:2:20, so a change in the model must be made in that text and its translations too.
  Circuito c;
  ImpostaValoriIniziali(c);
  return {c.E1, c.E2, c.R1, c.R2, c.R3};
}

}  // namespace ambivolta::lezione
