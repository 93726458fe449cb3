// A page's WebAssembly module, loaded once the page is on screen and
// started, for the pages over a module of their own (the practice page,
// the lesson): in the single file a block of gzip in base64 (id "modulo"),
// unpacked by decomprimi.js (the single files' one unpacker, packed before
// this script) and run (its hash is in the page's policy); in the folder a
// file beside
// the page, whose service worker (servizio.js, the window page's, which
// keeps every page of the folder) it registers for offline use.
//   file      the module's file in the folder, "esercizio-modulo.js"
//   fabbrica  () => the module's factory called, once its script has run
//   avvia     (modulo) => the page started over it
//   errore    (e) => why it could not start, told on the page
/* global decomprimiGzip */
/* exported avviaModulo */
function avviaModulo(file, fabbrica, avvia, errore) {
  'use strict';

  function carica() {
    const script = document.createElement('script');
    const testo = document.getElementById('modulo');
    if (testo) {
      decomprimiGzip(testo.textContent).then((js) => {
        script.textContent = js;
        document.body.appendChild(script);
        return fabbrica();
      }).then(avvia, errore);
    } else {
      script.src = file;
      script.onload = () => fabbrica().then(avvia, errore);
      script.onerror = () => errore(file);
      document.body.appendChild(script);
    }
  }

  // The single file has no service worker.
  if ('serviceWorker' in navigator && document.querySelector('link[rel="manifest"]')) {
    navigator.serviceWorker.register('servizio.js').catch((e) => console.warn('Ambivolta: no offline copy: ' + e));
  }
  // After the first frame, once the whole page (the module's block at its
  // end) has been read.
  requestAnimationFrame(() => setTimeout(() => {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', carica);
    else carica();
  }, 0));
}
