#include "lezione/qt/sezioni.h"

#include <QVBoxLayout>

namespace ambivolta::lezione {

Sezioni::Sezioni(QWidget* genitore) : QWidget(genitore) {
  setObjectName(QStringLiteral("sezioni"));
  new QVBoxLayout(this);
}

void Sezioni::Aggiorna(const verifica::Valori&, std::string_view) {}

}  // namespace ambivolta::lezione
