#pragma once

#include <string_view>

class QWidget;

namespace ambivolta {

struct Controlli;

// Makes every panel present itself to a screen reader as a named group
// ("pannello") rather than as a nameless filler. Call before the first panel
// is built: Qt keeps the interface it made first for each control.
void RegistraInterfacce();

// What a screen reader says of each control, in the window's language, as
// the window's description has it (forma::Controllo::nomeAccessibile and
// descrizioneAccessibile). Called once, after every control is built; the
// descriptions of the nine value boxes are the explanations that Calcola
// keeps current (ImpostaSpiegazione).
//
// - Value box: name the bare symbol ("E1"); the reader adds the box's text
//   as its value ("E1, 100").
// - Step button: named by its caption first, then what it steps and by how
//   much ("+ E1, aumenta di 0,1", "- R1, diminuisci di 0,1"), so that the
//   name holds what the button shows. No description repeats it: a
//   resistance's "-" is described by the least value it stops at ("Non
//   scende sotto 0,1"), the others by none. Written with the given decimal
//   separator.
// - Panel: a named group ("Generatore 1", "Corrente I3" ...), described by
//   what it holds and which way its quantity counts as positive. Panels are
//   focus stops without a focus mark, so the name is what tells a reader
//   user where the focus has landed.
// - Bt, Tx and the window: a name and a one-line description.
// - Labels: named by the symbol they show ("E1", "R1"; the "+" of the
//   generator labels is told in the panel's description). They are not
//   made the buddies of the boxes: a box already carries its own name, and
//   a labelled-by relation makes some readers speak the label and the name
//   one after the other. Labels take no focus, so a reader meets them only
//   when reviewing the window line by line, where they read what is seen.
void NominaControlli(QWidget& form, const Controlli& controlli, std::string_view separatore);

}  // namespace ambivolta
