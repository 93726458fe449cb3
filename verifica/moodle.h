#pragma once

// The test as Moodle XML, for a course's question bank: one category named
// after the test (its seed, its option, its title), in it one Cloze
// question per variant. Written here, in the core, so that the desktop and
// the page write the same bytes for the same choices. Standard library only.
//
// Each question:
//   - name "Fila A · Seme 2027", idnumber "2027-A";
//   - text (HTML): the title and the variant as the sheet has them, the
//     schematic (SchemaSvg) as the picture schema.svg inside the question
//     (a <file> in base64, referred to as @@PLUGINFILE@@/schema.svg), the
//     task, the hint when asked for, and the sheet's eight questions, each
//     blank a Cloze part: the seven quantities NUMERICAL, with their unit
//     after the box, the currents against their arrows MULTIRESPONSE;
//   - general feedback: the variant's key, as the PDF key writes it.
// The numerical parts grade by valutazione.h: the first answer of each is
// the window's value, the key's number, with an absolute tolerance of half
// a hundredth, so that Moodle's "correct answer" is the key's; when the
// rule accepts more (the exact value half up, the calculator student's), a
// second answer worth 100% covers the whole interval, never a wrong sign. The
// multiple response offers I1, I2, I3 and "Nessuna" (so that a variant with
// no current against its arrow has a right answer too): each right choice
// gains its share of the mark, each wrong one loses its share.
//
// Every number of the sheet and the key is written with the separator it
// is given, whatever the machine's language, so the file is the same
// everywhere: the decimal comma, or that of the test's language when the
// teacher chose one; the numerical answers keep the point Moodle reads;
// every text the teacher typed is escaped as HTML and then as XML, with
// "{" and "}" as entities so that no title becomes a Cloze part, and "/"
// doubled in the category's path, as Moodle reads it.

#include <string>
#include <string_view>
#include <vector>

#include "model/lingua.h"
#include "verifica/verifica.h"

namespace ambivolta::verifica {

inline constexpr std::string_view kContestoMoodle = "Moodle";

// The decimal separator of every number the file shows when no test's
// language is chosen.
inline constexpr std::string_view kSeparatoreMoodle = ",";

// The file for the variants that Genera made for richiesta, in the test's
// language: the sheets' and the key's words (Scrivi), with separatore in
// their numbers, the schematic's, and the multiple response's "Nessuna".
std::string ScriviMoodle(const Richiesta& richiesta, const std::vector<Fila>& file,
                         const Lingua& lingua = Italiano(),
                         std::string_view separatore = kSeparatoreMoodle);

// The text as HTML text (the five characters "&<>\"'" as entities, "{"
// and "}" as &#123; and &#125;), not yet escaped for XML.
std::string TestoHtml(std::string_view testo);

}  // namespace ambivolta::verifica
