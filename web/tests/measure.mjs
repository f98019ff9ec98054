// node tests/measure.mjs SITE: Lexova's size and speed in the browser, in figures. The whole
// site's size; the time from opening the page to the menu, from this machine's own server in a
// fresh headless Chromium (the median of five); and the period of a game's ticks at 25 a second,
// measured between the page's own timer ticks while Trekkan is played for ten seconds; and the
// page's renderer's CPU while Trekkan plays for 20 s, as a share of one core, from /proc; and how
// far a finger reaches each of Trekkan's controls on a 768 x 1024 touch screen.
import { readFileSync, readdirSync } from 'node:fs';
import { readFile, readdir, stat } from 'node:fs/promises';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { hitAreas } from './HitAreas.mjs';
import { PageDriver } from './PageDriver.mjs';
import { launchChromium, serveSite } from './SiteServer.mjs';

const [site] = process.argv.slice(2);

async function sizeOf(dir) {
  let total = 0;
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const p = path.join(dir, entry.name);
    total += entry.isDirectory() ? await sizeOf(p) : (await stat(p)).size;
  }
  return total;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
};

// The CPU seconds (user and system) a process has used, from /proc/PID/stat.
function cpuSeconds(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100; // utime, stime in clock ticks
}

const bytes = await sizeOf(site);
console.log(`site size: ${(bytes / 1e6).toFixed(2)} MB (${bytes} bytes)`);

// What the menu needs (the program) as a server that compresses sends it (the lexova-web
// package's Apache, with gzip); each game's pictures come when the game is first opened, and GIF
// pictures do not shrink.
let plain = 0;
let sent = 0;
for (const file of ['lexova-web.wasm', 'lexova-web.js']) {
  const content = await readFile(path.join(site, file));
  const packed = gzipSync(content, { level: 6 }).length;
  plain += content.length;
  sent += packed;
  console.log(`${file}: ${content.length} bytes, ${packed} with gzip`);
}
console.log(`the program the menu needs: ${plain} bytes, ${sent} as a compressing server sends it`);
for (const folder of ['program/trk/pics', 'program/pics'])
  console.log(
    `the pictures in ${folder}, loaded with their game: ${await sizeOf(path.join(site, folder))} bytes`,
  );

const { server, origin } = await serveSite(site);
try {
  const starts = [];
  for (let i = 0; i < 5; i += 1) {
    const browser = await launchChromium(); // a fresh profile: nothing cached
    const page = await browser.newPage();
    const begun = Date.now();
    await page.goto(`${origin}/`);
    await page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
    starts.push(Date.now() - begun);
    await browser.close();
  }
  console.log(`first start to the menu: median ${median(starts)} ms (${starts.join(', ')} ms)`);

  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(`${origin}/`);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#open-trekkan');
  await page.waitForFunction(
    () => window.lexovaWindow && window.lexovaWindow.state && window.lexovaWindow.state.playBar,
    { timeout: 120000 },
  );
  await page.click('#play-button');
  const periods = await page.evaluate(
    () =>
      new Promise((resolve) => {
        const times = [];
        window.lexovaWindow.onTick = (t) => times.push(t);
        setTimeout(() => {
          window.lexovaWindow.onTick = null;
          resolve(times.slice(1).map((t, i) => t - times[i]));
        }, 10000);
      }),
  );
  // The renderer while the game goes on: 20 s of play (the boys carrying blocks, the camels).
  const chrome = browser.process().pid;
  const pids = readdirSync('/proc')
    .filter((e) => /^\d+$/.test(e))
    .map(Number);
  const mine = pids.filter((pid) => {
    try {
      let at = pid;
      for (let i = 0; i < 6 && at > 1; i += 1) {
        const stat = readFileSync(`/proc/${at}/stat`, 'utf8');
        at = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        if (at === chrome)
          return readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes('--type=renderer');
      }
    } catch {
      // ended meanwhile
    }
    return false;
  });
  const before = mine.map(cpuSeconds);
  const begunAt = Date.now();
  await new Promise((resolve) => setTimeout(resolve, 20000));
  const used = mine.map(cpuSeconds).reduce((sum, t, i) => sum + t - before[i], 0);
  const share = (100 * used) / ((Date.now() - begunAt) / 1000);
  await browser.close();
  console.log(`renderer CPU while playing: ${share.toFixed(1)} % of one core over 20 s`);
  console.log(
    `tick period while playing: median ${median(periods).toFixed(2)} ms, ` +
      `10th to 90th percentile ${percentile(periods, 0.1).toFixed(2)} to ` +
      `${percentile(periods, 0.9).toFixed(2)} ms, ${periods.length} ticks in 10 s`,
  );

  // The game window's controls on a 768 x 1024 touch screen: how far a finger reaches each.
  const tablet = await launchChromium();
  const touch = await tablet.newPage();
  await touch.setViewport({ width: 768, height: 1024, isMobile: true, hasTouch: true });
  await touch.goto(`${origin}/?manual`);
  await touch.waitForSelector('body[data-ready="true"]');
  await touch.tap('#open-trekkan');
  await touch.waitForFunction(() => window.lexovaWindow && window.lexovaWindow.state);
  await new PageDriver(touch).steps().tickUntil('s.playBar && s.options', 3000);
  const areas = await hitAreas(touch, '#game button, #game .option, #game select');
  await tablet.close();
  const small = areas.filter((a) => a.across < 44 || a.down < 44);
  console.log(
    `touch areas on a 768 x 1024 tablet: ${areas.length - small.length} of ${areas.length} ` +
      `controls answer a finger within 44 x 44 px; the others: ` +
      small
        .map((a) => `${a.control} ${a.across} x ${a.down} (drawn ${a.drawn.join(' x ')})`)
        .join(', '),
  );
} finally {
  server.close();
}
