/*
 * Names a variant by its letter: 'C' gives "Fila C".
 */
#include "verifica/verifica.h"

namespace ambivolta::verifica {

std::string NomeFila(char lettera) {
  std::string nome = "Fila ";
  nome.push_back(lettera);
  return nome;
}

}  // namespace ambivolta::verifica
