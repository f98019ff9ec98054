// The class folder's files are named as the desktop program's player folders name them
// ("/pupils/names.txt", "/pupils/3", "/trk/pupils/trk3.games", ...): every address is built from
// those fixed names and a player's digits, and nothing else is ever read or written.

import { playerFolders, playerNumberOf } from '../games.js';

// Whether a path is a file of the player folders.
export function isClassPath(path) {
  return playerFolders().some((f) => path === f.names || playerNumberOf(path, f.prefix) !== null);
}

// The address of a player folders' file in the class folder.
export function fileUrl(folderUrl, path) {
  if (!isClassPath(path)) throw new Error(`${path} is no file of a player folder`);
  return new URL(path.slice(1), folderUrl).href;
}

// The folders that hold the files ("/pupils/", "/trk/pupils/"), each after the folders it is in.
export function classFolders() {
  const folders = new Set();
  for (const f of playerFolders()) {
    const parts = f.names.split('/').slice(1, -1);
    for (let i = 1; i <= parts.length; i += 1) folders.add(`/${parts.slice(0, i).join('/')}/`);
  }
  return [...folders];
}

// The folder a file is in ("/trk/pupils/" for "/trk/pupils/trk3").
export const folderOf = (path) => path.slice(0, path.lastIndexOf('/') + 1);

// The address of one of those folders in the class folder.
export function folderUrl(classUrl, folder) {
  if (!classFolders().includes(folder)) throw new Error(`${folder} is no player folder`);
  return new URL(folder.slice(1), classUrl).href;
}
