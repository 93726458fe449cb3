// The gzip unpacker of the single files: the text that gzip data in base64
// holds (the module's script, kept so by the packers), by the browser's own
// gzip reader; nothing goes to the network. The window's page, the
// practice page and the lesson take it from here, packed into each single
// file before the script that loads the module; the folders load their
// modules as files and need none.
function decomprimiGzip(base64) {
  const binario = atob(base64.trim());
  const byte = new Uint8Array(binario.length);
  for (let i = 0; i < binario.length; ++i) byte[i] = binario.charCodeAt(i);
  return new Response(new Blob([byte]).stream().pipeThrough(new DecompressionStream('gzip'))).text();
}
