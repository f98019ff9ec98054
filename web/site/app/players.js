// A game's player folder in the browser's storage: its names file and the players' progress
// files. Every rule of what the files hold (entries, numbers, records, the report) is the
// desktop program's, run by the engine; this module reads and writes the files, each change
// under the folders' lock with the file read again first.

import { connectedFolder } from './classfolder/address.js';
import { changed } from './classfolder/link.js';
import { queue } from './classfolder/outbox.js';
import { engine } from './engine.js';
import { detailPathOf, playerNumbersOf } from './games.js';
import { listFiles, readFile, whileLocked, writeFiles } from './store.js';

const EDITS = ['First', 'Add', 'Rename', 'Remove'];

// The outbox's record of the change `describe()` gives, stored in the same step as the files,
// when the device is connected to a class folder (else nothing is described).
function queued(describe) {
  const folder = connectedFolder();
  if (!folder) return null;
  const change = { ...describe(), folder };
  return (stores) => queue(stores, change);
}

export class PlayerFolder {
  constructor(game, name) {
    this.game = game; // its configuration (games.js)
    this.name = name; // "trekkan" or "dabbit"
  }

  // The progress file of the player with `number`.
  progressPath(number) {
    return this.game.pupilPrefix + number;
  }

  // The numbers of the players that have a progress file, for new numbers.
  async numbersWithFiles() {
    return playerNumbersOf(await listFiles(), this.game.pupilPrefix);
  }

  // The roster: {status, entries, names, numbers}. A first start writes the "?" player.
  async read() {
    let roster = engine.namesRead(await readFile(this.game.namesFile));
    const { Missing, Read } = engine.NamesStatus;
    if (roster.status === Missing || (roster.status === Read && roster.entries.length === 0)) {
      await this.change(engine.NamesEdit.First);
      roster = engine.namesRead(await readFile(this.game.namesFile));
    }
    return roster;
  }

  // Applies an edit (engine.NamesEdit) to the names file as it is now. Resolves to the engine's
  // answer: {outcome, entry, number}.
  change(edit, a = '', b = '') {
    return whileLocked(async () => {
      const names = await readFile(this.game.namesFile);
      const numbers = await this.numbersWithFiles();
      const result = engine.namesChange(names, edit, a, b, numbers);
      if (result.outcome !== engine.ChangeOutcome.Saved) return result;
      const removes = [];
      // The history goes with the name, in the same step: never one without the other.
      if (edit === engine.NamesEdit.Remove && result.number) {
        const progress = this.progressPath(result.number);
        removes.push(progress, detailPathOf(progress));
      }
      await writeFiles(
        [[this.game.namesFile, result.bytes]],
        removes,
        queued(() => {
          // The player the change is about: the one renamed or removed as it was, or the one
          // added, with the number this device gave it.
          const before = engine.namesRead(names);
          const at = before.entries.indexOf(a);
          const ofAPlayer = edit === engine.NamesEdit.Rename || edit === engine.NamesEdit.Remove;
          return {
            type: 'roster',
            game: this.name,
            edit: EDITS.find((e) => engine.NamesEdit[e] === edit),
            name: ofAPlayer ? before.names[at] : '',
            number: ofAPlayer ? before.numbers[at] : result.number,
            a,
            b,
          };
        }),
      );
      changed();
      return result;
    });
  }

  // Adds a finished game to its player's progress file and its detail line to the detail file
  // beside it, both in one step. Resolves to the engine's SaveOutcome.
  saveGame(finished) {
    const path = this.progressPath(finished.number);
    const details = detailPathOf(path);
    return whileLocked(async () => {
      const result = engine.progressAppend(
        await readFile(path),
        this.game.reclen,
        finished.record,
        await readFile(details),
        finished.detail,
        0,
      );
      if (result.outcome === engine.SaveOutcome.Saved) {
        const names = connectedFolder() ? await readFile(this.game.namesFile) : null;
        await writeFiles(
          [
            [path, result.progress],
            [details, result.details],
          ].filter(([, bytes]) => bytes),
          [],
          queued(() => {
            const roster = engine.namesRead(names);
            return {
              type: 'game',
              game: this.name,
              name: roster.names[roster.numbers.indexOf(finished.number)] ?? '',
              number: finished.number,
              record: finished.record,
              detail: finished.detail,
            };
          }),
        );
        changed();
      }
      return result.outcome;
    });
  }

  // The progress report of a roster entry and its player's number in the open game:
  // {report, text, name}.
  async report(session, entry, number) {
    const bytes = number ? await readFile(this.progressPath(number)) : null;
    return session.report(entry, bytes);
  }
}
