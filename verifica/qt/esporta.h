#pragma once

// The Moodle XML file, which the core writes (verifica/moodle.h), put on
// disk as the PDF is: through QSaveFile, so a failure leaves no half file
// and a file already there stays whole until the new one is complete.

#include <string>

#include <QString>

namespace ambivolta::verifica {

// Writes the bytes to percorso; an empty text when done, else the Italian
// message of what went wrong.
QString ScriviXml(const std::string& contenuto, const QString& percorso);

}  // namespace ambivolta::verifica
