// The site's offline copy. The build writes VERSION (a hash of every file's content) and FILES
// (the site's files), so each version of the site has a cache of its own: a new version's worker
// fetches its files anew, takes over at once, and deletes the caches of older versions; pages
// opened after that get the new files.
const VERSION = '@SITE_VERSION@';
const FILES = [@SITE_FILES@];
const PREFIX = 'safe-puzzle-';
const CACHE = `${PREFIX}${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the HTTP cache: an older copy of a file there must not be kept under the new version.
    await cache.addAll(['./', ...FILES].map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name !== CACHE);
    await Promise.all(old.map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The cached file first, the network for anything else; a page's address with a query is the
// page itself.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(request, { ignoreSearch: request.mode === 'navigate' })) ?? fetch(request);
  })());
});
