// Sends the outbox's changes to the class folder, in order, each with the rules the desktop
// program keeps on a shared disk: read the file as it is now, apply the change to that, and write
// it back only if nobody changed it meanwhile; when somebody did, read it again and apply again.
// Where the server has WebDAV locks, the files a change writes are locked while it is made, since
// a server may check If-Match apart from the write itself. A change whose reply was lost is
// recognised when it is sent again (the roster already holds the entry it made; the progress file
// holds the game's record where it was written), so it reaches the folder once.

import { engine } from '../engine.js';
import { detailPathOf, gameConfig, playerNumberOf } from '../games.js';
import * as dav from './dav.js';
import * as outbox from './outbox.js';
import { fileUrl, folderOf, folderUrl } from './paths.js';

const TRIES = 30; // reads and writes of one change while other devices keep changing its file
const WEAK_WAIT_MS = 1100;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A file as it is now. On a server with ETags the file is read again while its ETag is weak
// (it changed within the last second): a weak ETag never matches.
async function readNow(server, url) {
  for (let i = 0; ; i += 1) {
    const file = await dav.readFile(url);
    if (server.mode === 'locks' || file.bytes === null || dav.isStrong(file.etag)) return file;
    if (!file.etag)
      throw new dav.ServerError(
        'refused',
        'the server gave a file without an ETag, so Lexova cannot tell whether it changes',
      );
    if (i === 5) throw new dav.ServerError('busy', 'a file on the server keeps changing');
    await pause(WEAK_WAIT_MS);
  }
}

// Runs `work(tokens)` with the files locked on a server with locks (tokens by address).
async function withLocks(server, urls, work) {
  if (server.mode !== 'locks') return work({});
  const tokens = {};
  try {
    for (const url of urls) {
      for (let i = 0; !(tokens[url] = await dav.lockFile(url)); i += 1) {
        if (i === TRIES) throw new dav.ServerError('busy', 'another device keeps a file locked');
        await pause(200 + Math.random() * 300);
      }
    }
    return await work(tokens);
  } finally {
    for (const [url, token] of Object.entries(tokens)) await dav.unlockFile(url, token);
  }
}

const written = (server, url, bytes, file, tokens) =>
  dav.writeFile(url, bytes, { etag: file.etag, token: tokens[url] ?? null });

const tooOften = () =>
  new dav.ServerError('busy', 'other devices changed the same file every time Lexova tried');

function damaged(game, what) {
  return new dav.ServerError(
    'damaged',
    `${gameConfig(game).title}'s ${what} on the server is damaged; the changes wait here`,
  );
}

// The numbers of the players with a progress file in the class folder, for new numbers.
async function numbersWithFiles(server, game) {
  const config = gameConfig(game);
  const folder = folderOf(config.namesFile);
  const listing = await dav.listFolder(folderUrl(server.url, folder));
  return [...(listing ?? new Map()).keys()]
    .map((name) => playerNumberOf(folder + name, config.pupilPrefix))
    .filter((n) => n);
}

// The roster entry of the player (name, number), or null.
function entryOf(roster, name, number) {
  const i = roster.numbers.findIndex((n, at) => n === number && roster.names[at] === name);
  return i < 0 ? null : roster.entries[i];
}

function readRoster(game, file) {
  const roster = engine.namesRead(file.bytes);
  if (roster.status === engine.NamesStatus.Unreadable) throw damaged(game, 'player list');
  return roster;
}

// A roster change: {game, edit ('First', 'Add', 'Rename' or 'Remove'), name and number of the
// player it changes (for Add and First, the number this device gave), a (the name as typed, for
// Add), b (the new name, for Rename)}.
async function sendRosterChange(server, key, change) {
  const url = fileUrl(server.url, gameConfig(change.game).namesFile);
  const number = await outbox.finalNumber(change.game, change.number);
  const names = change.edit === 'Rename' || change.edit === 'Remove';
  await withLocks(server, [url], async (tokens) => {
    for (let i = 0; i < TRIES; i += 1) {
      const file = await readNow(server, url);
      const roster = readRoster(change.game, file);
      const entry = names ? entryOf(roster, change.name, number) : '';
      // Renamed or removed already: by an earlier send whose reply was lost, or elsewhere.
      if (entry === null)
        return names && change.edit === 'Remove' && change.sent
          ? removeFiles(server, key, change, number, roster)
          : outbox.sent(key);
      // Added already, by an earlier send whose reply was lost.
      if (!names && change.sent && roster.entries.includes(change.sent))
        return numbered(key, change, roster);
      const result = engine.namesChange(
        file.bytes,
        engine.NamesEdit[change.edit],
        names ? entry : change.a,
        change.b,
        await numbersWithFiles(server, change.game),
      );
      if (result.outcome === engine.ChangeOutcome.Unreadable)
        throw damaged(change.game, 'player list');
      if (result.outcome !== engine.ChangeOutcome.Saved) return outbox.sent(key);
      change.sent = result.entry;
      await outbox.update(key, change);
      if (!(await written(server, url, result.bytes, file, tokens))) continue;
      const now = engine.namesRead(result.bytes);
      if (change.edit === 'Remove') {
        // The history goes with the name, as on disk: the number the roster gives back.
        if (result.number) await removeFiles(server, null, change, result.number, null);
        return outbox.sent(key);
      }
      return names ? outbox.sent(key) : numbered(key, change, now);
    }
    throw tooOften();
  });
}

// The added player's number is the class folder's from now on.
function numbered(key, change, roster) {
  const final = roster.numbers[roster.entries.indexOf(change.sent)];
  return outbox.sent(key, [change.game, change.number, final]);
}

// Removes a removed player's files from the class folder: never those of a player who has the
// number now (`roster`, when the removal was found made already).
async function removeFiles(server, key, change, number, roster) {
  if (!roster || !roster.numbers.includes(number)) {
    const progress = gameConfig(change.game).pupilPrefix + number;
    await dav.removeFile(fileUrl(server.url, progress));
    await dav.removeFile(fileUrl(server.url, detailPathOf(progress)));
  }
  if (key !== null) await outbox.sent(key);
}

// A finished game: {game, name and number of its player, record and detail (the bytes the
// progress file and the detail file get)}.
async function sendGame(server, key, change) {
  const config = gameConfig(change.game);
  const number = await outbox.finalNumber(change.game, change.number);
  const names = await dav.readFile(fileUrl(server.url, config.namesFile));
  // A class folder without the list its games were played from is not the class any more (a
  // share that is not mounted, a folder moved away): the game waits.
  if (names.bytes === null) throw dav.folderMissing();
  const roster = readRoster(change.game, names);
  if (!entryOf(roster, change.name, number)) {
    const i = roster.numbers.indexOf(number);
    return outbox.hold(
      key,
      change,
      i < 0
        ? `${change.name} is no longer on the ${config.title} list in the class folder`
        : `the ${config.title} list in the class folder gives ${change.name}'s number to ` +
            `${roster.names[i]} now`,
    );
  }
  const progressUrl = fileUrl(server.url, config.pupilPrefix + number);
  const detailsUrl = fileUrl(server.url, detailPathOf(config.pupilPrefix + number));
  await withLocks(server, [progressUrl, detailsUrl], async (tokens) => {
    for (let i = 0; i < TRIES; i += 1) {
      const progress = await readNow(server, progressUrl);
      const details = await readNow(server, detailsUrl);
      const result = engine.progressAppend(
        progress.bytes,
        config.reclen,
        change.record,
        details.bytes,
        change.detail,
        change.place ?? 0,
      );
      if (result.outcome === engine.SaveOutcome.Full)
        return outbox.hold(key, change, `${change.name}'s progress file is full`);
      if (result.outcome !== engine.SaveOutcome.Saved)
        throw damaged(change.game, `progress file of ${change.name}`);
      if (result.progress) {
        // Where the record goes: a send whose reply is lost finds it there.
        change.place = result.place;
        await outbox.update(key, change);
        if (!(await written(server, progressUrl, result.progress, progress, tokens))) continue;
      }
      if (result.details && !(await written(server, detailsUrl, result.details, details, tokens)))
        continue;
      return outbox.sent(key);
    }
    throw tooOften();
  });
}

// Sends every waiting change, oldest first; throws a ServerError at the first that cannot go
// now (it stays first in the outbox).
export async function sendWaiting(server) {
  for (let next = await outbox.first(); next; next = await outbox.first()) {
    if (next.change.type === 'game') await sendGame(server, next.key, next.change);
    else await sendRosterChange(server, next.key, next.change);
  }
}
