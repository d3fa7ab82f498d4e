// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every file of the site, so the game starts, plays and saves with the network
// gone. The build writes the list of files and the version in place of the markers.
const Version = '@VERSION@';
const Files = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(Version).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((keys) => Promise.all(keys.filter((key) => key !== Version).map((key) => caches.delete(key))))
            .then(() => self.clients.claim()),
    );
});

// The cached copy first: a file of the site never needs the network once installed.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(
        caches.open(Version).then((cache) =>
            cache.match(event.request, { ignoreSearch: true }).then((hit) => {
                if (hit)
                    return hit;
                // The page itself, under any address of the site ("./", "#donne=...").
                if (event.request.mode === 'navigate')
                    return cache.match('./').then((page) => page || fetch(event.request));
                return fetch(event.request);
            }),
        ),
    );
});
