/*
 * Puts the bytes on disk through one chained condition, open, full write, commit, where the first
 * step that fails skips the rest and yields the message.
 */
#include "verifica/qt/esporta.h"

#include <QSaveFile>

namespace ambivolta::verifica {

QString ScriviXml(const std::string& contenuto, const QString& percorso) {
  QSaveFile file(percorso);
  const qint64 n = static_cast<qint64>(contenuto.size());
  if (!file.open(QIODevice::WriteOnly) || file.write(contenuto.data(), n) != n || !file.commit())
    return QStringLiteral("Non si pu\u00F2 scrivere il file %1: %2.").arg(percorso, file.errorString());
  return {};
}

}  // namespace ambivolta::verifica
