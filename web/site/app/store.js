// The player folders in the browser's storage: one IndexedDB database per browser profile, one
// record per file, keyed by its path in the program folder ("/pupils/names.txt", "/pupils/3",
// "/trk/pupils/trknames.txt", "/trk/pupils/trk3"), holding the file's bytes exactly as the
// desktop program writes them.
//
// Several tabs (or an installed app and a tab) may share the folders, as several copies of the
// desktop program share a player folder: every change of a file reads it again and writes it
// under one lock (Web Locks), so a player that another tab added a moment ago is kept, and the
// other tabs hear of the change.

const DB_NAME = 'lexova';
const FILES = 'files';
// The class folder's outbox (classfolder/outbox.js) lives beside the files, so that a change
// and its place in the outbox are stored in one step.
export const STORES = [FILES, 'outbox', 'held', 'renumbered', 'etags'];
const LOCK = 'lexova-player-folders';

let opened = null;

export function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

// Opens the database, making the stores it lacks (a first visit, a database of an older version
// of the site, or one that something else created empty).
async function openWithStores(version) {
  const open = indexedDB.open(DB_NAME, version);
  open.onupgradeneeded = () => {
    for (const name of STORES) {
      if (open.result.objectStoreNames.contains(name)) continue;
      if (name === 'outbox') open.result.createObjectStore(name, { autoIncrement: true });
      else open.result.createObjectStore(name);
    }
  };
  const db = await request(open);
  if (STORES.every((name) => db.objectStoreNames.contains(name))) {
    // Another tab that needs a newer version asks this one to let go.
    db.onversionchange = () => {
      db.close();
      opened = null;
    };
    return db;
  }
  const next = db.version + 1;
  db.close();
  return openWithStores(next);
}

function database() {
  if (!opened) opened = openWithStores(undefined);
  return opened;
}

// Runs `work` with the named stores (an object of IDBObjectStores) in one transaction, and
// resolves to its result once the transaction is complete.
export async function inStores(names, mode, work) {
  const db = await database();
  const tx = db.transaction(names, mode);
  const done = new Promise((resolve, reject) => {
    tx.oncomplete = resolve;
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error || new Error('the change was not saved'));
  });
  const stores = Object.fromEntries(names.map((name) => [name, tx.objectStore(name)]));
  const result = await work(stores);
  await done;
  return result;
}

function transaction(mode, work) {
  return inStores([FILES], mode, (stores) => work(stores[FILES]));
}

// The bytes of a file, or null when there is none.
export async function readFile(path) {
  const bytes = await transaction('readonly', (files) => request(files.get(path)));
  return bytes ? new Uint8Array(bytes) : null;
}

// Every file's path.
export async function listFiles() {
  return transaction('readonly', (files) => request(files.getAllKeys()));
}

// Writes and removes files at once: all of them or none. `alongside(stores)`, when given, makes
// more changes in the same step (the class folder's outbox); the other tabs hear of it unless
// `changed` is false (no file changed).
export async function writeFiles(writes, removes = [], alongside = null, changed = true) {
  await inStores(STORES, 'readwrite', (stores) => {
    for (const [path, bytes] of writes) stores[FILES].put(bytes, path);
    for (const path of removes) stores[FILES].delete(path);
    if (alongside) alongside(stores);
  });
  if (changed) announce();
}

// Runs `change` while no other tab changes the player folders.
export function whileLocked(change) {
  return navigator.locks ? navigator.locks.request(LOCK, change) : change();
}

// Tells the other tabs that the player folders changed, and hears them.
const channel = 'BroadcastChannel' in self ? new BroadcastChannel('lexova-files') : null;
function announce() {
  if (channel) channel.postMessage('changed');
}
export function onChangedElsewhere(listener) {
  if (channel) channel.addEventListener('message', listener);
}

// Whether the browser lets the page keep the player folders at all (a policy or a private window
// may refuse its storage); asked once.
let usable = null;
export function storageWorks() {
  if (usable === null)
    usable = (async () => {
      try {
        await database();
        return true;
      } catch {
        opened = null;
        return false;
      }
    })();
  return usable;
}

// Asks the browser to keep the folders when it runs short of space.
export async function keepPersistently() {
  if (navigator.storage && navigator.storage.persist) {
    try {
      await navigator.storage.persist();
    } catch {
      // The browser decides; the files are kept all the same until it needs the room.
    }
  }
}
