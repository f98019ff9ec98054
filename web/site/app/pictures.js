// Each game's pictures, written into the engine's file system when the game is first opened
// (program/pictures.json lists them by folder), so that the menu needs only the program and a
// game window opens only once all its pictures are there.

import { engine } from './engine.js';

const FOLDERS = { trekkan: 'program/trk/pics', dabbit: 'program/pics' };
let listed = null;
const loaded = new Map();

async function fetched(address) {
  const response = await fetch(address);
  if (!response.ok) throw new Error(`${address} could not be had (${response.status})`);
  return new Uint8Array(await response.arrayBuffer());
}

// Resolves once the game's pictures are in the engine's files; throws an Error that says which
// could not be had.
export function loadPictures(game) {
  if (!loaded.has(game)) {
    const loading = (async () => {
      if (!listed)
        listed = fetched('program/pictures.json').then((b) =>
          JSON.parse(new TextDecoder().decode(b)),
        );
      const folder = FOLDERS[game];
      const names = (await listed)[folder] ?? [];
      const files = await Promise.all(names.map((n) => fetched(`${folder}/${n}`)));
      engine.FS.mkdirTree(`/${folder}`);
      names.forEach((n, i) => engine.FS.writeFile(`/${folder}/${n}`, files[i]));
    })();
    loaded.set(game, loading);
    // A failed load is tried again next time.
    loading.catch(() => loaded.delete(game));
  }
  return loaded.get(game);
}
