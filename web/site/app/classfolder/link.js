// This device's link to the class folder: connecting and disconnecting, and keeping the two in
// step. After each change, when the page gets the focus again, when the browser comes back
// online and every minute, the outbox is sent and then the class folder's files are taken; when
// the server cannot be reached, play goes on and the link tries again, waiting longer each time.
// Listeners hear the link's state after every step.

import { classFolderUrl, connectedFolder, rememberFolder } from './address.js';
import * as dav from './dav.js';
import { giveClass, hasClass, hasOwnPlayers, takeClass } from './mirror.js';
import * as outbox from './outbox.js';
import { classFolders, folderUrl } from './paths.js';
import { sendWaiting } from './sender.js';

const EVERY_MS = 60000;
// After a change the outbox goes at once; the class folder's files come in at most this often
// then (a whole class playing would keep every device reading the others' games).
const TAKE_AFTER_CHANGE_MS = 20000;
const SOON_MS = 300;
const RETRY_MS = [2000, 5000, 10000, 30000, 60000, 120000];
const SENDER_LOCK = 'lexova-class-sender';

const state = {
  url: connectedFolder(), // null: not connected
  mode: null, // how the server keeps writes apart: 'etags' or 'locks', once checked
  problem: null, // the ServerError of the last try, or null
  inStepAt: null, // when the device last was in step with the class folder
  counts: { games: 0, changes: 0, held: 0 },
  held: [], // the changes that cannot go to the class folder, each with why
};
const listeners = new Set();
let mayTake = () => true;
let running = null;
let again = false;
let retry = null;
let retries = 0;
let takenAt = 0;
let takeNow = false; // the next round takes the class folder's files whenever it last did
let madeHere = false; // a change was made on the device since the round began sending

export const linkState = () => state;
export const isConnected = () => Boolean(state.url);
export function onLinkState(listener) {
  listeners.add(listener);
}
// `test()` says whether the files may be replaced now (not while a game is played).
export function takeOnlyWhen(test) {
  mayTake = test;
}

async function tell() {
  // A browser that keeps nothing has no outbox either: nothing waits.
  const changes = await outbox.all().catch(() => ({ waiting: [], held: [] }));
  state.counts = outbox.countsOf(changes);
  state.held = changes.held;
  for (const listener of listeners) listener(state);
}

// How the server at `url` keeps writes apart, with its player folders made when missing.
async function prepare(url) {
  const mode = await dav.writeCheck(url);
  for (const folder of classFolders()) {
    const at = folderUrl(url, folder);
    if ((await dav.listFolder(at)) !== null) continue;
    try {
      await dav.makeFolder(at);
    } catch (error) {
      // Another device may have made it a moment ago (Apache then refuses with 403).
      if ((await dav.listFolder(at)) === null) throw error;
    }
  }
  return mode;
}

function later(ms) {
  clearTimeout(retry);
  retry = setTimeout(() => {
    retry = null;
    syncNow();
  }, ms);
}

// One round: the outbox out, then the class folder's files in.
async function round() {
  const server = state;
  if (!server.mode) server.mode = await prepare(server.url);
  madeHere = false;
  await sendWaiting(server);
  const due = takeNow || Date.now() - takenAt >= TAKE_AFTER_CHANGE_MS;
  if (due && mayTake() && (await takeClass(server, () => madeHere))) {
    takeNow = false;
    takenAt = Date.now();
    state.inStepAt = new Date();
  }
}

async function roundInOneTab() {
  if (!navigator.locks) return round();
  // One tab of the device talks to the server at a time; the others hear of its changes.
  return navigator.locks.request(SENDER_LOCK, { ifAvailable: true }, (lock) => lock && round());
}

// Sends and takes now (a round that is running is followed by another).
export function syncNow() {
  if (!state.url) return Promise.resolve();
  takeNow = true;
  return sendSoon();
}

function sendSoon() {
  if (running) {
    again = true;
    return running;
  }
  running = (async () => {
    do {
      again = false;
      try {
        await roundInOneTab();
        state.problem = null;
        retries = 0;
      } catch (error) {
        state.problem =
          error instanceof dav.ServerError ? error : new dav.ServerError('server', String(error));
        later(RETRY_MS[Math.min(retries, RETRY_MS.length - 1)]);
        retries += 1;
      }
      await tell();
    } while (again && !state.problem);
    running = null;
  })();
  return running;
}

// A change was made on this device.
export function changed() {
  if (!state.url) return;
  tell(); // the menu says at once that it waits
  madeHere = true; // a round taking files stops, and sends this first
  if (running) again = true;
  clearTimeout(retry);
  retry = setTimeout(() => {
    retry = null;
    sendSoon();
  }, SOON_MS);
}

// Connects the device to the class folder at the address typed. `confirm(question)` decides
// what happens to this browser's own players. Resolves to a message for the teacher; throws an
// Error that says why it could not connect.
export async function connect(typed, confirm) {
  const url = classFolderUrl(typed);
  // Changes made while connected to another folder never go to this one.
  const elsewhere = (await outbox.all()).waiting.find((change) => change.folder !== url);
  if (elsewhere)
    throw new Error(
      `changes made on this device still wait for the class folder ${elsewhere.folder}: ` +
        'connect to that folder first',
    );
  const mode = await prepare(url);
  const server = { url, mode };
  const own = await hasOwnPlayers();
  if (!(await hasClass(server))) {
    if (
      own &&
      !(await confirm('The class folder is empty. Put the players in this browser in it?'))
    )
      return 'Nothing was connected.';
    if (own && !(await giveClass(server)))
      throw new Error('another device started the class in that folder meanwhile: connect again');
  } else if (
    own &&
    !(await confirm(
      'Put the class in the class folder in place of the players in this browser? Save a ' +
        'class file first if you want to keep them.',
    ))
  )
    return 'Nothing was connected.';
  rememberFolder(url);
  Object.assign(state, { url, mode, problem: null });
  await syncNow();
  return state.problem
    ? `Connected, but ${state.problem.message}.`
    : 'This device now keeps its players and games in the class folder.';
}

export async function disconnect() {
  rememberFolder(null);
  Object.assign(state, { url: null, mode: null, problem: null, inStepAt: null });
  clearTimeout(retry);
  await tell();
}

// Starts keeping the device in step: now, on focus, when the browser is online again, and every
// minute.
export function startLink() {
  const soon = () => state.url && syncNow();
  window.addEventListener('focus', soon);
  window.addEventListener('online', () => {
    retries = 0;
    soon();
  });
  document.addEventListener('visibilitychange', () => document.hidden || soon());
  setInterval(soon, EVERY_MS);
  tell();
  soon();
}
