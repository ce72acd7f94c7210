// Served over the network, the page keeps the site for offline use; opened from disk it has
// nothing to keep and needs no worker.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  navigator.serviceWorker.register('sw.js');
}
