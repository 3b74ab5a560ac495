// The site's service worker: after one visit the page opens and makes species without a network,
// and it can be installed to a home screen. It keeps the files of one build in a cache named
// after that build, and answers the site's requests from it, so the page opens at once on a poor
// network. The build writes the name and the files into this file (web/stamp_service_worker.cmake),
// so every new build makes a new worker: the browser installs it on the next visit, it fetches
// the new build's files into a cache of their own, takes over and drops the caches of older
// builds, and the page then reloads itself into the new build.
'use strict';

const cacheName = 'xenogen-@XENOGEN_SITE_VERSION@';
const siteFiles = [@XENOGEN_SITE_FILES@];

// The site's files, fetched past the browser's HTTP cache, which may still hold an older build's.
async function keepSiteFiles() {
  const cache = await caches.open(cacheName);
  await cache.addAll(siteFiles.map((file) => new Request(file, { cache: 'reload' })));
}

async function dropOlderBuilds() {
  const names = await caches.keys();
  await Promise.all(names
    .filter((name) => name.startsWith('xenogen-') && name !== cacheName)
    .map((name) => caches.delete(name)));
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepSiteFiles().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(dropOlderBuilds().then(() => self.clients.claim()));
});

// A request for one of the site's files is answered from the cache (the folder's address as its
// index.html; the query, never part of a file's name, ignored); anything else goes to the
// network as if there were no worker.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  let file = url.pathname.slice(scope.pathname.length);
  if (file === '' || file.endsWith('/')) file += 'index.html';
  if (!siteFiles.includes(file)) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(file))
    .then((kept) => kept ?? fetch(request)));
});
