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
const LOCK = 'lexova-player-folders';

let opened = null;

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

// Opens the database, making its store of files when it has none (a first visit, or a database
// that something else created empty).
async function openWithFiles(version) {
  const open = indexedDB.open(DB_NAME, version);
  open.onupgradeneeded = () => {
    if (!open.result.objectStoreNames.contains(FILES)) open.result.createObjectStore(FILES);
  };
  const db = await request(open);
  if (db.objectStoreNames.contains(FILES)) {
    // Another tab that needs a newer version asks this one to let go.
    db.onversionchange = () => {
      db.close();
      opened = null;
    };
    return db;
  }
  const next = db.version + 1;
  db.close();
  return openWithFiles(next);
}

function database() {
  if (!opened) opened = openWithFiles(undefined);
  return opened;
}

async function transaction(mode, work) {
  const db = await database();
  const tx = db.transaction(FILES, mode);
  const done = new Promise((resolve, reject) => {
    tx.oncomplete = resolve;
    tx.onerror = () => reject(tx.error);
    tx.onabort = () => reject(tx.error || new Error('the change was not saved'));
  });
  const result = await work(tx.objectStore(FILES));
  await done;
  return result;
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

// Writes and removes files at once: all of them or none.
export async function writeFiles(writes, removes = []) {
  await transaction('readwrite', (files) => {
    for (const [path, bytes] of writes) files.put(bytes, path);
    for (const path of removes) files.delete(path);
  });
  announce();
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
