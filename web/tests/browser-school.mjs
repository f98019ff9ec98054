// node tests/browser-school.mjs SITE: Lexova in a school's browsers, in Debian's headless
// Chromium: a tap before the games have loaded, a browser whose storage is blocked, class files
// that would crash or mislead the page (a ZIP bomb, an entry over the size limit, 10,000 tiny
// entries, an entry that climbs out of its folder beside good ones), and a new version of the site
// served without cache headers reaching a device's offline copy, taken at the menu and never in
// a game. Prints one line per check and `N passed, N failed` last; exits 1 when one failed.
import { createServer } from 'node:http';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { crc32, deflateRawSync } from 'node:zlib';
import { tally } from './CheckTally.mjs';
import { PageDriver } from './PageDriver.mjs';
import { launchChromium, serveSite } from './SiteServer.mjs';

const [site] = process.argv.slice(2).map((p) => path.resolve(p));
const { check, summary } = tally();
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function openPage(browser, origin, { beforeLoad } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (error) => check(false, 'the page runs without errors', error.message));
  if (beforeLoad) await beforeLoad(page);
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(`${origin}/?manual`);
  return { context, page };
}

const steps = (page) => new PageDriver(page).steps();
const ready = (page) => page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
const messageShown = (page) =>
  page
    .waitForSelector('#message-box[open]')
    .then(() => page.$eval('#message-text', (p) => p.textContent));

// ---- A tap before the games have loaded ----

async function tapBeforeReady(browser, origin) {
  let release;
  const held = new Promise((resolve) => (release = resolve));
  let releasePictures;
  const picturesHeld = new Promise((resolve) => (releasePictures = resolve));
  const { context, page } = await openPage(browser, origin, {
    beforeLoad: async (p) => {
      await p.setRequestInterception(true);
      p.on('request', async (request) => {
        // A slow network: the engine, then Trekkan's pictures.
        if (request.url().endsWith('lexova-web.wasm')) await held;
        if (request.url().includes('/program/trk/pics/')) await picturesHeld;
        // A request still held when the page is closed is gone with it.
        request.continue().catch(() => {});
      });
    },
  });
  await page.waitForSelector('#open-trekkan');
  await page.evaluate(() => document.getElementById('open-trekkan').click());
  await page.tap('#open-dabbit').catch(() => {});
  await pause(300);
  const before = await page.evaluate(() => ({
    menu: !document.getElementById('menu').hidden,
    game: !document.getElementById('game').hidden,
    disabled: document.getElementById('open-trekkan').disabled,
    loading: document.getElementById('loading').hidden
      ? ''
      : document.getElementById('loading').textContent,
  }));
  check(
    before.menu && !before.game && before.disabled && before.loading === 'Loading the games…',
    'a tap on a game before the games have loaded opens nothing, and the menu says it is loading',
    JSON.stringify(before),
  );
  release();
  await ready(page);
  await page.tap('#open-trekkan');
  await pause(300);
  await page.tap('#open-trekkan').catch(() => {});
  const waiting = await page.evaluate(() => ({
    menu: !document.getElementById('menu').hidden,
    loading: document.getElementById('loading').hidden
      ? ''
      : document.getElementById('loading').textContent,
    window: Boolean(window.lexovaWindow),
  }));
  check(
    waiting.menu && waiting.loading === 'Loading Trekkan…' && !waiting.window,
    "a tap before the game's pictures are there opens nothing yet, and the menu says so",
    JSON.stringify(waiting),
  );
  releasePictures();
  await page.waitForFunction(() => window.lexovaWindow && window.lexovaWindow.state);
  check(
    await page.evaluate(
      () => document.getElementById('loading').hidden && !document.getElementById('game').hidden,
    ),
    'once its pictures are there, the game opens, once',
  );
  await context.close();
}

// ---- The canvas drawn from what changed ----

async function canvasAsStage(browser, origin) {
  const { context, page } = await openPage(browser, origin);
  await ready(page);
  await steps(page).openGame('trekkan');
  await steps(page).tickUntil('s.playBar', 3000);
  await page.click('#play-button');
  const result = await page.evaluate(() => {
    const w = window.lexovaWindow;
    const differing = () => {
      const shown = document
        .getElementById('stage')
        .getContext('2d')
        .getImageData(0, 0, 800, 600).data;
      const stage = w.session.stagePixels();
      let n = 0;
      for (let i = 0; i < shown.length; i += 1) if (shown[i] !== stage[i]) n += 1;
      return n;
    };
    const found = [];
    let drawnInPart = 0;
    const put = w.stage.put.bind(w.stage);
    w.stage.put = (pixels, x, y, width, height) => {
      if (width * height < 800 * 600) drawnInPart += 1;
      return put(pixels, x, y, width, height);
    };
    for (let i = 0; i < 600; i += 1) {
      w.tick();
      if (i % 50 === 49) found.push(differing());
    }
    return { found, drawnInPart };
  });
  check(
    result.drawnInPart > 50 && result.found.every((n) => n === 0),
    `after 600 ticks of drawing only what changed (${result.drawnInPart} draws in part), the ` +
      'canvas shows the stage pixel for pixel',
    JSON.stringify(result),
  );
  await context.close();
}

// ---- The report on a tablet, and on paper ----

async function reportFits(browser, origin) {
  const { context, page } = await openPage(browser, origin);
  await page.setViewport({ width: 768, height: 1024, isMobile: true, hasTouch: true });
  await ready(page);
  await page.tap('#open-trekkan');
  await page.waitForFunction(() => window.lexovaWindow && window.lexovaWindow.state);
  await steps(page).tickUntil('s.options', 3000);
  await page.tap('#add-player');
  await page.type('#name-box', 'Rey');
  await page.keyboard.press('Enter');
  await page.tap('#play-button');
  await page.evaluate(() => {
    for (let i = 0; i < 50; i += 1) window.lexovaWindow.tick();
  });
  await page.tap('#stop-button');
  await page.evaluate(() => window.lexovaWindow.saving);
  await page.tap('#report-button');
  await page.waitForSelector('#report-window[open]');
  const fits = () =>
    page.evaluate(() => {
      const text = document.getElementById('report-text');
      return {
        sideways: text.scrollWidth - text.clientWidth,
        page: document.documentElement.scrollWidth - window.innerWidth,
        words: text.textContent.includes('Words not yet made'),
      };
    });
  const tablet = await fits();
  check(
    tablet.sideways <= 0 && tablet.page <= 0 && tablet.words,
    'the report fits a 768 pixel wide tablet without scrolling sideways',
    JSON.stringify(tablet),
  );
  // A4 less its margins is 703 CSS pixels wide.
  await page.emulateMediaType('print');
  await page.setViewport({ width: 703, height: 1000, isMobile: true, hasTouch: true });
  const paper = await page.evaluate(() => {
    const text = document.getElementById('report-text');
    return {
      sideways: text.scrollWidth - text.clientWidth,
      cut: text.scrollHeight - text.clientHeight,
      shown: getComputedStyle(document.getElementById('report-window')).display !== 'none',
    };
  });
  check(
    paper.sideways <= 0 && paper.cut <= 0 && paper.shown,
    'printed on A4, the report keeps every column and every word',
    JSON.stringify(paper),
  );
  await context.close();
}

// ---- A browser that keeps nothing ----

async function storageBlocked(browser, origin) {
  const { context, page } = await openPage(browser, origin, {
    // As a policy or a private window that denies the site its storage: IndexedDB refuses.
    beforeLoad: (p) =>
      p.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = function open() {
          const request = {};
          setTimeout(() => {
            Object.defineProperty(request, 'error', {
              value: new DOMException('denied', 'UnknownError'),
            });
            if (request.onerror) request.onerror({ target: request });
          });
          return request;
        };
      }),
  });
  await ready(page);
  const warning = await page.$eval('#not-kept', (p) =>
    p.hidden ? '' : p.textContent.replace(/\s+/g, ' '),
  );
  check(
    warning.startsWith('This browser does not let Lexova keep anything') &&
      warning.includes('allow this site to store data'),
    'the menu says that games are not kept here, and how to mend it',
    warning,
  );
  await page.click('#open-trekkan');
  const beforePlay = await messageShown(page);
  check(
    beforePlay.startsWith('Games cannot be kept in this browser') &&
      beforePlay.includes('allow this site'),
    'opening a game says before Play that its games cannot be kept, and how to mend it',
    beforePlay,
  );
  await page.click('#message-ok');
  await page.waitForFunction(() => window.lexovaWindow.state);
  await steps(page).tickUntil('s.playBar', 3000);
  check(
    await page.$eval('#game-not-kept', (s) => !s.hidden),
    'the game window says so in its caption while the child plays',
  );
  await page.click('#play-button');
  await page.evaluate(() => {
    for (let i = 0; i < 50; i += 1) window.lexovaWindow.tick();
  });
  await page.click('#stop-button');
  const atEnd = await messageShown(page);
  check(
    atEnd === 'This game was not recorded: this browser does not let Lexova keep anything.',
    'the end of a game says that it was not recorded',
    atEnd,
  );
  await context.close();
}

// ---- Class files that would crash or mislead the page ----

function zip(entries) {
  // entries: [{ name, data (Buffer), deflate, declared (the size the directory states) }]
  const locals = [];
  const centrals = [];
  let offset = 0;
  for (const e of entries) {
    const name = Buffer.from(e.name);
    const stored = e.deflate ? deflateRawSync(e.data) : e.data;
    const size = e.declared ?? e.data.length;
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(e.deflate ? 8 : 0, 8);
    local.writeUInt32LE(crc32(e.data), 14);
    local.writeUInt32LE(stored.length, 18);
    local.writeUInt32LE(size, 22);
    local.writeUInt16LE(name.length, 26);
    locals.push(local, name, stored);
    const central = Buffer.alloc(46);
    central.writeUInt32LE(0x02014b50, 0);
    central.writeUInt16LE(20, 4);
    central.writeUInt16LE(20, 6);
    central.writeUInt16LE(e.deflate ? 8 : 0, 10);
    central.writeUInt32LE(crc32(e.data), 16);
    central.writeUInt32LE(stored.length, 20);
    central.writeUInt32LE(size, 24);
    central.writeUInt16LE(name.length, 28);
    central.writeUInt32LE(offset, 42);
    centrals.push(central, name);
    offset += 30 + name.length + stored.length;
  }
  const centralBytes = Buffer.concat(centrals);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(centralBytes.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...locals, centralBytes, end]);
}

const names = Buffer.from(`1\r\nAnn${' '.repeat(72)}1\r\n`);

async function storedFiles(page) {
  return page.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open('lexova');
        open.onsuccess = () => {
          const tx = open.result.transaction('files');
          const store = tx.objectStore('files');
          const all = store.getAll();
          const keys = store.getAllKeys();
          tx.oncomplete = () => {
            open.result.close();
            resolve(
              JSON.stringify(
                keys.result.map((k, i) => [k, Array.from(new Uint8Array(all.result[i])).join(',')]),
              ),
            );
          };
          tx.onerror = () => reject(tx.error);
        };
        open.onerror = () => reject(open.error);
      }),
  );
}

async function classFiles(browser, origin) {
  const dir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-files-'));
  const zeros = (n) => Buffer.alloc(n);
  const files = [
    // 1 GiB of zeros said as such (its directory declares it), and 100 MiB that says 100 bytes.
    [
      'a ZIP bomb that says 1 GiB',
      [{ name: 'trk/pupils/trk1', data: zeros(1 << 20), deflate: true, declared: 2 ** 30 }],
      'more than any class file',
    ],
    [
      'a ZIP bomb that lies about its size',
      [
        { name: 'trk/pupils/trknames.txt', data: names },
        { name: 'trk/pupils/trk1', data: zeros(100 << 20), deflate: true, declared: 100 },
      ],
      'unpacks to more than it says',
    ],
    [
      'an entry over the size limit',
      [
        { name: 'trk/pupils/trknames.txt', data: names },
        { name: 'trk/pupils/trk1', data: zeros(20 << 20), deflate: true },
      ],
      'holds 20 MB, more than any class file',
    ],
    [
      '10,000 tiny entries',
      Array.from({ length: 10000 }, (_, i) => ({
        name: `trk/pupils/trk${i}`,
        data: Buffer.from('x'),
      })),
      'it holds 10000 files, more than any class',
    ],
    [
      'a ../pupils/names.txt entry beside good ones',
      [
        { name: 'trk/pupils/trknames.txt', data: names },
        { name: '../pupils/names.txt', data: names },
        { name: 'trk/pupils/trk1', data: zeros(46) },
      ],
      '../pupils/names.txt climbs out of its folder',
    ],
    [
      'an absolute path',
      [
        { name: 'trk/pupils/trknames.txt', data: names },
        { name: '/etc/pupils/names.txt', data: names },
      ],
      'names a place outside the class file',
    ],
  ];
  const { context, page } = await openPage(browser, origin);
  await ready(page);
  // A class of its own first: the files must stay as they are.
  await steps(page).openGame('trekkan');
  await steps(page).tickUntil('s.options', 3000);
  await page.click('#add-player');
  await page.type('#name-box', 'Kept');
  await page.keyboard.press('Enter');
  await page.click('#back');
  await page.waitForSelector('#menu:not([hidden])');
  const before = await storedFiles(page);
  for (const [what, entries, message] of files) {
    const file = path.join(dir, 'class.zip');
    await writeFile(file, zip(entries));
    await page.click('#teachers');
    const started = Date.now();
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#class-open')]);
    await chooser.accept([file]);
    const said = await messageShown(page);
    const seconds = (Date.now() - started) / 1000;
    await page.click('#message-ok');
    check(
      said.startsWith('class.zip cannot be opened:') &&
        said.includes(message) &&
        (await storedFiles(page)) === before,
      `${what}: refused with a message in ${seconds.toFixed(1)} s, the stored class unchanged`,
      said,
    );
  }
  await context.close();
  await rm(dir, { recursive: true, force: true });
}

// ---- A new version, served without cache headers ----

// Serves a copy of the site as a plain server does: Last-Modified, no Cache-Control, so the
// browser's HTTP cache keeps files by heuristic.
async function plainServer(root) {
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(root)) return response.writeHead(403).end();
    try {
      const body = await readFile(file);
      const types = {
        '.html': 'text/html',
        '.js': 'text/javascript',
        '.wasm': 'application/wasm',
        '.css': 'text/css',
        '.svg': 'image/svg+xml',
      };
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Last-Modified': new Date(Date.now() - 365 * 86400000).toUTCString(),
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

async function newVersion(browser) {
  const root = await mkdtemp(path.join(os.tmpdir(), 'lexova-site-copy-'));
  await cp(site, root, { recursive: true });
  const { server, origin } = await plainServer(root);
  try {
    const { context, page } = await openPage(browser, origin);
    await ready(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await ready(page);
    // The new version: main.js says so, and the worker lists a new version of the site.
    const main = path.join(root, 'app', 'main.js');
    await writeFile(main, `${await readFile(main, 'utf8')}\nwindow.lexovaVersionMark = 'two';\n`);
    const sw = path.join(root, 'sw.js');
    await writeFile(
      sw,
      (await readFile(sw, 'utf8')).replace(
        /const VERSION = '[^']*'/,
        "const VERSION = 'lexova-two'",
      ),
    );
    // In a game the page stays as it is.
    await page.click('#open-trekkan');
    await page.waitForFunction(() => window.lexovaWindow && window.lexovaWindow.state);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(
      async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting),
      { timeout: 30000 },
    );
    await pause(500);
    check(
      await page.evaluate(
        () => window.lexovaVersionMark === undefined && !document.getElementById('game').hidden,
      ),
      'a new version waits while a game is open',
    );
    // Back at the menu it is taken: the page opens again on the new files.
    const reloaded = page.waitForNavigation({ timeout: 30000 });
    await page.click('#back');
    await reloaded;
    await ready(page);
    check(
      (await page.evaluate(() => window.lexovaVersionMark)) === 'two',
      'back at the menu the new version is taken, its files fetched past the HTTP cache',
    );
    await page.setOfflineMode(true);
    await page.reload();
    await ready(page);
    check(
      (await page.evaluate(() => window.lexovaVersionMark)) === 'two',
      'offline, the new version opens from the offline copy',
    );
    await context.close();
  } finally {
    server.close();
    await rm(root, { recursive: true, force: true });
  }
}

const { server, origin } = await serveSite(site);
const browser = await launchChromium();
try {
  await tapBeforeReady(browser, origin);
  await canvasAsStage(browser, origin);
  await reportFits(browser, origin);
  await storageBlocked(browser, origin);
  await classFiles(browser, origin);
  await newVersion(browser);
} catch (error) {
  check(false, 'the school checks run to their end', error.stack);
} finally {
  await browser.close();
  server.close();
}
process.exit(summary('school checks'));
