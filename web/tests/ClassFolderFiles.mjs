// What a class folder holds, read from the server's disk for the checks: the entries of a names
// file, how many games a Trekkan player's two files hold, and the check that a class is whole.
import { readFile } from 'node:fs/promises';
import path from 'node:path';

const TREKKAN_RECLEN = 46;

// The entries of a names file: [{name, number}].
export async function roster(classDir, file = 'trk/pupils/trknames.txt') {
  let text;
  try {
    text = await readFile(path.join(classDir, file), 'latin1');
  } catch {
    return [];
  }
  return text
    .split('\r\n')
    .slice(1)
    .filter((line) => line)
    .map((line) => {
      const m = line.match(/^(.*?) {72}(\d+)$/);
      return m ? { name: m[1].trim(), number: m[2] } : { name: line, number: null };
    });
}

// How many games a player's progress file and detail file hold: [records, detail lines].
export async function gamesOf(classDir, number) {
  const read = (name) => readFile(path.join(classDir, 'trk/pupils', name)).catch(() => null);
  const progress = await read(`trk${number}`);
  const details = await read(`trk${number}.games`);
  return [
    progress ? progress.length / TREKKAN_RECLEN - 1 : 0,
    details
      ? details
          .toString('latin1')
          .split('\r\n')
          .filter((l) => l).length
      : 0,
  ];
}

// Checks with `check` (CheckTally.mjs) that every player's name is in the Trekkan list once, with
// a number of its own, and each of `want` ({name: games}) with that many games, each once in both
// files.
export async function checkClass(check, where, classDir, want) {
  const entries = await roster(classDir);
  const numbers = entries.map((e) => e.number);
  check(
    new Set(numbers).size === numbers.length && numbers.every((n) => n),
    `${where}: every player in the class folder has a number of its own`,
    JSON.stringify(entries),
  );
  for (const [name, games] of Object.entries(want)) {
    const found = entries.filter((e) => e.name === name);
    const held = found.length === 1 ? await gamesOf(classDir, found[0].number) : null;
    check(
      found.length === 1 && held[0] === games && held[1] === games,
      `${where}: ${name} is in the class once, with ${games} game${games === 1 ? '' : 's'} ` +
        'in the progress file and as many detail lines',
      JSON.stringify({ found, held }),
    );
  }
}
