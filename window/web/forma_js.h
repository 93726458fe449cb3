#pragma once

// The window's description (window/forma.h) as plain JavaScript objects,
// for every page that draws the window from it (costruisci.js): the
// window's own page and the sheets of a test.

#include <emscripten/val.h>

#include <string>

namespace ambivolta {

// Every control, wire and colour in pixels at 96 dots per inch, colours as
// 0xRRGGBB numbers, the Tab order, the explanation, and the descriptions
// written with the separator.
emscripten::val FormaJs(const std::string& separatore);

}  // namespace ambivolta
