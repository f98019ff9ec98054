// node tests/desktop-class-folder.mjs SITE FIXTURES DRIVER PROGRAM: the desktop program in the
// class folder that the browsers keep, on the same real WebDAV servers (DavServers.mjs). Each
// desktop computer is a folder of its own with its settings, its copy of the class folder and a
// real GNOME keyring (DesktopComputer.mjs); each browser device a Chromium context of its own.
//
// On Apache with the server package's configuration: the login kept in the keyring and in no
// file of the computer; two desktops and two browsers adding players and playing at once; a
// desktop closed with games waiting and started again offline, then online; the server's faults
// through the desktop's client (401, 412 on every write, 507, a server without ETags, a reply
// lost after a write, the server killed between a game's two writes), each through a proxy in
// front of Apache (FaultProxy.mjs); and a new computer's CSV export of the whole class. On
// rclone: two desktops and two browsers at once. Afterwards every player is in the class folder
// once with a number of its own and every game once. Prints one line per check and
// `N passed, N failed` last; exits 1 when one failed.
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { startApache, startRclone } from './DavServers.mjs';
import { SEEDS, devices as openDevices } from './ClassDevice.mjs';
import { DesktopComputer } from './DesktopComputer.mjs';
import { startFaultProxy } from './FaultProxy.mjs';
import { tally } from './CheckTally.mjs';
import { checkClass, roster } from './ClassFolderFiles.mjs';
import { launchChromium } from './SiteServer.mjs';

const [site, fixtures, driver, program] = process.argv.slice(2).map((p) => p && path.resolve(p));
const login = { username: 'teacher', password: 'chalk and cheese' };
const users = [{ name: login.username, password: login.password }];
const { check, summary } = tally();

async function computer(name, address) {
  const c = await new DesktopComputer({ driver, program, name, address }).open();
  const said = await c.login(login.username, login.password);
  if (said.code !== 0) check(false, `${name} keeps the login in its keyring`, said.err);
  return c;
}

const lastLine = (result) => result.lines.filter((l) => l.includes('IN STEP')).pop() ?? '';

async function inStep(c, what) {
  const result = await c.play(['settle']);
  check(lastLine(result) === 'IN STEP', what, result.out + result.err);
  return result;
}

// Two desktops and two browsers at once: each adds players and plays.
async function allAtOnce(where, browser, server, classDir) {
  const address = `${server.base}class/`;
  const desktops = await Promise.all(['D1', 'D2'].map((n) => computer(`${where}-${n}`, address)));
  const browsers = await openDevices(browser, server.base, ['B1', 'B2'], {
    fixtures,
    login,
    onError: (message) => check(false, 'the page runs without errors', message),
  });
  const [d1, d2] = desktops;
  const [b1, b2] = browsers;
  const runs = await Promise.all([
    d1.play(['trekkan', 'add:Ada', 'game:Ada', 'game:Ada', 'add:Ben', 'game:Ben', 'sync']),
    d2.play(['trekkan', 'add:Cy', 'game:Cy', 'add:Dee', 'game:Dee', 'game:Dee', 'sync']),
    (async () => {
      await b1.connect();
      await b1.play('Eve');
      await b1.play('Eve', false);
      await b1.inStep(60);
    })(),
    (async () => {
      await b2.connect();
      await b2.play('Fay');
      await b2.inStep(60);
    })(),
  ]);
  for (const [i, run] of runs.slice(0, 2).entries())
    check(
      lastLine(run) === 'IN STEP',
      `${where}: desktop ${i + 1} is in step after its games`,
      run.out + run.err,
    );
  // The browsers' games reach the desktops' copies, and theirs the browsers.
  await Promise.all([
    ...desktops.map((d) => inStep(d, `${where}: a desktop takes the class again`)),
  ]);
  await Promise.all(browsers.map((b) => b.inStep(60)));
  await checkClass(check, where, classDir, { Ada: 2, Ben: 1, Cy: 1, Dee: 2, Eve: 2, Fay: 1 });
  // A page opened again takes the class folder's files (its line may say "in step" before the
  // take has ended: the list is looked at until it holds them, half a minute at most).
  const everyone = ['Ada', 'Ben', 'Cy', 'Dee', 'Eve'];
  let shown = [];
  for (const until = Date.now() + 30000; Date.now() < until;) {
    await b2.reopen(SEEDS.trekkan);
    await b2.steps.openGame('trekkan');
    await b2.steps.tickUntil('s.playBar && s.options', 5000);
    shown = await b2.page.$$eval('#players option', (options) =>
      options.map((o) => o.textContent.trim()),
    );
    await b2.steps.backToMenu();
    if (everyone.every((n) => shown.some((s) => s.startsWith(n)))) break;
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
  check(
    everyone.every((n) => shown.some((s) => s.startsWith(n))),
    `${where}: a browser's player list holds the desktops' players`,
    JSON.stringify(shown),
  );
  const csv = await d2.exportCsv();
  const rows = (name) => csv.out.split('\n').filter((l) => l.includes(`,"${name}",`)).length;
  check(
    csv.code === 0 && rows('Ada') === 2 && rows('Eve') === 2 && rows('Fay') === 1,
    `${where}: a desktop's CSV export holds the browsers' games and its own`,
    csv.out + csv.err,
  );
  await Promise.all(browsers.map((b) => b.close()));
  return desktops;
}

// Closed with games waiting, started again offline, then online.
async function closedOffline(server, classDir, d) {
  await server.kill();
  const offline = await d.play(['trekkan', 'add:Gus', 'game:Gus', 'game:Gus', 'sync']);
  check(
    lastLine(offline).startsWith(
      'NOT IN STEP Offline: the class folder cannot be reached. ' +
        'Play goes on; 2 games and 1 change of a player list are waiting on this computer',
    ),
    'a desktop without its server plays on and says what waits',
    offline.out + offline.err,
  );
  const kept = await d.outbox();
  check(
    kept?.waiting.length === 3,
    'the outbox file holds the add and both games after the program ended',
    JSON.stringify(kept?.waiting),
  );
  const again = await d.play(['sync']);
  check(
    lastLine(again).includes('2 games and 1 change of a player list are waiting') &&
      (await d.outbox()).waiting.length === 3,
    'started again while the server is still away, the same changes wait',
    again.out + again.err,
  );
  await server.restart();
  await inStep(d, 'started again with the server back, the desktop is in step');
  check(
    (await d.outbox()).waiting.length === 0,
    'nothing waits on the desktop any more',
    JSON.stringify(await d.outbox()),
  );
  await checkClass(check, 'offline desktop', classDir, { Gus: 2 });
}

// The server's faults through the desktop's client, each followed by the fault's end.
async function faults(server, classDir) {
  const proxy = await startFaultProxy(server.origin + '/');
  const d = await computer('faults', `${proxy.base}lexova/class/`);
  const isPut = (req) => req.method === 'PUT';
  const isProgressPut = (req) => isPut(req) && /\/trk\/pupils\/trk\d+$/.test(req.url);
  const table = [
    [
      '401 on every request',
      'Hal',
      { status: 401, when: () => true },
      'the server asks for a login',
    ],
    [
      '412 on every write',
      'Ida',
      { status: 412, when: isPut },
      'other devices changed the same file every time Lexova tried',
    ],
    ['507 on every write', 'Jo', { status: 507, when: isPut }, 'no room left for the class folder'],
    [
      'a server without locks or ETags',
      'Kai',
      { noEtags: true },
      'the server gave a file without an ETag',
    ],
    // Qt sends the write again at once on a new connection; either way the game arrives once.
    [
      'a reply lost after the game was written',
      'Lea',
      { loseReply: isProgressPut, once: true },
      null,
    ],
    [
      'the server killed between a game\u2019s two writes',
      'Max',
      { after: isProgressPut, then: null },
      'the class folder cannot be reached',
    ],
  ];
  const want = {};
  let killed = false;
  table[5][2].then = async () => {
    killed = true;
    await server.kill();
  };
  for (const [what, name, fault, message] of table) {
    proxy.fault = fault;
    proxy.faulted = 0;
    const during = await d.play(['trekkan', `add:${name}`, `game:${name}`, 'sync']);
    if (message)
      check(
        proxy.faulted > 0 &&
          lastLine(during).startsWith('NOT IN STEP') &&
          lastLine(during).includes(message),
        `${what}: the desktop says "${message}" and the game waits`,
        during.out + during.err,
      );
    else check(proxy.faulted > 0, `${what}: the fault happened`, during.out + during.err);
    proxy.fault = null;
    if (killed) await server.restart();
    killed = false;
    await inStep(d, `${what}: once the fault is gone the desktop is in step`);
    want[name] = 1;
  }
  await checkClass(check, 'faults', classDir, want);

  // Offline, a player added here takes the next number this computer knows of; another computer
  // takes that number meanwhile, and the class folder gives this player another.
  proxy.fault = { offline: true };
  const added = await d.play(['trekkan', 'add:Nia', 'game:Nia', 'sync']);
  const here = (added.lines.find((l) => l.startsWith('ADDED Nia')) ?? '').match(/(\d+)$/)?.[1];
  const other = await computer('other', `${server.base}class/`);
  const taken = await other.play(['trekkan', 'add:Oto', 'game:Oto', 'settle']);
  proxy.fault = null;
  await inStep(d, 'the offline computer is in step once the server can be reached');
  const entries = await roster(classDir);
  const nia = entries.find((e) => e.name === 'Nia');
  const oto = entries.find((e) => e.name === 'Oto');
  check(
    here && oto?.number === here && nia && nia.number !== here,
    'a player added offline is numbered by the class folder when its number went to another',
    JSON.stringify({ here, nia, oto, taken: taken.lines }),
  );
  await checkClass(check, 'renumbered', classDir, { Nia: 1, Oto: 1 });
  await other.close();

  // A listing that names files elsewhere: nothing outside the class folder is read or kept.
  proxy.fault = {
    listing: (xml) =>
      xml.replace(
        '</D:multistatus>',
        [
          '/etc/passwd',
          '/lexova/class/trk/pupils/../../../x',
          'http://example.com/lexova/class/trk/pupils/trk77',
        ]
          .map(
            (href) =>
              `<D:response><D:href>${href}</D:href><D:propstat><D:prop><D:getetag>"x"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>`,
          )
          .join('') + '</D:multistatus>',
      ),
  };
  const hostile = await d.play(['settle']);
  check(
    proxy.faulted > 0 && lastLine(hostile) === 'IN STEP',
    'a hostile listing is passed over',
    hostile.out + hostile.err,
  );
  proxy.fault = null;
  const outside = proxy.requested.filter((r) => !r.split(' ')[1].startsWith('/lexova/class/'));
  check(
    outside.length === 0,
    'the desktop asks for nothing outside the class folder',
    `${outside}`,
  );
  const kept = [...(await d.files()).keys()].filter(
    (p) => p.includes('/class-folders/') && /\/(pupils|trk)\//.test(p),
  );
  check(
    kept.every((p) =>
      /\/(pupils\/(names\.txt|\d+(\.games)?)|trk\/pupils\/trk(names\.txt|\d+(\.games)?))$/.test(p),
    ),
    "the desktop's copy holds the player folders' own files only",
    `${kept}`,
  );
  await d.close();
  await proxy.stop();
}

// The login is in the keyring, in no file of the computer in the clear.
async function loginKept(d) {
  const files = await d.files();
  const clear = [...files].filter(([, bytes]) => bytes.includes(login.password)).map(([p]) => p);
  check(clear.length === 0, 'no file of the desktop computer holds the password', `${clear}`);
  const settings = [...files.keys()].filter((p) => p.includes('/config/'));
  check(
    [...files.keys()].some((p) => p.includes('/keyrings/')) &&
      settings.every((p) => !files.get(p).includes(login.username)),
    'the keyring holds the login and the settings do not',
    `${[...files.keys()]}`,
  );
  const fresh = await new DesktopComputer({
    driver,
    program,
    name: 'nologin',
    address: d.address,
  }).open();
  const refused = await fresh.exportCsv();
  check(
    refused.code === 1 && refused.err.includes('the server asks for a login'),
    'a computer without the login is refused, and says why',
    refused.err,
  );
  await fresh.close();
}

async function onApache(browser) {
  const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  const server = await startApache({ site, classDir, users });
  try {
    const [d1, d2] = await allAtOnce('Apache', browser, server, classDir);
    // Two copies of the program on one computer at once share its copy and its outbox.
    const both = await d1.playTogether(
      ['Pia', 'Quin'].map((n) => ['trekkan', `add:${n}`, `game:${n}`, 'settle']),
    );
    check(
      both.every((r) => lastLine(r) === 'IN STEP'),
      'two copies of the program on one computer are in step',
      both.map((r) => r.out + r.err).join('\n'),
    );
    await checkClass(check, 'two copies', classDir, { Pia: 1, Quin: 1 });
    await loginKept(d1);
    await closedOffline(server, classDir, d1);
    await faults(server, classDir);
    await d1.close();
    await d2.close();
  } finally {
    await server.stop();
    await rm(classDir, { recursive: true, force: true });
  }
}

async function onRclone(browser) {
  const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  const server = await startRclone({ site, classDir, users });
  try {
    const desktops = await allAtOnce('rclone', browser, server, classDir);
    await Promise.all(desktops.map((d) => d.close()));
  } finally {
    await server.stop();
    await rm(classDir, { recursive: true, force: true });
  }
}

const browser = await launchChromium();
try {
  await onApache(browser);
  await onRclone(browser);
} catch (error) {
  check(false, 'the desktop class folder checks run to their end', error.stack);
} finally {
  await browser.close();
}
process.exit(summary('desktop class folder checks'));
