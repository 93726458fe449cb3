#include "verifica/qt/riga_comando.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTextStream>

#include "verifica/documento.h"
#include "verifica/generatore.h"
#include "verifica/lettura.h"
#include "verifica/moodle.h"
#include "verifica/qt/esporta.h"
#include "verifica/qt/pagine.h"
#include "verifica/uscita.h"

namespace ambivolta::verifica {

namespace {

std::string U(const QString& s) { return s.toStdString(); }

}  // namespace

QString Aiuto() {
  return QStringLiteral(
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
      "  -h, --help        questo aiuto\n"
      "\n"
      "Esempio: ambivolta-verifica --file 4 --seme 2027 -o verifica.pdf\n");
}

Esito<Comando> LeggiComando(const QStringList& argomenti) {
  using R = Esito<Comando>;
  Comando c;
  bool fileDato = false;
  bool uscitaData = false;
  bool titoloDato = false;
  for (qsizetype i = 0; i < argomenti.size(); ++i) {
    QString nome = argomenti[i];
    QString valore;
    bool conValore = false;
    // "--seme=2027" as well as "--seme 2027".
    if (nome.startsWith(QStringLiteral("--")) && nome.contains('=')) {
      valore = nome.section('=', 1);
      nome = nome.section('=', 0, 0);
      conValore = true;
    }
    const bool vuoleValore = nome == QStringLiteral("--file") || nome == QStringLiteral("--seme") ||
                             nome == QStringLiteral("-o") || nome == QStringLiteral("--valori") ||
                             nome == QStringLiteral("--titolo");
    if (nome == QStringLiteral("--help") || nome == QStringLiteral("-h")) {
      c.aiuto = true;
      continue;
    }
    if (!vuoleValore) {
      if (conValore) return R::Male(U("L'opzione " + nome + " non prende valori."));
      if (nome == QStringLiteral("--suggerimento")) {
        c.richiesta.suggerimento = true;
      } else if (nome == QStringLiteral("--concordi")) {
        c.richiesta.controcorrente = false;
      } else if (nome.startsWith('-')) {
        return R::Male(U("Opzione sconosciuta: " + nome + " (--help per l'elenco)."));
      } else {
        return R::Male(U("Argomento inatteso: " + nome + " (--help per l'uso)."));
      }
      continue;
    }
    if (!conValore) {
      // An option in place of the value ("--seme -o FILE"): the value is
      // missing. A value may begin with "-" ("--valori -5:12:2:4:10").
      const bool opzione = i + 1 < argomenti.size() &&
                           (argomenti[i + 1].startsWith(QStringLiteral("--")) ||
                            argomenti[i + 1] == QStringLiteral("-o") ||
                            argomenti[i + 1] == QStringLiteral("-h"));
      if (i + 1 >= argomenti.size() || opzione)
        return R::Male(U("Manca il valore di " + nome + "."));
      valore = argomenti[++i];
    }
    const std::string v = U(valore);
    if (nome == QStringLiteral("--file")) {
      if (fileDato) return R::Male("L'opzione --file \u00E8 data pi\u00F9 volte.");
      fileDato = true;
      const Esito<int> n = LeggiFile(v);
      if (!n) return R::Male(n.errore);
      c.richiesta.file = *n.valore;
    } else if (nome == QStringLiteral("--seme")) {
      if (c.semeDato) return R::Male("L'opzione --seme \u00E8 data pi\u00F9 volte.");
      c.semeDato = true;
      const Esito<std::uint64_t> s = LeggiSeme(v);
      if (!s) return R::Male(s.errore);
      c.richiesta.seme = *s.valore;
    } else if (nome == QStringLiteral("-o")) {
      if (uscitaData) return R::Male("L'opzione -o \u00E8 data pi\u00F9 volte.");
      uscitaData = true;
      if (valore.isEmpty()) return R::Male("Manca il nome del file dopo -o.");
      c.uscita = valore;
    } else if (nome == QStringLiteral("--titolo")) {
      if (titoloDato) return R::Male("L'opzione --titolo \u00E8 data pi\u00F9 volte.");
      titoloDato = true;
      c.richiesta.titolo = v;
    } else {
      const Esito<Valori> x = LeggiValori(v);
      if (!x) return R::Male(x.errore);
      c.richiesta.valori.push_back(*x.valore);
    }
  }
  if (c.aiuto) return R::Bene(std::move(c));
  if (!uscitaData) return R::Male("Manca il file da scrivere: -o FILE.pdf (--help per l'uso).");
  return R::Bene(std::move(c));
}

int Esegui(const QStringList& argomenti, QTextStream& out, QTextStream& err) {
  Esito<Comando> comando = LeggiComando(argomenti);
  if (!comando) {
    err << "ambivolta-verifica: " << QString::fromStdString(comando.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  Comando& c = *comando.valore;
  if (c.aiuto) {
    out << Aiuto();
    out.flush();
    return kUscitaBene;
  }
  // The format by the extension, before anything is drawn or written.
  const Esito<Formato> formato = FormatoDi(U(c.uscita));
  if (!formato) {
    err << "ambivolta-verifica: " << QString::fromStdString(formato.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  if (!c.semeDato) c.richiesta.seme = QRandomGenerator::global()->bounded(1, 1000000);
  const Esito<std::vector<Fila>> file = Genera(c.richiesta);
  if (!file) {
    err << "ambivolta-verifica: " << QString::fromStdString(file.errore) << "\n";
    err.flush();
    return kUscitaIngresso;
  }
  // The numbers as the window writes them, with the locale's separator.
  const std::string separatore = QLocale::system().decimalPoint().toStdString();
  // The Moodle file is the same on every machine: its separator is its own.
  const QString errore = *formato.valore == Formato::Moodle
                             ? ScriviXml(ScriviMoodle(c.richiesta, *file.valore), c.uscita)
                             : ScriviPdf(Scrivi(c.richiesta, *file.valore, separatore), c.uscita);
  if (!errore.isEmpty()) {
    err << "ambivolta-verifica: " << errore << "\n";
    err.flush();
    return kUscitaScrittura;
  }
  if (!c.semeDato) {
    out << "Seme " << QString::fromStdString(ScriviSeme(c.richiesta.seme)) << "\n";
    out.flush();
  }
  return kUscitaBene;
}

}  // namespace ambivolta::verifica
