// node tests/seeded-games.mjs CHECKS FIXTURES [SHOTS]: each game's seeded won game in Debian's
// headless Chromium, checked against the fixtures the desktop build is checked against: the trace
// of the trace page byte for byte, and the checksum of every stage update of the stage page,
// where the stage core draws the game with the desktop's pictures. With SHOTS, also keeps a
// screenshot of each game's stage page after two seconds of play at 25 updates a second. Prints
// one line per check; exits 1 when one differs.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { launchChromium, serveSite } from './SiteServer.mjs';

// The check pages, built beside the site (build-web/checks/).
const [checks, fixtures, shots] = process.argv.slice(2);
const { server, origin } = await serveSite(checks);
const browser = await launchChromium();
let failed = 0;

// Opens `page` of the site and returns what it leaves in window[result].
async function resultOf(page, game, result) {
  const tab = await browser.newPage();
  tab.on('pageerror', (error) => console.error(`${game}: page error: ${error.message}`));
  await tab.goto(`${origin}/${page}`);
  await tab.waitForFunction((name) => window[name] !== undefined, { timeout: 120000 }, result);
  const value = await tab.evaluate((name) => window[name], result);
  await tab.close();
  return value;
}

async function compare(game, what, text, fixture) {
  const expected = await readFile(path.join(fixtures, fixture), 'utf8');
  if (text === expected) {
    console.log(`${game}: the browser's ${what} are the desktop's (${expected.length} bytes)`);
    return;
  }
  failed += 1;
  const got = text.split('\n');
  const want = expected.split('\n');
  const line = got.findIndex((row, i) => row !== want[i]);
  console.log(
    `${game}: the browser's ${what} differ at line ${line + 1}: ` +
      `"${got[line]}" instead of "${want[line]}"`,
  );
}

try {
  for (const game of ['trekkan', 'dabbit']) {
    const trace = await resultOf(`trace.html?game=${game}`, game, 'traceResult');
    await compare(game, 'trace lines', trace.code === 0 ? trace.text : '', `${game}-seeded.trace`);
    const stage = await resultOf(`stage.html?game=${game}&check`, game, 'stageResult');
    await compare(game, 'stage updates', stage.ok ? stage.frames : '', `${game}-seeded.frames`);
    if (shots) {
      const tab = await browser.newPage();
      await tab.setViewport({ width: 1024, height: 808 });
      // The stage as it stands after its first 50 updates (two seconds of play).
      await tab.goto(`${origin}/stage.html?game=${game}&upto=50`);
      await tab.waitForFunction(() => window.stageShown === true, { timeout: 120000 });
      await tab.screenshot({ path: path.join(shots, `stage-${game}.png`) });
      await tab.close();
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
