// What a class folder holds, read from the server's disk for the checks: the entries of a names
// file, and how many games a Trekkan player's two files hold.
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
