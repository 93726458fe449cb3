/*
 * Looks texts up under one fixed context and replaces a value that has no text with kFuoriScala.
 */
#include "lezione/testi.h"

#include "model/testo_valore.h"

namespace ambivolta::lezione {

std::string Testi::Tr(std::string_view italiano) const {
  return lingua.Traduci(kContestoMetodi, italiano);
}

std::string Testi::Valore(double x) const {
  return TestoValore(x, separatore).value_or(std::string(kFuoriScala));
}

}  // namespace ambivolta::lezione
