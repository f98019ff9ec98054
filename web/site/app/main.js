// Lexova in the browser: the menu, the game windows and the teachers' class file, over the
// engine compiled from the desktop program's sources. The page address may carry a fixed seed
// and clock for tests (?seed=20240611&clock=46000.5), which make a game repeat exactly, and
// ?manual, which leaves the ticks to the test.

import { CLASS_FILE_LIMITS, zipFiles, unzipFiles } from './classfile.js';
import {
  isConnected,
  startLink,
  syncNow,
  takeOnlyWhen,
  changed as classChanged,
} from './classfolder/link.js';
import { startClassPanel } from './classfolder/panel.js';
import { showClassView } from './classview.js';
import { alertBox, confirmBox } from './dialogs.js';
import { engine, loadEngine } from './engine.js';
import { fitBoard } from './fit.js';
import { gameConfig, playerFolders, playerNumberOf } from './games.js';
import { GameWindow } from './gamewindow.js';
import { loadPictures } from './pictures.js';
import {
  keepPersistently,
  listFiles,
  storageWorks,
  onChangedElsewhere,
  readFile,
  whileLocked,
  writeFiles,
} from './store.js';

const query = new URLSearchParams(location.search);
const seed = Number(query.get('seed')) >>> 0;
const clock = Number(query.get('clock')) || 0;
const manualTicks = query.has('manual');

const menu = document.getElementById('menu');
const gameScreen = document.getElementById('game');
let window_ = null; // the open game window

function fit() {
  if (!menu.hidden) fitBoard(document.getElementById('menu-board'), 792, 546);
  if (!gameScreen.hidden)
    fitBoard(
      document.getElementById('game-board'),
      engine.stageWidth,
      engine.stageHeight,
      document.getElementById('game-caption').offsetHeight,
    );
}

// The stage's size is the engine's: the canvas, and the board its panels stand on.
function sizeTheStage() {
  const canvas = document.getElementById('stage');
  canvas.width = engine.stageWidth;
  canvas.height = engine.stageHeight;
  document.documentElement.style.setProperty('--stage-width', `${engine.stageWidth}px`);
  document.documentElement.style.setProperty('--stage-height', `${engine.stageHeight}px`);
}

// ---- A new version of the site ----

let updateWaiting = null; // the offline worker of a new version, installed and waiting
let reloading = false;

// Takes a new version that waits, when no game is open: the page opens again on it.
function takeUpdate() {
  if (updateWaiting && !window_) updateWaiting.postMessage('take-update');
}

async function watchForUpdates() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  // The worker's own script is always asked of the server, never of the HTTP cache.
  const registration = await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
  const waiting = () => {
    // The first worker of a browser is no update.
    if (registration.waiting && navigator.serviceWorker.controller) {
      updateWaiting = registration.waiting;
      takeUpdate();
    }
  };
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    if (worker) worker.addEventListener('statechange', waiting);
  });
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (reloading || !updateWaiting) return;
    reloading = true;
    location.reload();
  });
  waiting();
  // Back at the menu, the page asks whether a new version is there.
  menu.addEventListener('lexova-menu', () => registration.update().catch(() => {}));
}

function showMenu() {
  window_ = null;
  takeUpdate();
  menu.dispatchEvent(new Event('lexova-menu'));
  classChanged(); // the class folder's files may come in now
  gameScreen.hidden = true;
  menu.hidden = false;
  document.title = 'Quillon Software - "Vellumy" Lexova';
  fit();
  document.getElementById('open-trekkan').focus();
}

let opening = false;

// The menu waits, saying so, until the game's pictures are there; then the game opens.
async function picturesOf(name) {
  const buttons = document.querySelectorAll('.game-button, #teachers');
  const loading = document.getElementById('loading');
  buttons.forEach((b) => (b.disabled = true));
  loading.textContent = `Loading ${gameConfig(name).title}…`;
  loading.hidden = false;
  try {
    await loadPictures(name);
    return true;
  } catch (error) {
    await alertBox(
      `${gameConfig(name).title}'s pictures could not be loaded: ${error.message || error}.`,
    );
    return false;
  } finally {
    buttons.forEach((b) => (b.disabled = false));
    loading.hidden = true;
  }
}

async function openGame(name) {
  if (window_ || opening) return;
  opening = true;
  window.lexovaWindow = null; // the checks wait for the new window, never the last one

  const ready = await picturesOf(name);
  opening = false;
  if (!ready) return;
  menu.hidden = true;
  gameScreen.hidden = false;
  fit();
  window_ = new GameWindow(name, gameConfig(name), {
    seed,
    manualTicks,
    onClose: showMenu,
    kept: await storageWorks(),
  });
  window.lexovaWindow = window_; // for the browser checks: its tick count and times
  try {
    await window_.open();
  } catch (error) {
    await alertBox(`${gameConfig(name).title} could not start: ${error.message || error}`);
    showMenu();
  }
}

// ---- The teachers' class file ----

// Where a file of the class file belongs in the browser's player folders, or null: only the
// player folders' own files at their own places (pupils/3, trk/pupils/trknames.txt) are taken.
function folderPath(zipPath) {
  const m = zipPath.match(/^((?:trk\/)?pupils\/[^/]+)$/);
  if (!m) return null;
  const path = `/${m[1]}`;
  for (const f of playerFolders()) {
    if (path === f.names) return path;
    if (playerNumberOf(path, f.prefix)) return path;
  }
  return null;
}

async function classFiles() {
  const paths = (await listFiles()).filter((p) => folderPath(p.slice(1)) === p).sort();
  return Promise.all(paths.map(async (p) => [p.slice(1), await readFile(p)]));
}

async function describeClass() {
  const lines = [];
  for (const f of playerFolders()) {
    const bytes = await readFile(f.names);
    const roster = engine.namesRead(bytes);
    lines.push(
      `${gameConfig(f.game).title}: ${roster.entries.length} player` +
        `${roster.entries.length === 1 ? '' : 's'}`,
    );
  }
  document.getElementById('class-summary').textContent = lines.join(' · ');
}

// Hands a file to the browser to save under `name`.
function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

const today = () => new Date().toISOString().slice(0, 10);

async function saveClass() {
  download(zipFiles(await classFiles()), `lexova-class-${today()}.zip`);
}

// Every game of both games' players as CSV, as the desktop program's "Export CSV" writes it.
async function saveCsv() {
  const files = await classFiles();
  const csv = engine.classCsv(files.map(([p, bytes]) => ({ path: `/${p}`, bytes })));
  download(new Blob([csv], { type: 'text/csv' }), `lexova-class-${today()}.csv`);
}

async function openClass(file) {
  if (isConnected()) {
    await alertBox(
      'This device keeps its class in the class folder. Disconnect it from the class folder ' +
        'first to open a class file here.',
    );
    return;
  }
  let files;
  try {
    if (file.size > CLASS_FILE_LIMITS.totalBytes)
      throw new Error(`it is ${Math.round(file.size / 1048576)} MB, larger than any class file`);
    files = (await unzipFiles(await file.arrayBuffer()))
      .map(([p, bytes]) => [folderPath(p), bytes])
      .filter(([p]) => p);
    if (!files.some(([p]) => playerFolders().some((f) => f.names === p)))
      throw new Error('it holds no player list of either game');
    for (const [p, bytes] of files) {
      if (
        playerFolders().some((f) => f.names === p) &&
        engine.namesRead(bytes).status !== engine.NamesStatus.Read
      )
        throw new Error(`its player list ${p.slice(1)} is not a list of names`);
    }
  } catch (error) {
    await alertBox(
      `${file.name} cannot be opened: ${error.message || error}. The players in ` +
        'this browser are kept as they are.',
    );
    return;
  }
  if (
    !(await confirmBox(
      `Put the class in ${file.name} in place of the players in this browser? ` +
        'Save a class file first if you want to keep them.',
    ))
  )
    return;
  await whileLocked(async () => {
    const old = (await listFiles()).filter((p) => folderPath(p.slice(1)) === p);
    await writeFiles(
      files,
      old.filter((p) => !files.some(([q]) => q === p)),
    );
  });
  await describeClass();
  await alertBox(
    `The class in ${file.name} is in place: ${document.getElementById('class-summary').textContent}.`,
  );
}

// The reader's language's day names (Monday first), month names and time separator, for the
// reports, as the desktop program takes them from the system's locale (engine.DateNames).
function dateNames(language) {
  const utc = (y, m, d, h = 0, min = 0) => new Date(Date.UTC(y, m, d, h, min));
  const days = new Intl.DateTimeFormat(language, { weekday: 'long', timeZone: 'UTC' });
  const months = new Intl.DateTimeFormat(language, { month: 'long', timeZone: 'UTC' });
  const time = new Intl.DateTimeFormat(language, {
    hour: 'numeric',
    minute: '2-digit',
    timeZone: 'UTC',
  });
  const parts = time.formatToParts(utc(2024, 0, 1, 13, 5));
  const hour = parts.findIndex((p) => p.type === 'hour');
  const separator =
    parts[hour + 1] && parts[hour + 1].type === 'literal' ? parts[hour + 1].value : ':';
  return {
    days: Array.from({ length: 7 }, (_, i) => days.format(utc(2024, 0, 1 + i))), // 1 January 2024 was a Monday
    months: Array.from({ length: 12 }, (_, m) => months.format(utc(2024, m, 1))),
    timeSeparator: separator,
  };
}

// ---- Start ----

async function start() {
  document
    .querySelectorAll('.game-button')
    .forEach((b) => b.addEventListener('click', () => openGame(b.dataset.game)));
  document.getElementById('back').addEventListener('click', () => window_ && window_.close());
  const teachers = document.getElementById('teachers-window');
  document.getElementById('teachers').addEventListener('click', async () => {
    // Connected, the window shows the class folder as it is now (or says why it cannot).
    if (isConnected()) await syncNow();
    teachers.querySelector('h2').textContent = isConnected()
      ? 'The class in the class folder'
      : 'The class in this browser';
    document.getElementById('class-intro').hidden = isConnected();
    document.getElementById('class-intro-folder').hidden = !isConnected();
    await describeClass();
    showClassView(await classFiles());
    teachers.showModal();
  });
  document.getElementById('class-save').addEventListener('click', saveClass);
  document.getElementById('class-csv').addEventListener('click', saveCsv);
  const picker = document.getElementById('class-file');
  document.getElementById('class-open').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    const file = picker.files[0];
    picker.value = '';
    if (file) {
      teachers.close();
      await openClass(file);
    }
  });
  window.addEventListener('resize', fit);
  document.addEventListener('keydown', (e) => {
    if (window_ && !gameScreen.hidden && window_.key(e)) e.preventDefault();
  });
  onChangedElsewhere(() => window_ && window_.rosterChangedElsewhere());
  fit();
  await loadEngine();
  sizeTheStage();
  if (clock) engine.fixClock(clock);
  engine.setDateNames(dateNames(navigator.language));
  keepPersistently();
  takeOnlyWhen(() => !window_);
  startClassPanel();
  startLink();
  document.getElementById('not-kept').hidden = await storageWorks();
  // Only now can a game be opened.
  for (const button of document.querySelectorAll('.game-button, #teachers'))
    button.disabled = false;
  document.getElementById('loading').hidden = true;
  document.body.dataset.ready = 'true';
  watchForUpdates().catch(() => {});
}

start().catch((error) => alertBox(`Lexova could not start: ${error.message || error}`));
