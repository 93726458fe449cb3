/*
 * Turns a command line into a written test and an exit code. Esegui gets a Comando from
 * LeggiComando, which has LeggiOpzioni split the arguments into names and values and then
 * interprets them. The variants are generated from that request and written as PDF or Moodle XML,
 * depending on the output name. Refusals travel back as messages inside an Esito, and Esegui alone
 * prints them. Two languages run side by side: the program's for messages, the test's for what
 * goes into the file.
 */
#include "verifica/qt/riga_comando.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTextStream>

#include "verifica/controllo.h"
#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/qt/esporta.h"
#include "verifica/qt/pagine.h"
#include "verifica/uscita.h"
#include "window/qt/lingua.h"

namespace ambivolta::verifica {

namespace {

std::string U(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text of the command line, in the program's language, its "%1" ... filled.
std::string T(std::string_view testo, std::initializer_list<std::string_view> valori = {}) {
  return Componi(Tr(LinguaQt(), testo), valori);
}

// The handler that was installed before the filter, kept in a function's static so that
// TaciNoteDelToolkit can store it and SenzaNoteDelToolkit can forward to it.
QtMessageHandler& Precedente() {
  static QtMessageHandler precedente = nullptr;
  return precedente;
}

// Drops a message only when it is both a warning and begins with that prefix; the rest goes on to
// the stored handler, if there is one.
void SenzaNoteDelToolkit(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
  if (tipo == QtWarningMsg && testo.startsWith(QLatin1String("QStandardPaths: "))) return;
  if (Precedente()) Precedente()(tipo, contesto, testo);
}

}  // namespace

// Call it once, before the application object is built, so that notes made during construction are
// filtered too. A second call would store the filter as its own predecessor, and the next
// forwarded message would recurse without end.
void TaciNoteDelToolkit() { Precedente() = qInstallMessageHandler(SenzaNoteDelToolkit); }

QString Aiuto() {
  return Q(T(DA_TRADURRE("Verifica",
      "Uso: ambivolta-verifica --file N --seme S -o FILE.pdf [opzioni]\n"
      "Prepara una verifica su due generatori reali in parallelo: una pagina per fila\n"
      "(Fila A, Fila B, ...) e le soluzioni svolte, in un PDF.\n"
      "Senza argomenti apre la finestra.\n"
      "\n"
      "  --file N          numero di file, da 1 a 26 (se manca: 4)\n"
      "  --seme S          seme delle estrazioni, un numero intero da 0 a\n"
      "                    18446744073709551615; lo stesso seme d\u00E0 la stessa\n"
      "                    verifica (se manca ne viene estratto uno e scritto)\n"
      "  -o FILE.pdf       il file da scrivere\n"
      "  -o FILE.xml       la verifica per Moodle (Moodle XML): una domanda Cloze\n"
      "                    per fila, nella categoria della verifica\n"
      "  --valori E1:E2:R1:R2:R3\n"
      "                    i valori della prossima fila, da Fila A in poi, al posto\n"
      "                    di quelli estratti; la virgola o il punto per i decimali\n"
      "  --suggerimento    le formule dei sette passaggi su ogni foglio\n"
      "  --concordi        nessuna corrente contro la sua freccia\n"
      "  --titolo TITOLO   il titolo della verifica\n"
      "  --lingua L        la lingua dei fogli e delle soluzioni: %1\n"
      "                    (se manca: quella del programma)\n"
      "  --metodo M        il metodo che la verifica chiede e le soluzioni\n"
      "                    svolgono: %2 (se manca: thevenin)\n"
      "  -h, --help        questo aiuto\n"
      "\n"
      "Esempio: ambivolta-verifica --file 4 --seme 2027 -o verifica.pdf\n"),
      {U(CodiciLingue().join(QStringLiteral(", "))), CodiciMetodi()}));
}

// Splits the arguments by the tables in note alone, without judging the values, and keeps the
// order given. The first argument that does not fit ends the reading with a message in lingua.
Esito<std::vector<Opzione>> LeggiOpzioni(const QStringList& argomenti, const Opzioni& note,
                                         const Lingua& lingua) {
  using R = Esito<std::vector<Opzione>>;
  const auto M = [&lingua](std::string_view testo, const QString& nome) {
    return R::Male(Componi(Tr(lingua, testo), {U(nome)}));
  };
  std::vector<Opzione> opzioni;
  QStringList date;
  for (qsizetype i = 0; i < argomenti.size(); ++i) {
    QString nome = argomenti[i];
    QString valore;
    bool conValore = false;
    // "--seme=2027" as well as "--seme 2027".
    if (nome.startsWith(QStringLiteral("--")) && nome.contains('=')) {
      // Cuts at the first "=" only, so "--titolo=a=b" gives the name "--titolo" and the value
      // "a=b". The "-o" form is not split: "-o=FILE" stays one name and is refused as unknown.
      valore = nome.section('=', 1);
      nome = nome.section('=', 0, 0);
      conValore = true;
    }
    // Both spellings become "--help" and are accepted whatever note lists. Reading goes on, so a
    // wrong option later in the line is still refused.
    if (nome == QStringLiteral("--help") || nome == QStringLiteral("-h")) {
      opzioni.push_back({QStringLiteral("--help"), {}});
      continue;
    }
    if (!note.conValore.contains(nome)) {
      // Flags leave the loop here, before the check for repeats, so giving one twice does no harm.
      if (note.senzaValore.contains(nome)) {
        if (conValore) return M(DA_TRADURRE("Verifica", "L'opzione %1 non prende valori."), nome);
        opzioni.push_back({nome, {}});
        continue;
      }
      if (nome.startsWith('-'))
        return M(DA_TRADURRE("Verifica", "Opzione sconosciuta: %1 (--help per l'elenco)."), nome);
      return M(DA_TRADURRE("Verifica", "Argomento inatteso: %1 (--help per l'uso)."), nome);
    }
    if (!conValore) {
      // An option in place of the value ("--seme -o FILE"): the value is
      // missing. A value may begin with "-" ("--valori -5:12:2:4:10").
      const bool opzione = i + 1 < argomenti.size() &&
                           (argomenti[i + 1].startsWith(QStringLiteral("--")) ||
                            argomenti[i + 1] == QStringLiteral("-o") ||
                            argomenti[i + 1] == QStringLiteral("-h"));
      if (i + 1 >= argomenti.size() || opzione)
        return M(DA_TRADURRE("Verifica", "Manca il valore di %1."), nome);
      // Advancing i consumes the value, otherwise the next turn would read it as an option of its
      // own.
      valore = argomenti[++i];
    }
    // "--seme 1 --seme 2" is refused rather than letting the last one win; only names in
    // note.ripetibili may come back.
    if (date.contains(nome) && !note.ripetibili.contains(nome))
      return M(DA_TRADURRE("Verifica", "L'opzione %1 \u00E8 data pi\u00F9 volte."), nome);
    date << nome;
    opzioni.push_back({nome, valore});
  }
  return R::Bene(std::move(opzioni));
}

QStringList CodiciLingue() {
  QStringList codici = LingueDisponibili();
  // Italian is added by hand to the catalogues' codes, before sorting so that it takes its
  // alphabetical place.
  codici << QStringLiteral("it");
  codici.sort();
  return codici;
}

Esito<QString> LeggiLingua(const QString& codice, const Lingua& lingua) {
  if (!CodiciLingue().contains(codice))
    return Esito<QString>::Male(
        Componi(Tr(lingua, DA_TRADURRE("Verifica", "La lingua \u00AB%1\u00BB non ha un catalogo: le "
                                                   "lingue sono %2.")),
                {U(codice), U(CodiciLingue().join(QStringLiteral(", ")))}));
  // "it" becomes the empty code, so an empty result here is a success and not a missing language.
  return Esito<QString>::Bene(codice == QStringLiteral("it") ? QString() : codice);
}

Esito<Comando> LeggiComando(const QStringList& argomenti) {
  using R = Esito<Comando>;
  // The three lists are, in order, the options that take a value, the flags, and those that may be
  // repeated. "--valori" is in the first and the last.
  const Esito<std::vector<Opzione>> opzioni = LeggiOpzioni(
      argomenti,
      {{QStringLiteral("--file"), QStringLiteral("--seme"), QStringLiteral("-o"),
        QStringLiteral("--valori"), QStringLiteral("--titolo"), QStringLiteral("--lingua"),
        QStringLiteral("--metodo")},
       {QStringLiteral("--suggerimento"), QStringLiteral("--concordi")},
       {QStringLiteral("--valori")}},
      LinguaQt());
  if (!opzioni) return R::Male(opzioni.errore);
  Comando c;
  bool uscitaData = false;
  for (const auto& [nome, valore] : *opzioni.valore) {
    const std::string v = U(valore);
    if (nome == QStringLiteral("--help")) {
      // Only noted here: the loop still reads the other options, and a bad value among them is
      // refused before the help is shown.
      c.aiuto = true;
    } else if (nome == QStringLiteral("--suggerimento")) {
      c.richiesta.suggerimento = true;
    } else if (nome == QStringLiteral("--concordi")) {
      c.richiesta.controcorrente = false;
    } else if (nome == QStringLiteral("--file")) {
      const Esito<int> n = LeggiFile(v, LinguaQt());
      if (!n) return R::Male(n.errore);
      c.richiesta.file = *n.valore;
    } else if (nome == QStringLiteral("--seme")) {
      // Tells Esegui not to draw a seed; the value alone could not say whether it was given.
      c.semeDato = true;
      const Esito<std::uint64_t> s = LeggiSeme(v, LinguaQt());
      if (!s) return R::Male(s.errore);
      c.richiesta.seme = *s.valore;
    } else if (nome == QStringLiteral("-o")) {
      // Set apart from the name itself, so that "-o" with an empty value and no "-o" at all get
      // different messages.
      uscitaData = true;
      if (valore.isEmpty())
        return R::Male(T(DA_TRADURRE("Verifica", "Manca il nome del file dopo -o.")));
      c.uscita = valore;
    } else if (nome == QStringLiteral("--titolo")) {
      c.richiesta.titolo = v;
    } else if (nome == QStringLiteral("--lingua")) {
      // Needed beside the code, because "--lingua it" leaves c.lingua empty.
      c.linguaData = true;
      const Esito<QString> lingua = LeggiLingua(valore, LinguaQt());
      if (!lingua) return R::Male(lingua.errore);
      c.lingua = *lingua.valore;
    } else if (nome == QStringLiteral("--metodo")) {
      const Esito<Metodo> m = LeggiMetodo(v, LinguaQt());
      if (!m) return R::Male(m.errore);
      c.richiesta.metodo = *m.valore;
    } else {
      // What remains is "--valori", since LeggiOpzioni lets through no other name. A new option
      // with a value needs its own branch above, or its text would be read as a variant's values.
      // Each occurrence is appended, so the first goes to Fila A, the second to Fila B.
      const Esito<Valori> x = LeggiValori(v, LinguaQt());
      if (!x) return R::Male(x.errore);
      c.richiesta.valori.push_back(*x.valore);
    }
  }
  // Comes before the check on "-o", so that "--help" works alone.
  if (c.aiuto) return R::Bene(std::move(c));
  if (!uscitaData)
    return R::Male(T(DA_TRADURRE("Verifica", "Manca il file da scrivere: -o FILE.pdf (--help per "
                                             "l'uso).")));
  return R::Bene(std::move(c));
}

// Runs the steps from reading to writing and stops at the first that fails. Problems and warnings
// go to err, the help and the drawn seed to out, so the two can be redirected apart.
int Esegui(const QStringList& argomenti, QTextStream& out, QTextStream& err) {
  Esito<Comando> comando = LeggiComando(argomenti);
  if (!comando) {
    err << "ambivolta-verifica: " << QString::fromStdString(comando.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  // A reference, so the seed drawn below lands in the same request that is generated, written and
  // reported.
  Comando& c = *comando.valore;
  if (c.aiuto) {
    out << Aiuto();
    out.flush();
    return kUscitaBene;
  }
  // The format by the extension, before anything is drawn or written.
  const Esito<Formato> formato = FormatoDi(U(c.uscita), LinguaQt());
  if (!formato) {
    err << "ambivolta-verifica: " << QString::fromStdString(formato.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  // Draws from 1 to 999999, the upper bound being excluded. It must come before Genera, which
  // works from the request's seed.
  if (!c.semeDato) c.richiesta.seme = QRandomGenerator::global()->bounded(1, 1000000);
  const Esito<std::vector<Fila>> file = Genera(c.richiesta, LinguaQt());
  // A request that cannot be generated counts as bad input, with the same exit code as a wrong
  // option.
  if (!file) {
    err << "ambivolta-verifica: " << QString::fromStdString(file.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  // The test's language is the one chosen, else the one installed for the program; messages keep
  // using LinguaQt() either way.
  const LinguaDi lingua(c.linguaData ? c.lingua : LinguaInstallata());
  // The teacher's choice: said, its numbers as the test's with --lingua,
  // and the test written as asked.
  for (const Avviso& a : Avvisi(c.richiesta, *file.valore, LinguaQt(),
                                SeparatoreDellaVerifica(c.linguaData, lingua, SeparatoreDi(LinguaQt()))))
    err << "ambivolta-verifica: " << Q(a.messaggio) << "\n";
  // Sends the warnings out before the writing starts. They do not stop it, nor change the exit
  // code.
  err.flush();
  // The numbers with --lingua's separator; without it, the PDF's as the
  // window writes them, with the locale's, and the Moodle file's its own,
  // the same on every machine.
  const QString errore =
      *formato.valore == Formato::Moodle
          ? ScriviXml(ScriviMoodle(c.richiesta, *file.valore, lingua,
                                   SeparatoreDellaVerifica(c.linguaData, lingua, kSeparatoreMoodle)),
                      c.uscita)
          : ScriviPdf(Scrivi(c.richiesta, *file.valore,
                             SeparatoreDellaVerifica(c.linguaData, lingua,
                                                     QLocale::system().decimalPoint().toStdString()),
                             lingua),
                      c.uscita);
  // Both writers return an empty text on success. A failure here has its own exit code, so a
  // script can tell it from bad input.
  if (!errore.isEmpty()) {
    err << "ambivolta-verifica: " << errore << "\n";
    err.flush();
    return kUscitaScrittura;
  }
  // Only a drawn seed is printed, and only once the file is written: passing it back with "--seme"
  // and the same options repeats the test.
  if (!c.semeDato) {
    out << Q(T(DA_TRADURRE("Verifica", "Seme %1"), {ScriviSeme(c.richiesta.seme)})) << "\n";
    out.flush();
  }
  return kUscitaBene;
}

}  // namespace ambivolta::verifica
