#pragma once

// Text made safe for XML, and bytes as base64: what the schematic's SVG and
// the Moodle file are written with. Standard library only.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ambivolta::verifica {

// Appends testo to uscita as XML character data or an attribute's value:
// "&", "<", ">", '"' and "'" as entities; any byte that does not start a
// well-formed UTF-8 sequence, and any character XML 1.0 forbids (the
// controls but tab, LF and CR, U+FFFE and U+FFFF), as U+FFFD. So the result
// is valid UTF-8 and well-formed XML whatever testo holds.
void AggiungiTestoXml(std::string& uscita, std::string_view testo);

// The same into a new string.
std::string TestoXml(std::string_view testo);

// The bytes in base64 (RFC 4648, with "=" padding, no line breaks).
std::string Base64(std::span<const std::uint8_t> byte);

}  // namespace ambivolta::verifica
