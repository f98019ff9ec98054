// node tests/traces.mjs SITE FIXTURES: runs each game's seeded-game trace in Debian's headless
// Chromium and compares it byte for byte with the fixture that the desktop build's trace is
// checked against. Prints one line per game; exits 1 when a trace differs.
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { serveSite } from './SiteServer.mjs';

const [site, fixtures] = process.argv.slice(2);
const { server, origin } = await serveSite(site);
// Chromium refuses its sandbox to root (CI runs as root); the pages are the project's own.
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
let failed = 0;
try {
  for (const game of ['trekkan', 'dabbit']) {
    const page = await browser.newPage();
    page.on('pageerror', (error) => console.error(`${game}: page error: ${error.message}`));
    await page.goto(`${origin}/trace.html?game=${game}`);
    await page.waitForFunction(() => window.traceResult !== undefined, { timeout: 60000 });
    const result = await page.evaluate(() => window.traceResult);
    const expected = await readFile(path.join(fixtures, `${game}-seeded.trace`), 'utf8');
    if (result.code === 0 && result.text === expected) {
      console.log(`${game}: the browser's trace matches the fixture (${expected.length} bytes)`);
    } else {
      failed += 1;
      const got = result.text.split('\n');
      const want = expected.split('\n');
      const line = got.findIndex((text, i) => text !== want[i]);
      console.log(`${game}: the browser's trace differs (exit ${result.code}) at line ${line + 1}: ` +
                  `"${got[line]}" instead of "${want[line]}"`);
    }
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
