// Keeps the whole game in the browser's cache, so that it starts from a phone's home screen without a network.
// The build writes the list of files and a version that changes with any of them; a new version is fetched whole
// beside the old one and takes over at the next start.
const version = '@VERSION@';
const files = [@FILES@];
// The program's script, its two files and the picture worker's script work only as a set of one build. A server that
// is being updated, or a cache on the way, may answer one of them from another build: the version is then not kept,
// and the browser tries it again at a later start, so that a page never starts from one build's first file beside
// another build's rest, nor hands its pictures to another build's worker.
const programDigests = @PROGRAM_DIGESTS@;
const cacheName = 'islekeep-' + version;

const hex = (digest) => Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');

// Each file is asked of the server again, which answers from the browser's own cache where that copy is still the
// server's: a new version never takes up a previous one's file that the browser kept, and a first start's downloads
// are not fetched twice.
self.addEventListener('install', (event) => {
  const fetchChecked = (file) => fetch(new Request(file, {cache: 'no-cache'})).then((response) => {
    if (!response.ok) throw new Error(`${file}: the server answered ${response.status}`);
    if (!(file in programDigests)) return response;
    return response.clone().arrayBuffer().then((bytes) => crypto.subtle.digest('SHA-256', bytes)).then((digest) => {
      if (hex(digest) !== programDigests[file]) throw new Error(`${file} is not of version ${version}`);
      return response;
    });
  });
  event.waitUntil(Promise.all(files.map(fetchChecked))
    .then((responses) => caches.open(cacheName)
      .then((cache) => Promise.all(responses.map((response, at) => cache.put(files[at], response)))))
    .catch((error) => caches.delete(cacheName).then(() => Promise.reject(error)))
    .then(() => self.skipWaiting()));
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
