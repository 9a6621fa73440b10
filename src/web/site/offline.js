// Keeps the site for offline play: its service worker (sw.js) is registered once the page has
// loaded, so that it never competes with the first puzzle for the network.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // No service worker (storage blocked, a private window): the page works online as before.
    });
  });
}
