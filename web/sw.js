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

// A file named after its content (NAME.HASH.EXT) never changes under its
// name: the copy the page has just downloaded into the HTTP cache serves, so
// a first visit does not fetch the program twice. Everything else is fetched
// past the HTTP cache, fresh.
const CONTENT_NAMED = /\.[0-9a-f]{16}\.[a-z]+$/;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
                        .then((cache) => cache.addAll(FILES.map((file) =>
                            new Request(file, {cache: CONTENT_NAMED.test(file) ? 'default' : 'reload'}))))
                        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((name) => name.startsWith('sumbee-') && name !== CACHE)
                                                         .map((name) => caches.delete(name))))
                        .then(() => self.clients.claim()));
});

// The site's files come from the cache first, each answered only by its own
// copy; the page itself (the folder or index.html) is the same whatever its
// query says. Anything else, a file of another name or one not kept, goes to
// the network as usual.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin)
        return;
    const folder = new URL('./', self.location.href).pathname;
    const page = url.pathname === folder || url.pathname === folder + 'index.html';
    event.respondWith(caches.open(CACHE).then((cache) =>
        cache.match(page ? './' : request, {ignoreSearch: page}).then((kept) => kept || fetch(request))));
});
