// node tests/class-folder.mjs SITE FIXTURES [SHOTS [PROGRAM]]: one class kept by many devices in a
// class folder on real WebDAV servers (DavServers.mjs), each device a browser context of its own in
// Debian's headless Chromium. On Apache with the server package's own configuration: four
// devices add players and play at the same time; a device offline adds a player and plays two
// games while another adds one; the server killed in the middle of a game's two writes and a
// reply lost after a write; the server's refusals (401, 403, 507, 412 again and again), a class
// folder that is not
// there, a damaged player list; addresses and listings that lead elsewhere; a server without
// locks; and a new device showing the whole class to the teacher (and, given the desktop
// PROGRAM, its CSV export of the class folder the same as the browser's). On
// rclone, which has no usable ETags, the same adds and games through WebDAV locks. Afterwards
// every player is in the folder once with a number of its own and every game once. Prints one
// line per check and `N passed, N failed` last; exits 1 when one failed.
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { startApache, startRclone } from './DavServers.mjs';
import { SEEDS, devices as openDevices } from './ClassDevice.mjs';
import { tally } from './CheckTally.mjs';
import { checkClass, roster } from './ClassFolderFiles.mjs';
import { launchChromium, serveSite } from './SiteServer.mjs';

const [site, fixtures, shots, program] = process.argv.slice(2).map((p) => p && path.resolve(p));
const run = promisify(execFile);
const login = { username: 'teacher', password: 'chalk and cheese' };
const users = [{ name: login.username, password: login.password }];
// For the checks' own requests beside the page's.
const basicLogin = `Basic ${Buffer.from(`${login.username}:${login.password}`).toString('base64')}`;
const { check, summary } = tally();

const devices = (browser, base, names) =>
  openDevices(browser, base, names, {
    fixtures,
    login,
    onError: (message) => check(false, 'the page runs without errors', message),
  });

// ---- Apache ----

async function onApache(browser) {
  const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  const server = await startApache({ site, classDir, users });
  try {
    // Four devices at once: each connects, adds a player and plays.
    const four = await devices(browser, server.base, ['A', 'B', 'C', 'D']);
    const said = await Promise.all(four.map((d) => d.connect()));
    check(
      said.every((t) => t === 'This device now keeps its players and games in the class folder.'),
      'apache: four devices connect to the empty class folder',
      JSON.stringify(said),
    );
    await Promise.all(four.map((d, i) => d.play(['Ann', 'Ben', 'Cara', 'Dan'][i])));
    const lines = await Promise.all(four.map((d) => d.inStep()));
    check(
      lines.every((l) => l === 'Class folder: in step'),
      'apache: the four devices are in step with the class folder',
      JSON.stringify(lines),
    );
    await checkClass(check, 'apache', classDir, { '?': 0, Ann: 1, Ben: 1, Cara: 1, Dan: 1 });

    // C offline adds Eve and plays two games while D adds Finn.
    const [, , c, d] = four;
    await c.page.setOfflineMode(true);
    await c.play('Eve');
    await c.play('Eve', false);
    await d.addPlayer('Finn');
    const offline = await c.waitForLine((l) => l.startsWith('Offline: 2 games'), 10);
    check(
      offline === 'Offline: 2 games and 1 change of a player list are waiting on this device',
      'apache: offline, the device says so and how much waits on it',
      offline,
    );
    await shot(c.page, 'class-offline');
    await d.inStep();
    await c.page.setOfflineMode(false);
    await c.inStep();
    await checkClass(check, 'apache', classDir, { Eve: 2, Finn: 0, Cara: 1 });
    const eve = (await roster(classDir)).find((e) => e.name === 'Eve');
    const cPlayers = await c.page.evaluate(() => localStorage.getItem('lexova-class-folder'));
    check(Boolean(eve && cPlayers), "apache: back online, Eve's games are hers in the folder");

    // Cara plays on C offline while she leaves the class on another computer: her game cannot go
    // to the folder, and is kept on C with the reason.
    await c.page.setOfflineMode(true);
    await c.play('Cara', false);
    const namesFile = path.join(classDir, 'trk/pupils/trknames.txt');
    const entries = (await readFile(namesFile, 'latin1')).split('\r\n').filter((l) => l);
    const kept = entries.slice(1).filter((l) => !l.startsWith('Cara '));
    await writeFile(namesFile, [String(kept.length), ...kept, ''].join('\r\n'), 'latin1');
    await c.page.setOfflineMode(false);
    await c.inStep();
    await c.page.click('#teachers');
    await c.page.waitForSelector('#teachers-window[open]');
    const held = await c.page.$$eval('#class-held li', (items) =>
      items.map((li) => li.textContent),
    );
    await c.page.click('#teachers-window button[value="close"]');
    check(
      JSON.stringify(held) ===
        '["Kept here: Cara is no longer on the Trekkan list in the class folder."]',
      'apache: a game of a child no longer in the class is kept on the device, and why is shown',
      JSON.stringify(held),
    );

    // The server killed between a game's two writes: its record is in the progress file, its
    // detail line is not. Then a reply lost after the write (the server wrote the detail line;
    // the page hears nothing).
    await c.page.setRequestInterception(true);
    let killed = false;
    const killer = (request) => {
      if (!killed && request.method() === 'PUT' && request.url().endsWith('.games')) {
        killed = true;
        server.kill();
      }
      request.continue();
    };
    c.page.on('request', killer);
    await c.play('Eve', false);
    const down = await c.waitForLine((l) => l.startsWith('Offline'), 10);
    c.page.off('request', killer);
    await c.page.setRequestInterception(false);
    await server.restart();
    await c.inStep(60);
    check(
      killed && down.startsWith('Offline: 1 game'),
      'apache: the server killed mid-append: the game waits',
      down,
    );
    await checkClass(check, 'apache', classDir, { Eve: 3 });

    const cdp = await c.page.createCDPSession();
    let lost = 0;
    await cdp.send('Fetch.enable', {
      patterns: [{ urlPattern: '*/class/*', requestStage: 'Response' }],
    });
    cdp.on('Fetch.requestPaused', ({ requestId, request }) => {
      if (request.method === 'PUT' && lost < 2) {
        lost += 1; // the progress file's write, then the detail file's
        return cdp.send('Fetch.failRequest', { requestId, errorReason: 'ConnectionReset' });
      }
      return cdp.send('Fetch.continueRequest', { requestId });
    });
    await c.play('Eve', false);
    await c.inStep(60);
    await cdp.send('Fetch.disable');
    check(lost === 2, 'apache: two replies lost after their writes', `${lost}`);
    await checkClass(check, 'apache', classDir, { Eve: 4 });

    await refusals(server, classDir, d);
    await confined(browser, server, classDir);
    await teacherSees(browser, server, classDir);
    await Promise.all(four.map((device) => device.close()));
  } finally {
    await server.stop();
    await rm(classDir, { recursive: true, force: true });
  }
}

// The server's refusals and a damaged file: a clear message each time, the game kept on the
// device, and sent once the server takes it.
async function refusals(server, classDir, device) {
  const page = device.page;
  const cases = [
    [
      401,
      'Class folder: the server asks for a login: sign in to the class folder (reload the page)',
    ],
    [403, 'Class folder: the server does not let this login change the class folder'],
    [507, 'Class folder: the server has no room left for the class folder'],
    // Every write refused as changed meanwhile, again and again.
    [412, 'Class folder: other devices changed the same file every time Lexova tried'],
  ];
  await page.setRequestInterception(true);
  let status = 0;
  const refuse = (request) =>
    status && request.url().includes('/class/') && (status !== 412 || request.method() === 'PUT')
      ? request.respond({ status, body: '' })
      : request.continue();
  page.on('request', refuse);
  for (const [answer, message] of cases) {
    status = answer;
    await device.play('Dan', false);
    const line = await device.waitForLine((l) => l === message, 15);
    check(line === message, `apache: the server answers ${answer}: the device says so`, line);
  }
  status = 0;
  page.off('request', refuse);
  await page.setRequestInterception(false);
  await device.inStep(60);
  await checkClass(check, 'apache', classDir, { Dan: 5 });

  // A damaged player list on the server: said, and the game waits until it is mended.
  const names = path.join(classDir, 'trk/pupils/trknames.txt');
  const good = await readFile(names);
  await writeFile(names, Buffer.from([0, 1, 2, 0xff, 0xfe]));
  await device.play('Dan', false);
  const damaged = await device.waitForLine((l) => l.includes('damaged'), 10);
  check(
    damaged ===
      "Class folder: Trekkan's player list on the server is damaged; the changes wait here",
    'apache: a damaged player list in the class folder: the device says so and keeps the game',
    damaged,
  );
  await writeFile(names, good);
  await device.inStep(60);
  await checkClass(check, 'apache', classDir, { Dan: 6 });

  // A progress file on the server far larger than any class's: never read into the page.
  const dan = (await roster(classDir)).find((e) => e.name === 'Dan');
  const progress = path.join(classDir, `trk/pupils/trk${dan.number}`);
  const kept = await readFile(progress);
  await writeFile(progress, Buffer.alloc(20 * 1024 * 1024));
  await device.play('Dan', false);
  const huge = await device.waitForLine((l) => l.includes('larger'), 10);
  check(
    huge === 'Class folder: a file in the class folder is larger than any class file',
    'apache: a 20 MB progress file in the class folder: the device says so and keeps the game',
    huge,
  );
  await writeFile(progress, kept);
  await device.inStep(60);
  await checkClass(check, 'apache', classDir, { Dan: 7 });

  // The class folder gone from the server.
  await rm(path.join(classDir, 'trk'), { recursive: true, force: true });
  await device.play('Dan', false);
  const missing = await device.waitForLine((l) => l.includes('not on the server'), 10);
  check(
    missing === 'Class folder: the class folder is not on the server at that address',
    'apache: a class folder that is not there any more: the device says so',
    missing,
  );
}

// Nowhere but the class folder: addresses that are not the page's own origin, or not https on
// another computer, are refused; a listing that names files elsewhere is passed over; and a server
// that has no locks is written with If-Match and If-None-Match alone.
async function confined(browser, server, classDir) {
  const [device] = await devices(browser, server.base, ['E']);
  const page = device.page;
  const other = server.origin.replace('127.0.0.1', 'localhost');
  for (const [typed, why] of [
    [`${other}/lexova/class/`, 'the class folder must be on the same server as this page'],
    ['https://user:secret@127.0.0.1/', 'the class folder must be on the same server as this page'],
    ['class/?x=1', 'the address of a class folder has no ?, # or login in it'],
  ]) {
    await page.click('#teachers');
    await page.$eval('#class-folder-address', (input, value) => (input.value = value), typed);
    await page.click('#class-connect');
    const said = await device.answer();
    await page.click('#teachers-window button[value="close"]');
    check(said.includes(why), `apache: the address ${typed} is refused`, said);
  }

  // A site on another computer (127.0.0.2 stands for one) over plain http: no class folder.
  const elsewhere = await serveSite(site, '127.0.0.2');
  const [far] = await devices(browser, `${elsewhere.origin}/`, ['far']);
  const plain = await far.connect();
  check(
    plain ===
      'The class folder cannot be used: a class folder on another computer is used over ' +
        'https:// only.',
    'apache: a class folder on another computer over http:// is refused',
    plain,
  );
  await far.close();
  await new Promise((resolve) => elsewhere.server.close(resolve));

  // A server with neither locks nor If-Match (it writes whatever it is sent) is refused.
  await page.setRequestInterception(true);
  const blind = (request) => {
    const url = new URL(request.url());
    if (request.method() === 'OPTIONS' && url.pathname.endsWith('/class/'))
      return request.respond({ status: 200, headers: { DAV: '1' }, body: '' });
    if (request.method() === 'PUT' && url.pathname.includes('/class/lexova-write-check-'))
      return request.respond({ status: 201, body: '' });
    return request.continue();
  };
  page.on('request', blind);
  const refused = await device.connect(`${server.base}class/`);
  page.off('request', blind);
  await page.setRequestInterception(false);
  check(
    refused.startsWith('The class folder cannot be used: this server neither locks files nor'),
    'apache: a server that neither locks nor checks If-Match is refused',
    refused,
  );

  // The server seen without locks (DAV class 1), and a listing with names from elsewhere.
  const asked = [];
  let weak = 0;
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    const url = new URL(request.url());
    if (url.pathname.includes('/class/')) asked.push(url.href);
    if (request.method() === 'OPTIONS' && url.pathname.endsWith('/class/')) {
      return request.respond({ status: 200, headers: { DAV: '1' }, body: '' });
    }
    if (request.method() === 'PROPFIND' && url.pathname.endsWith('/class/trk/pupils/')) {
      const real = await fetch(url, {
        method: 'PROPFIND',
        headers: { ...request.headers(), Authorization: basicLogin },
        body: request.postData(),
      });
      if (real.status !== 207) return request.respond({ status: real.status, body: '' });
      const hostile = ['../../../secret', '%2e%2e%2fsecret', 'a%2fb', '/elsewhere/trk9']
        .map(
          (h) => `<D:response><D:href>${h}</D:href><D:propstat><D:prop/></D:propstat></D:response>`,
        )
        .join('');
      const outside = `<D:response><D:href>http://127.0.0.2/lexova/class/trk/pupils/trk8</D:href></D:response>`;
      const body = (await real.text()).replace(
        '</D:multistatus>',
        `${hostile}${outside}</D:multistatus>`,
      );
      return request.respond({ status: 207, contentType: 'application/xml', body });
    }
    // A file changed within the last second, as Apache with ETags of times and sizes answers it:
    // its ETag is weak, and no If-Match can match it.
    if (request.method() === 'GET' && /\/trk\/pupils\/trk\d+$/.test(url.pathname) && !weak) {
      const real = await fetch(url, { headers: { Authorization: basicLogin } });
      if (real.status !== 200) return request.continue();
      weak += 1;
      return request.respond({
        status: 200,
        headers: { ETag: `W/${real.headers.get('ETag')}` },
        body: Buffer.from(await real.arrayBuffer()),
      });
    }
    return request.continue();
  });
  const joined = await device.connect(`${server.base}class/`);
  check(
    joined.startsWith('This device'),
    'apache: a device connects to a server seen without locks',
    joined,
  );
  await device.play('Kim');
  await device.play('Kim', false);
  await device.inStep();
  check(weak === 1, 'apache: without locks, a weak ETag is read again until it is strong');
  await checkClass(check, 'apache', classDir, { Kim: 2 });

  // A game waits for this folder when the device is disconnected: it never goes to another.
  await page.setOfflineMode(true);
  await device.play('Kim', false);
  await page.click('#teachers');
  await page.waitForSelector('#teachers-window[open]');
  await page.click('#class-disconnect');
  await device.answer(); // "1 game is waiting ... Disconnect all the same?": Yes
  await page.click('#teachers-window button[value="close"]');
  await page.setOfflineMode(false);
  const another = await device.connect(`${server.base}class/other/`);
  check(
    another ===
      'The class folder cannot be used: changes made on this device still wait for the class ' +
        `folder ${server.base}class/: connect to that folder first.`,
    'apache: a game waiting for one class folder is not sent to another',
    another,
  );
  await device.connect(`${server.base}class/`);
  await device.inStep();
  await checkClass(check, 'apache', classDir, { Kim: 3 });
  const outside = asked.filter(
    (a) => !a.startsWith(`${server.base}class/`) || /secret|elsewhere|127\.0\.0\.2|a%2fb/.test(a),
  );
  check(
    outside.length === 0 && asked.length > 0,
    'apache: every address asked is a player file or folder inside the class folder',
    JSON.stringify(outside),
  );
  await device.close();
}

// A new device shows the whole class to the teacher, from the class folder.
async function teacherSees(browser, server, classDir) {
  // An empty class folder for a new class.
  for (const folder of await readdir(classDir))
    await rm(path.join(classDir, folder), { recursive: true, force: true });
  const [writer] = await devices(browser, server.base, ['writer']);
  check((await writer.connect()).startsWith('This device'), 'apache: a device starts a new class');
  await writer.play('Gus');
  await writer.play('Gus', false);
  await writer.play('Hana');
  // Gus plays Dabbit too: its own player list, in pupils/.
  await writer.reopen(SEEDS.dabbit);
  await writer.play('Gus', true, 'dabbit');
  await writer.inStep();
  const dabbit = await roster(classDir, 'pupils/names.txt');
  const gus = dabbit.find((e) => e.name === 'Gus');
  const gusGames = gus ? await readFile(path.join(classDir, 'pupils', gus.number)) : null;
  check(
    Boolean(gusGames) && gusGames.length === 2 * 60,
    "apache: a Dabbit game goes to Dabbit's player folder in the class folder",
    JSON.stringify({ dabbit, bytes: gusGames?.length }),
  );
  const [teacher] = await devices(browser, server.base, ['teacher']);
  await teacher.connect();
  await teacher.page.click('#teachers');
  await teacher.page.waitForSelector('#class-view section:first-child table.class-table td', {
    timeout: 20000,
  });
  const rows = await teacher.page.$$eval(
    '#class-view section:first-child table.class-table tr',
    (trs) =>
      trs
        .filter((tr) => tr.cells[0].tagName === 'TD')
        .map((tr) => [...tr.cells].map((td) => td.textContent)),
  );
  check(
    JSON.stringify(rows.map((r) => [r[0], r[2]])) ===
      JSON.stringify([
        ['?', '0'],
        ['Gus', '2'],
        ['Hana', '1'],
      ]),
    "apache: the teacher's device shows the class folder's children and their games",
    JSON.stringify(rows),
  );
  const dabbitRows = await teacher.page.$$eval(
    '#class-view section:nth-child(2) table.class-table tr',
    (trs) => trs.filter((tr) => tr.cells[0].tagName === 'TD').map((tr) => tr.cells[2].textContent),
  );
  check(
    JSON.stringify(dabbitRows) === '["0","1"]', // "?", then Gus
    "apache: the teacher's device shows Gus's Dabbit game",
    JSON.stringify(dabbitRows),
  );
  // Gus's weeks: both games in this week.
  const names = await teacher.page.$$('#class-view section:first-child .child-name');
  await names[1].click();
  const weeks = await teacher.page.$$eval(
    '#class-view section:first-child .class-weeks tr',
    (trs) => trs.slice(1).map((tr) => tr.cells[1].textContent),
  );
  check(
    JSON.stringify(weeks) === '["2"]',
    "apache: Gus's week shows his two games",
    JSON.stringify(weeks),
  );
  await shot(teacher.page, 'class-teacher');

  // The class folder is a desktop program's player folder: its CSV export of it is the one the
  // teacher's browser saves.
  if (program) {
    const desktop = await run(program, ['--export-csv', '-'], {
      env: { ...process.env, LEXOVA_PLAYER_DIR: classDir, QT_QPA_PLATFORM: 'offscreen' },
      encoding: 'buffer',
    });
    const browserCsv = await teacher.page.evaluate(async () => {
      const { engine } = await import('./app/engine.js');
      const { listFiles, readFile } = await import('./app/store.js');
      const files = [];
      for (const p of await listFiles()) files.push({ path: p, bytes: await readFile(p) });
      return Array.from(engine.classCsv(files));
    });
    check(
      Buffer.from(browserCsv).equals(desktop.stdout) && desktop.stdout.length > 0,
      "apache: the desktop program's CSV of the class folder is the teacher's browser's",
      `${desktop.stdout.length} and ${browserCsv.length} bytes`,
    );
  }
  await writer.close();
  await teacher.close();
}

// ---- rclone: no usable ETags, so WebDAV locks ----

async function onRclone(browser) {
  const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  const server = await startRclone({ site, classDir, users });
  try {
    const two = await devices(browser, server.base, ['A', 'B']);
    const said = await Promise.all(two.map((d) => d.connect()));
    check(
      said.every((t) => t === 'This device now keeps its players and games in the class folder.'),
      'rclone: two devices connect to the empty class folder at once',
      JSON.stringify(said),
    );
    await Promise.all(two.map((d, i) => d.play(['Ivy', 'Jon'][i])));
    await Promise.all(two.map((d) => d.inStep()));
    await checkClass(check, 'rclone', classDir, { Ivy: 1, Jon: 1 });
    const left = (await readdir(classDir)).filter((n) => n.startsWith('lexova'));
    check(
      left.length === 0,
      'rclone: the write check leaves nothing in the class folder',
      `${left}`,
    );
    await Promise.all(two.map((d) => d.close()));
  } finally {
    await server.stop();
    await rm(classDir, { recursive: true, force: true });
  }
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

const browser = await launchChromium();
try {
  await onApache(browser);
  await onRclone(browser);
} catch (error) {
  check(false, 'the class folder checks run to their end', error.stack);
} finally {
  await browser.close();
}
process.exit(summary('class folder checks'));
