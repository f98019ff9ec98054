// The two game windows' configuration, from the desktop program's own (play/GameConfig): captions,
// tool tips and messages, the player folder's files, the record length, and where the play bar and
// the options panel and their controls sit over the stage, in twips (15 to a pixel), as the
// desktop windows place them.

import { engine } from './engine.js';

export const TWIPS_PER_PIXEL = 15;
export const GAME_NAMES = ['trekkan', 'dabbit'];

const configs = new Map();

// The configuration of "trekkan" or "dabbit" (after the engine has loaded); any other name
// throws.
export function gameConfig(name) {
  if (!configs.has(name)) configs.set(name, engine.gameConfig(engine.Game[name]));
  return configs.get(name);
}

// Both games' player folders: the names file and the progress files' prefix.
export function playerFolders() {
  return GAME_NAMES.map((game) => {
    const c = gameConfig(game);
    return { game, names: c.namesFile, prefix: c.pupilPrefix };
  });
}

// The player's number of a progress file's path ("/trk/pupils/trk3" gives "3" for the prefix
// "/trk/pupils/trk") or of the detail file beside it ("/trk/pupils/trk3.games"), or null for any
// other path.
export function playerNumberOf(path, prefix) {
  const name = path.startsWith(prefix) ? path.slice(prefix.length) : '';
  const m = name.match(/^(\d+)(?:\.games)?$/);
  return m ? m[1] : null;
}

// The numbers of the players whose progress file (or detail file) is among `paths`.
export const playerNumbersOf = (paths, prefix) => [
  ...new Set(paths.map((p) => playerNumberOf(p, prefix)).filter((n) => n)),
];

// The detail file beside a progress file, as the desktop names it.
export const detailPathOf = (progressPath) => `${progressPath}.games`;
