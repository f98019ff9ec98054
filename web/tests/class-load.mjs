// node tests/class-load.mjs SITE FIXTURES [DEVICES] [GAMES]: a class's load on one class folder,
// measured, not checked for speed: DEVICES browser contexts (40 unless given) each add a player
// and play GAMES seeded Trekkan games (25 unless given) against one local Apache with the server
// package's configuration, each game as fast as the page plays it (the checks fire the ticks),
// the next once the last has reached the server. Prints the games per second, the requests to the class folder per
// game, the 95th percentile of the time from a game's end to its detail line reaching the
// server, and how many games the class folder lacks or holds twice (both must be 0).
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { devices } from './ClassDevice.mjs';
import { gamesOf, roster } from './ClassFolderFiles.mjs';
import { startApache } from './DavServers.mjs';
import { launchChromium } from './SiteServer.mjs';

const [site, fixtures, deviceCount = '40', gameCount = '25'] = process.argv.slice(2);
const DEVICES = Number(deviceCount);
const GAMES = Number(gameCount);
const login = { username: 'teacher', password: 'chalk and cheese' };

const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
const server = await startApache({
  site: path.resolve(site),
  classDir,
  users: [{ name: login.username, password: login.password }],
});
const browser = await launchChromium();
const errors = [];
try {
  const names = Array.from({ length: DEVICES }, (_, i) => `Child ${i + 1}`);
  const class_ = await devices(browser, server.base, names, {
    fixtures: path.resolve(fixtures),
    login,
    onError: (message) => errors.push(message),
  });
  let requests = 0;
  const tally = new Map();
  const reached = [];
  for (const device of class_) {
    device.ended = [];
    device.page.on('request', (r) => r.url().includes('/class/') && (requests += 1));
    device.page.on('response', (r) => {
      if (!r.url().includes('/class/')) return;
      const kind = `${r.request().method()} ${r.status()}`;
      tally.set(kind, (tally.get(kind) ?? 0) + 1);
    });
    device.page.on('response', (r) => {
      if (r.request().method() === 'PUT' && r.url().endsWith('.games') && r.ok()) {
        const ended = device.ended.shift();
        if (ended) reached.push(Date.now() - ended);
      }
    });
  }
  const connected = await Promise.all(class_.map((d) => d.connect()));
  const said = [...new Set(connected)].map(
    (t) => `${connected.filter((c) => c === t).length}× ${t}`,
  );
  console.log(`connecting: ${said.join(' | ')}`);
  const start = Date.now();
  await Promise.all(
    class_.map(async (device) => {
      for (let game = 0; game < GAMES; game += 1) {
        await device.play(device.name, game === 0);
        device.ended.push(Date.now());
        // As a child looks at the end of a game before the next: the page is not kept busy by
        // the next game's ticks while the last one goes to the server.
        while (await device.waiting()) await new Promise((resolve) => setTimeout(resolve, 50));
      }
      await device.inStep(300);
    }),
  );
  const seconds = (Date.now() - start) / 1000;

  let lacking = 0;
  let twice = 0;
  const entries = await roster(classDir);
  for (const name of names) {
    const found = entries.filter((e) => e.name === name);
    const [games] = found.length === 1 ? await gamesOf(classDir, found[0].number) : [0];
    lacking += Math.max(0, GAMES - games);
    twice += Math.max(0, games - GAMES) + Math.max(0, found.length - 1);
    if (games !== GAMES || found.length !== 1) {
      const device = class_[names.indexOf(name)];
      console.log(
        `${name}: ${found.length} entries, ${games} games; the device says ` +
          `"${await device.line()}" with ${await device.waiting()} waiting`,
      );
    }
  }
  reached.sort((a, b) => a - b);
  const p95 = reached[Math.floor(reached.length * 0.95)] ?? NaN;
  console.log(`devices: ${DEVICES}, games each: ${GAMES}, in ${seconds.toFixed(1)} s`);
  console.log(`games per second: ${((DEVICES * GAMES) / seconds).toFixed(2)}`);
  console.log(
    `requests to the class folder per game: ${(requests / (DEVICES * GAMES)).toFixed(1)}`,
  );
  console.log(`requests by answer: ${[...tally].map(([k, n]) => `${k}: ${n}`).join(', ')}`);
  console.log(`time from a game's end to the server, 95th percentile: ${p95} ms`);
  console.log(`games lacking: ${lacking}, games or players twice: ${twice}`);
  if (errors.length) console.log(`page errors: ${errors.join('; ')}`);
  process.exitCode = lacking || twice || errors.length ? 1 : 0;
} finally {
  await browser.close();
  await server.stop();
  await rm(classDir, { recursive: true, force: true });
}
