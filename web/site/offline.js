// Offline and installable: registers the site's service worker (service_worker.js, beside this
// script at the site's top), which keeps the build's files so that the page opens without a
// network. When a visit finds a new build, its worker takes over the open page once it has the
// new files; the page then reloads into the new build, which loses nothing, as the address
// names the species and the history is kept on the device. The first worker of a fresh visit
// takes over too, but the page already is that build. Part of xenogen.js; starts only in a
// window.
(function () {
  'use strict';
  if (typeof window === 'undefined' || typeof document === 'undefined') return;
  if (!('serviceWorker' in navigator)) return;

  const workerUrl = new URL('service_worker.js', document.currentScript.src);
  const updating = navigator.serviceWorker.controller !== null;
  let reloaded = false;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!updating || reloaded) return;
    reloaded = true;
    location.reload();
  });
  // Without a worker (a browser that refuses one, as in private windows of some) the page still
  // works, only not offline.
  navigator.serviceWorker.register(workerUrl, { updateViaCache: 'none' }).catch(() => {});
})();
