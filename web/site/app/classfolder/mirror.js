// This device's copy of the class folder: when no change waits in the outbox, the player files
// in the browser are made the class folder's, file by file (only those whose ETag changed are
// read again). Only the player folders' own file names are taken from a listing.

import { inStores, listFiles, readFile, request, whileLocked, writeFiles } from '../store.js';
import { playerFolders } from '../games.js';
import * as dav from './dav.js';
import * as outbox from './outbox.js';
import { fileUrl, folderOf, folderUrl, isClassPath } from './paths.js';

// The player files in the class folder: a Map of path → ETag.
async function listed(server) {
  const files = new Map();
  for (const folder of new Set(playerFolders().map((f) => folderOf(f.names)))) {
    const listing = await dav.listFolder(folderUrl(server.url, folder));
    // Never taken for an empty class: the folder may come back.
    if (listing === null) throw dav.folderMissing();
    for (const [name, etag] of listing) {
      if (isClassPath(folder + name)) files.set(folder + name, etag);
    }
  }
  return files;
}

// The player files this device holds.
async function localClassFiles() {
  return (await listFiles()).filter(isClassPath);
}

// Makes this device's files the class folder's. False when a change was made on this device
// meanwhile (it is sent first, and the files are taken after it): `changedHere()` says so
// between two files, so that a whole class's files never keep a game waiting.
export async function takeClass(server, changedHere = () => false) {
  const files = await listed(server);
  const known = await knownEtags();
  const local = new Set(await localClassFiles());
  const fetched = [];
  for (const [path, etag] of files) {
    if (changedHere()) return false;
    if (etag && known.get(path) === etag && local.has(path)) continue;
    const file = await dav.readFile(fileUrl(server.url, path));
    if (file.bytes !== null) fetched.push([path, file.bytes, etag]);
    else files.delete(path); // removed since the listing: it goes here too
  }
  return whileLocked(async () => {
    if (await outbox.first()) return false;
    const gone = (await localClassFiles()).filter((p) => !files.has(p));
    const unchanged = [];
    for (const [path, bytes] of fetched) {
      const old = await readFile(path);
      if (old && old.length === bytes.length && old.every((b, i) => b === bytes[i]))
        unchanged.push(path);
    }
    const writes = fetched.filter(([p]) => !unchanged.includes(p));
    await writeFiles(
      writes.map(([p, bytes]) => [p, bytes]),
      gone,
      (stores) => {
        // The numbers of players added here are the class folder's now.
        stores.renumbered.clear();
        for (const [p, , etag] of fetched) stores.etags.put(etag, p);
        for (const p of gone) stores.etags.delete(p);
      },
      writes.length + gone.length > 0,
    );
    return true;
  });
}

// The ETag each file had in the class folder when this device last took it.
function knownEtags() {
  return inStores(['etags'], 'readonly', async ({ etags }) => {
    const paths = await request(etags.getAllKeys());
    const values = await request(etags.getAll());
    return new Map(paths.map((p, i) => [p, values[i]]));
  });
}

// Puts this device's class into a class folder that has none yet, file by file, each only if it
// is still not there. False when another device started the class meanwhile.
export async function giveClass(server) {
  for (const path of (await localClassFiles()).sort()) {
    const bytes = await readFile(path);
    if (!(await dav.writeFile(fileUrl(server.url, path), bytes))) return false;
  }
  return true;
}

// Whether the class folder holds a player list of either game.
export async function hasClass(server) {
  const files = await listed(server);
  return playerFolders().some((f) => files.has(f.names));
}

// Whether this browser has players of its own (a names file of either game).
export async function hasOwnPlayers() {
  const paths = await localClassFiles();
  return playerFolders().some((f) => paths.includes(f.names));
}
