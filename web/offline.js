// Served over the network, the page may be installed and keeps the site for offline use. Opened
// from disk it can do neither, and the browser would refuse the manifest, a file of another
// origin there: the page names its manifest only here.
if (/^https?:$/.test(location.protocol)) {
  document.head.appendChild(Object.assign(document.createElement('link'),
                                          {rel: 'manifest', href: 'manifest.webmanifest'}));
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js');
  }
}
