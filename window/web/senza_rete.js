// Put before the module's own loader code, inside its factory: the module
// carries its WebAssembly inside it and has nothing to fetch, yet its
// loader would first try fetch() on the embedded data: URL, which the
// page's security policy refuses (a console error), before decoding it in
// place. With fetch hidden from it, it decodes it at once.
/* eslint-disable-next-line no-unused-vars, no-var */
var fetch;
