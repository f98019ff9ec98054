// Sends the outbox's changes to the class folder, in order, each with the rules the desktop
// program keeps on a shared disk: read the file as it is now, apply the change to that, and write
// it back only if nobody changed it meanwhile; when somebody did, read it again and apply again.
// Where the server has WebDAV locks, the files a change writes are locked while it is made, since
// a server may check If-Match apart from the write itself. A change whose reply was lost is
// recognised when it is sent again (the roster already holds the entry it made; the progress file
// holds the game's record where it was written), so it reaches the folder once.

import { engine } from '../engine.js';
import { detailPathOf, gameConfig, playerNumbersOf } from '../games.js';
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

const written = (url, bytes, file, tokens) =>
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
  const paths = [...(listing ?? new Map()).keys()].map((name) => folder + name);
  return playerNumbersOf(paths, config.pupilPrefix);
}

// A roster change: {game, edit ('First', 'Add', 'Rename' or 'Remove'), name and number of the
// player it changes (for Add and First, the number this device gave), a (the name as typed, for
// Add), b (the new name, for Rename), sent (the entry a send wrote, once one was tried)}.
async function sendRosterChange(server, key, change) {
  const url = fileUrl(server.url, gameConfig(change.game).namesFile);
  const number = await outbox.finalNumber(change.game, change.number);
  const ofAPlayer = change.edit === 'Rename' || change.edit === 'Remove';
  const { RosterStep } = engine;
  await withLocks(server, [url], async (tokens) => {
    for (let i = 0; i < TRIES; i += 1) {
      const file = await readNow(server, url);
      const out = engine.rosterChangeOnServer(
        file.bytes,
        {
          edit: engine.RosterEdit[change.edit],
          name: ofAPlayer ? change.name : '',
          number: ofAPlayer ? number : '',
          typed: change.edit === 'Add' ? change.a : (change.b ?? ''),
          sent: change.sent ?? '',
        },
        change.edit === 'Rename' ? [] : await numbersWithFiles(server, change.game),
      );
      if (out.step === RosterStep.Damaged) throw damaged(change.game, 'player list');
      if (out.step === RosterStep.Write) {
        // Remembered first: a send whose reply is lost finds it made.
        change.sent = out.entry;
        await outbox.update(key, change);
        if (!(await written(url, out.bytes, file, tokens))) continue;
      }
      if (out.step === RosterStep.Dropped) return outbox.sent(key);
      // The history goes with the name, as on disk.
      if (out.removedNumber) await removeFiles(server, change.game, out.removedNumber);
      // An added player's number is the class folder's from now on.
      return outbox.sent(key, out.number ? [change.game, change.number, out.number] : null);
    }
    throw tooOften();
  });
}

async function removeFiles(server, game, number) {
  const progress = gameConfig(game).pupilPrefix + number;
  await dav.removeFile(fileUrl(server.url, progress));
  await dav.removeFile(fileUrl(server.url, detailPathOf(progress)));
}

// A finished game: {game, name and number of its player, record and detail (the bytes the
// progress file and the detail file get)}.
async function sendGame(server, key, change) {
  const config = gameConfig(change.game);
  const number = await outbox.finalNumber(change.game, change.number);
  const names = await dav.readFile(fileUrl(server.url, config.namesFile));
  const { Destination } = engine;
  const to = engine.gameDestination(names.bytes, change.name, number);
  // A class folder without the list its games were played from is not the class any more (a
  // share that is not mounted, a folder moved away): the game waits.
  if (to.kind === Destination.NoList) throw dav.folderMissing();
  if (to.kind === Destination.Damaged) throw damaged(change.game, 'player list');
  if (to.kind === Destination.Gone)
    return outbox.hold(
      key,
      change,
      `${change.name} is no longer on the ${config.title} list in the class folder`,
    );
  if (to.kind === Destination.Other)
    return outbox.hold(
      key,
      change,
      `the ${config.title} list in the class folder gives ${change.name}'s number to ` +
        `${to.otherName} now`,
    );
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
        if (!(await written(progressUrl, result.progress, progress, tokens))) continue;
      }
      if (result.details && !(await written(detailsUrl, result.details, details, tokens))) continue;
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
