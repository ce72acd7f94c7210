// Keeps the site in the browser's cache, so that the page opens and calculates with the
// network gone. The network comes first while there is one, so that a new version replaces the
// kept one at the next visit.
var Kept = 'ardoisine';
var Site = ['./', 'index.html', 'ardoisine.js', 'ardoisine.css', 'manifest.webmanifest',
            'ardoisine.svg', 'ardoisine-192.png', 'ardoisine-512.png',
            'ardoisine-maskable-512.png', 'apple-touch-icon.png'];

self.addEventListener('install', function(Event) {
  Event.waitUntil(caches.open(Kept).then(function(Cache) {
    return Cache.addAll(Site);
  }).then(function() {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function(Event) {
  Event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function(Event) {
  if (Event.request.method !== 'GET') {
    return;
  }
  Event.respondWith(fetch(Event.request).then(function(Response) {
    if (Response.ok) {
      var Copy = Response.clone();
      caches.open(Kept).then(function(Cache) {
        Cache.put(Event.request, Copy);
      });
    }
    return Response;
  }).catch(function() {
    return caches.match(Event.request, {ignoreSearch: true}).then(function(Found) {
      return Found || Response.error();
    });
  }));
});
