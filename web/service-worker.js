// Keeps the whole game in the browser's cache, so that it starts from a phone's home screen without a network.
// The build writes the list of files and a version that changes with any of them; a new version is fetched whole
// beside the old one and takes over at the next start.
const version = '@VERSION@';
const files = [@FILES@];
const cacheName = 'islekeep-' + version;

// Each file is asked of the server again, which answers from the browser's own cache where that copy is still the
// server's: a new version never takes up a previous one's file that the browser kept, and a first start's downloads
// are not fetched twice.
self.addEventListener('install', (event) => {
  const asked = files.map((file) => new Request(file, {cache: 'no-cache'}));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(asked)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('islekeep-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(event.request)));
});
