// SPDX-FileCopyrightText: 2026 The Sumbee developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site for use without a network. The cache's name
// carries a hash of the site's content, written in when the site is built, so
// a new version of the site comes with a new worker: the browser installs it
// on the next visit, it fetches the new files into a cache of its own, and
// the old cache is deleted once it takes over. (Not yet stamped, as in web/,
// the worker keeps only the page itself.)
'use strict';

const VERSION = '@SITE_VERSION@';
const FILES = ['./', /*@SITE_FILES@*/];
const CACHE = 'sumbee-' + VERSION;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
                        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name.startsWith('sumbee-') && name !== CACHE)
                                                         .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// The site's files come from the cache first; the page itself is the same
// whatever its query says. Anything not kept goes to the network as usual.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    const page = request.mode === 'navigate';
    event.respondWith(caches.open(CACHE).then((cache) =>
        cache.match(page ? './' : request, {ignoreSearch: page}).then((kept) => kept || fetch(request))));
});
