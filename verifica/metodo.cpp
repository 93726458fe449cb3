/*
 * Ties each method to its code and its Italian name in one table, which serves both directions of
 * lookup. VoceDi finds the row of a method, MetodoDi searches by code, and CodiciMetodi joins the
 * codes in table order.
 */
#include "verifica/metodo.h"

namespace ambivolta::verifica {

namespace {

struct Voce {
  Metodo metodo;
  std::string_view codice;
  std::string_view nome;
};

// The rows keep the order of kMetodi, which CodiciMetodi relies on for its list.
constexpr Voce kVoci[] = {
    {Metodo::Thevenin, "thevenin", DA_TRADURRE("Verifica", "Teorema di Th\u00E9venin")},
    {Metodo::Nodi, "nodi", DA_TRADURRE("Verifica", "Kirchhoff: potenziali di nodo")},
    {Metodo::Maglie, "maglie", DA_TRADURRE("Verifica", "Kirchhoff: correnti di maglia")},
    {Metodo::Sovrapposizione, "sovrapposizione",
     DA_TRADURRE("Verifica", "Sovrapposizione degli effetti")},
    {Metodo::Millman, "millman", DA_TRADURRE("Verifica", "Teorema di Millman")},
    {Metodo::Norton, "norton", DA_TRADURRE("Verifica", "Teorema di Norton")},
    {Metodo::Potenza, "potenza",
     DA_TRADURRE("Verifica", "Bilancio delle potenze e massimo trasferimento")},
};

const Voce& VoceDi(Metodo m) noexcept {
  for (const Voce& v : kVoci)
    if (v.metodo == m) return v;
  // A method without a row gets the first one, so the reference returned is valid for any
  // argument.
  return kVoci[0];
}

}  // namespace

std::string_view CodiceMetodo(Metodo m) noexcept { return VoceDi(m).codice; }

std::string_view NomeMetodo(Metodo m) noexcept { return VoceDi(m).nome; }

std::optional<Metodo> MetodoDi(std::string_view codice) noexcept {
  for (const Voce& v : kVoci)
    if (v.codice == codice) return v.metodo;
  return std::nullopt;
}

std::string CodiciMetodi() {
  std::string codici;
  for (const Voce& v : kVoci) {
    if (!codici.empty()) codici.append(", ");
    codici.append(v.codice);
  }
  return codici;
}

}  // namespace ambivolta::verifica
