// The folder's service worker: on the first visit it keeps every file of
// the folder's pages (the window's index.html, the test maker's
// verifica.html and theirs) in a cache named after the build, and from
// then on answers from it, so either page opens without network. A new
// build has a new name: the browser installs this worker anew, which fills
// the new cache and then deletes the old ones.
'use strict';

// { nome, file }: the cache's name and the folder's files, written in
// once every page is packed (impacchetta_servizio.js).
const CONTENUTO = null;

self.addEventListener('install', (e) => {
  // From the server itself, never from the browser's HTTP cache, which may
  // still hold the files of the build before.
  const richieste = CONTENUTO.file.map((f) => new Request(f, { cache: 'reload' }));
  e.waitUntil(caches.open(CONTENUTO.nome).then((c) => c.addAll(richieste)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((nomi) => Promise.all(nomi.filter((n) => n !== CONTENUTO.nome).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The folder's own files from the cache (a query such as ?lingua= or
// ?file=4&seme=2027 is the same page), anything else from the network as
// usual.
self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.match(e.request, { cacheName: CONTENUTO.nome, ignoreSearch: true })
    .then((r) => r || fetch(e.request)));
});
