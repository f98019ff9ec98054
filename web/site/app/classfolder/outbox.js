// The changes that wait on this device for the class folder, in the order they were made: a
// change of a roster (add, rename, remove) and a finished game. Each is stored in the same step
// as the local files it changed (store.js's writeFiles), and leaves the outbox only once the
// class folder holds it. Changes that can no longer go anywhere (their child is no longer on the
// class list) are kept apart as held, never thrown away.
//
// A player added on this device has the number this device gave it until its add reaches the
// server, which gives the final one; `renumbered` maps the one to the other for the changes that
// follow it, until the device takes the class folder's files again.

import { inStores, request } from '../store.js';

// Queues a change, inside a writeFiles step.
export function queue(stores, change) {
  stores.outbox.add(change);
}

// The first change waiting: {key, change}, or null.
export function first() {
  return inStores(['outbox'], 'readonly', async ({ outbox }) => {
    const cursor = await request(outbox.openCursor());
    return cursor ? { key: cursor.key, change: cursor.value } : null;
  });
}

// Every waiting change, and every held one.
export function all() {
  return inStores(['outbox', 'held'], 'readonly', async ({ outbox, held }) => ({
    waiting: await request(outbox.getAll()),
    held: await request(held.getAll()),
  }));
}

export function update(key, change) {
  return inStores(['outbox'], 'readwrite', ({ outbox }) => {
    outbox.put(change, key);
  });
}

// The change reached the class folder. `renumber` [game, localNumber, finalNumber] records the
// number the server gave a player added here.
export function sent(key, renumber = null) {
  return inStores(['outbox', 'renumbered'], 'readwrite', ({ outbox, renumbered }) => {
    outbox.delete(key);
    if (renumber) renumbered.put(renumber[2], `${renumber[0]}:${renumber[1]}`);
  });
}

// The change cannot reach the class folder (why says so); it is kept apart.
export function hold(key, change, why) {
  return inStores(['outbox', 'held'], 'readwrite', ({ outbox, held }) => {
    outbox.delete(key);
    held.put({ ...change, why }, key);
  });
}

// The class folder's number of the player this device numbered `number`.
export async function finalNumber(game, number) {
  const found = await inStores(['renumbered'], 'readonly', ({ renumbered }) =>
    request(renumbered.get(`${game}:${number}`)),
  );
  return found ?? number;
}

// How many changes wait: {games, changes} (roster changes), and how many are held.
export function countsOf({ waiting, held }) {
  const games = waiting.filter((c) => c.type === 'game').length;
  return { games, changes: waiting.length - games, held: held.length };
}
