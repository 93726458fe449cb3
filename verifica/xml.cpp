/*
 * Escapes text for XML and encodes bytes as base64. The escaper takes its input one UTF-8 sequence
 * at a time: Sequenza measures and decodes the one at the front, AmmessoInXml judges its code
 * point, and the loop appends an entity, U+FFFD or the bytes unchanged. The base64 encoder stands
 * apart, and no state is kept between calls.
 */
#include "verifica/xml.h"

namespace ambivolta::verifica {

namespace {

constexpr std::string_view kSostituto = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at the start of t, and its
// code point; 0 when none starts there (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF).
std::size_t Sequenza(std::string_view t, char32_t& punto) {
  // Unsigned, or bytes from 0x80 up could compare as negative in the ranges below. t must not be
  // empty, since b(0) is read unchecked.
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  const unsigned char c = b(0);
  std::size_t n = 0;
  char32_t minimo = 0;
  if (c < 0x80) {
    punto = c;
    return 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    punto = c & 0x1F;
    minimo = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    punto = c & 0x0F;
    minimo = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    punto = c & 0x07;
    minimo = 0x10000;
  } else {
    return 0;
  }
  if (t.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    punto = (punto << 6) | (b(i) & 0x3F);
  }
  // The bytes E0 80 80 decode to 0, under the minimum 0x800, and are refused as overlong; ED A0 80
  // gives the surrogate 0xD800.
  if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) return 0;
  return n;
}

bool AmmessoInXml(char32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

void AggiungiTestoXml(std::string& uscita, std::string_view testo) {
  uscita.reserve(uscita.size() + testo.size());
  while (!testo.empty()) {
    char32_t punto = 0;
    const std::size_t n = Sequenza(testo, punto);
    if (n == 0 || !AmmessoInXml(punto)) {
      uscita.append(kSostituto);
      // A malformed start costs one byte, so what follows is read afresh: E2 41 gives U+FFFD and
      // then "A". A forbidden character goes whole, for a single U+FFFD.
      testo.remove_prefix(n == 0 ? 1 : n);
      continue;
    }
    // The first byte is enough: in a longer sequence it is at least 0xC2, never one of these five.
    switch (testo.front()) {
      case '&': uscita.append("&amp;"); break;
      case '<': uscita.append("&lt;"); break;
      case '>': uscita.append("&gt;"); break;
      case '"': uscita.append("&quot;"); break;
      case '\'': uscita.append("&#39;"); break;
      default: uscita.append(testo.substr(0, n)); break;
    }
    testo.remove_prefix(n);
  }
}

std::string TestoXml(std::string_view testo) {
  std::string uscita;
  AggiungiTestoXml(uscita, testo);
  return uscita;
}

std::string Base64(std::span<const std::uint8_t> byte) {
  static constexpr char kAlfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string testo;
  testo.reserve((byte.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= byte.size(); i += 3) {
    const std::uint32_t n = (std::uint32_t{byte[i]} << 16) | (std::uint32_t{byte[i + 1]} << 8) |
                            std::uint32_t{byte[i + 2]};
    for (int s = 18; s >= 0; s -= 6) testo.push_back(kAlfabeto[(n >> s) & 0x3F]);
  }
  const std::size_t resto = byte.size() - i;
  if (resto > 0) {
    // The missing bytes count as zero bits: the single byte 0x4D gives indices 19 and 16, so
    // "TQ==".
    std::uint32_t n = std::uint32_t{byte[i]} << 16;
    if (resto == 2) n |= std::uint32_t{byte[i + 1]} << 8;
    testo.push_back(kAlfabeto[(n >> 18) & 0x3F]);
    testo.push_back(kAlfabeto[(n >> 12) & 0x3F]);
    testo.push_back(resto == 2 ? kAlfabeto[(n >> 6) & 0x3F] : '=');
    testo.push_back('=');
  }
  return testo;
}

}  // namespace ambivolta::verifica
