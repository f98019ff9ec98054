// node tests/browser-play.mjs SITE FIXTURES [SHOTS]: Lexova in Debian's headless Chromium, used as
// a class would use it. Adds players, plays each game's seeded won game with the mouse (and
// Trekkan's once more with the keys) in the page itself, and checks the progress files it stored
// and the report it shows against the desktop's for the same game (the fixtures the desktop's
// tests check too). Then reloads the page and finds the players still there, saves the class's
// CSV (checked against the desktop's export) and the class file, empties the browser's storage
// and opens the class file again. Last, with the network cut off, the page opens again from its
// offline worker. The test fires the games' ticks itself (?manual), following the seeded traces
// tick for tick. Prints one line per check; exits 1 when one fails. With SHOTS, keeps screenshots
// of the menu and both games at 1366 x 768 and at a tablet's 1024 x 768 and 768 x 1024.
import { mkdtemp, readFile, readdir } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { PageDriver } from './PageDriver.mjs';
import { launchChromium, serveSite } from './SiteServer.mjs';

const [site, fixtures, shots] = process.argv.slice(2);
const { server, origin } = await serveSite(site);
const browser = await launchChromium();
const CLOCK = 46000.5;
const SEEDS = { trekkan: 20240611, dabbit: 7 };
let failed = 0;
let passed = 0;

function check(ok, what, detail = '') {
  if (ok) {
    passed += 1;
    console.log(`ok: ${what}`);
  } else {
    failed += 1;
    console.log(`FAILED: ${what}${detail ? `: ${detail}` : ''}`);
  }
}

const page = await browser.newPage();
page.on('pageerror', (error) => check(false, 'the page runs without errors', error.message));
page.on('dialog', (dialog) => dialog.accept());
await page.setViewport({ width: 1366, height: 768 });
const {
  openGame,
  tickUntil,
  tick,
  pagePoint,
  addPlayer,
  players,
  storedFile,
  fixture,
  choices,
  followTrace,
  backToMenu,
} = new PageDriver(page, fixtures).steps();

async function openSite(seed) {
  await page.goto(`${origin}/?seed=${seed}&clock=${CLOCK}&manual`);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
}

async function playSeededGame(game, player, byKeys) {
  await tickUntil('s.playBar && s.options', 5000); // Trekkan's opening shows them at its end
  await addPlayer(player);
  if (game === 'trekkan') await page.click('#skill-3');
  if (byKeys) await page.keyboard.press('Space');
  else await page.click('#play-button');
  const end = await followTrace(game, byKeys);
  check(end.running === 0, `${game}: ${player}'s game ${byKeys ? 'by keys' : 'by clicks'} ends`);
  await page.evaluate(() => window.lexovaWindow.saving);
}

async function checkProgress(game, filePath, player) {
  const want = (await fixture(`${game}-seeded.progress`)).trim();
  const got = await storedFile(filePath);
  check(
    got === want,
    `${game}: ${player}'s progress file ${filePath} holds the desktop's bytes`,
    `${got} instead of ${want}`,
  );
  const wantDetail = Buffer.from(await fixture(`${game}-seeded.games`)).toString('hex');
  const gotDetail = await storedFile(`${filePath}.games`);
  check(
    gotDetail === wantDetail,
    `${game}: ${player}'s detail file holds the desktop's line for the game`,
    `${gotDetail} instead of ${wantDetail}`,
  );
}

async function checkReport(game) {
  await page.click('#report-button');
  await page.waitForSelector('#report-window[open]');
  const text = await page.$eval('#report-text', (pre) => pre.textContent);
  const want = await fixture(`${game}-seeded.report`);
  check(
    text === want,
    `${game}: the report shows the desktop's text`,
    JSON.stringify(text.slice(0, 200)),
  );
  await page.click('#report-window button[value="close"]');
}

async function shot(name) {
  if (!shots) return;
  // Every picture of the panels drawn first.
  await page.waitForFunction(() => Array.from(document.images).every((i) => i.complete));
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

try {
  // Trekkan: Ann by clicks, Ben by keys.
  await openSite(SEEDS.trekkan);
  await shot('menu-1366x768');
  await openGame('trekkan');
  await playSeededGame('trekkan', 'Ann', false);
  await checkProgress('trekkan', '/trk/pupils/trk2', 'Ann');
  await checkReport('trekkan');
  await shot('trekkan-1366x768');
  // Ben plays in a new window, where the seeded game begins afresh with its opening.
  await backToMenu();
  await openGame('trekkan');
  await playSeededGame('trekkan', 'Ben', true);
  await checkProgress('trekkan', '/trk/pupils/trk3', 'Ben');
  await backToMenu();

  // Dabbit: Ann by clicks, in Dabbit's own player list.
  await openSite(SEEDS.dabbit);
  await openGame('dabbit');
  await playSeededGame('dabbit', 'Ann', false);
  await checkProgress('dabbit', '/pupils/2', 'Ann');
  await checkReport('dabbit');
  await shot('dabbit-1366x768');
  await backToMenu();

  // A reload finds everybody.
  await openSite(SEEDS.trekkan);
  await openGame('trekkan');
  await tickUntil('s.playBar && s.options', 5000);
  const trekkanPlayers = await players();
  check(
    JSON.stringify(trekkanPlayers) === '["?","Ann","Ben"]',
    'after a reload Trekkan lists ?, Ann and Ben',
    JSON.stringify(trekkanPlayers),
  );
  await backToMenu();

  // The class file: saved, the storage emptied, opened again: every file as it was.
  const before = {};
  for (const p of [
    '/trk/pupils/trknames.txt',
    '/trk/pupils/trk2',
    '/trk/pupils/trk2.games',
    '/trk/pupils/trk3',
    '/trk/pupils/trk3.games',
    '/pupils/names.txt',
    '/pupils/2',
    '/pupils/2.games',
  ])
    before[p] = await storedFile(p);
  const downloads = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  // The browser saves a download when it is ready; the test looks for it, at most ten seconds.
  const downloaded = async (ending) => {
    for (let i = 0; i < 100; i += 1) {
      const found = (await readdir(downloads)).filter((f) => f.endsWith(ending));
      if (found.length) return found;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return [];
  };
  await page.click('#teachers');
  await page.click('#class-csv');
  const csv = await downloaded('.csv');
  check(
    csv.length === 1 &&
      (await readFile(path.join(downloads, csv[0]))).equals(
        await readFile(path.join(fixtures, 'class-seeded.csv')),
      ),
    "the class's CSV file holds the desktop's export, byte for byte",
    csv.join(', '),
  );
  // The teachers' view of the class: Ann's and Ben's seeded Trekkan game, won with every first
  // choice right ("that" made where "what" was drawn counts for th), and Dabbit's Ann. Each
  // child has one reason for attention (Ann's and Ben's games are old, "?" has played none), so the weakest
  // sound orders them, and "?", with no sound answered, comes last.
  const classView = await page.$$eval('#class-view section', (sections) =>
    sections.map((s) => ({
      table: [...s.querySelectorAll('.class-table tr')].map((tr) =>
        [...tr.children].map((td) => td.textContent),
      ),
      grid: [...s.querySelectorAll('.class-grid tr')].map((tr) =>
        [...tr.children].map((td) => td.textContent),
      ),
    })),
  );
  const [trekkanView, dabbitView] = classView;
  await shot('teachers-class');
  const annsLine = trekkanView?.table.find((cells) => cells[0] === 'Ann') ?? [];
  check(
    JSON.stringify([annsLine[2], annsLine[5], annsLine[6], annsLine[7], annsLine[8]]) ===
      JSON.stringify(['1', '100%', '1', '0', '0']),
    "the teachers' view shows Ann's Trekkan game: 1 game, 100% right first time, won",
    JSON.stringify(annsLine),
  );
  check(
    JSON.stringify(trekkanView?.grid) ===
      JSON.stringify([
        ['Child', 'th', 'ch', 'sh', 'wh'],
        ['Ann', '100% 2×', '100% 1×', '100% 1×', ''],
        ['Ben', '100% 2×', '100% 1×', '100% 1×', ''],
        ['?', '', '', '', ''],
      ]) && dabbitView?.grid.length === 3,
    "the teachers' view's children × sounds grid holds each child's first tries, neediest first",
    JSON.stringify(trekkanView?.grid),
  );
  // A names file that is not clean text keeps its readable players, as the desktop's reader
  // keeps them: the engine reads the shared fixture's class through the same reader.
  const unclean = path.join(fixtures, 'class-unclean');
  const uncleanFiles = [];
  for (const entry of await readdir(unclean, { recursive: true, withFileTypes: true }))
    if (entry.isFile()) {
      const full = path.join(entry.parentPath ?? entry.path, entry.name);
      uncleanFiles.push({
        path: `/${path.relative(unclean, full)}`,
        bytes: [...(await readFile(full))],
      });
    }
  const uncleanCsv = await page.evaluate(async (files) => {
    const { engine } = await import('./app/engine.js');
    return [
      ...engine.classCsv(files.map((f) => ({ path: f.path, bytes: new Uint8Array(f.bytes) }))),
    ];
  }, uncleanFiles);
  check(
    Buffer.from(uncleanCsv).equals(await readFile(path.join(fixtures, 'class-unclean.csv'))),
    "a class whose names file is not clean text exports as the desktop's does, byte for byte",
    `${uncleanFiles.length} files`,
  );
  await page.click('#class-save');
  const saved = await downloaded('.zip');
  check(saved.length === 1, 'the class file is saved', saved.join(', '));
  await page.click('#teachers-window button[value="close"]');
  await page.evaluate(
    () =>
      new Promise((resolve) => {
        const r = indexedDB.deleteDatabase('lexova');
        r.onsuccess = r.onerror = r.onblocked = () => resolve();
      }),
  );
  await openSite(SEEDS.trekkan);
  check((await storedFile('/trk/pupils/trk2')) === null, 'the emptied browser has no players');
  await page.click('#teachers');
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#class-open')]);
  await chooser.accept([path.join(downloads, saved[0])]);
  await page.waitForSelector('#message-box[open]');
  await page.click('#message-ok'); // Yes: put the class in place
  await page.waitForFunction(() =>
    document.getElementById('message-text').textContent.startsWith('The class in'),
  );
  await page.click('#message-ok');
  for (const [p, bytes] of Object.entries(before))
    check((await storedFile(p)) === bytes, `after opening the class file ${p} is as it was`);

  // Offline: once the worker keeps the site, Lexova opens and plays without a network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  await openGame('dabbit');
  const offline = await tickUntil('s.playBar && s.options', 10);
  const offlinePlayers = await players();
  check(
    offline.options && JSON.stringify(offlinePlayers) === '["?","Ann"]',
    'offline, Lexova opens Dabbit with its players',
    JSON.stringify(offlinePlayers),
  );
  await backToMenu();
  await page.setOfflineMode(false);

  // Taps on a tablet: a tap on Play starts a game, and a tap on the right block answers it.
  await page.setViewport({ width: 1024, height: 768, isMobile: true, hasTouch: true });
  await openSite(SEEDS.trekkan);
  await openGame('trekkan');
  await tickUntil('s.playBar && s.options', 5000);
  await page.tap('#play-button');
  const [first] = await choices('trekkan');
  await tick(first.ticks);
  const block = await page.evaluate((i) => window.lexovaWindow.piece(0, i), first.index);
  await page.touchscreen.tap(...(await pagePoint(block)));
  const tapped = await tickUntil('true', 1);
  check(
    tapped.running === 1 && tapped.state === 'moving',
    'on a touch screen, a tap starts a game and a tap on the right block sends the boys for it',
    JSON.stringify({ running: tapped.running, state: tapped.state }),
  );
  await page.tap('#stop-button');
  await backToMenu();

  // Screenshots at a tablet's size, both ways round.
  if (shots) {
    for (const [w, h] of [
      [1024, 768],
      [768, 1024],
    ]) {
      await page.setViewport({ width: w, height: h, isMobile: true, hasTouch: true });
      await openSite(SEEDS.dabbit);
      await shot(`menu-${w}x${h}`);
      await openGame('dabbit');
      await tick(5);
      await shot(`dabbit-${w}x${h}`);
      await backToMenu();
      await openGame('trekkan');
      await tickUntil('s.playBar && s.options', 5000);
      await shot(`trekkan-${w}x${h}`);
      await backToMenu();
    }
  }
} catch (error) {
  check(false, 'the checks run to their end', error.stack || error.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`browser checks: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
