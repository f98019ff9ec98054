// node tests/opus-sounds.mjs SITE PROGRAM: the site's Opus sounds against the desktop program's
// WAV files they are made from. In Debian's headless Chromium, Web Audio decodes every sound of
// the site, and each must last as long as its WAV file within 10 ms (the games time their steps
// by a sound's length). Then the speech check (assets/sounds/measure-words.sh) hears the words
// decoded from Opus (opusdec) and the WAV words: the Opus words must score within the
// recogniser's own wavering of the WAV words' score. Prints one line per check and
// `N passed, N failed` last; exits 1 when one failed.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { tally } from './CheckTally.mjs';
import { launchChromium, serveSite } from './SiteServer.mjs';

const run = promisify(execFile);
const [site, program] = process.argv.slice(2).map((p) => path.resolve(p));
const measureWords = fileURLToPath(
  new URL('../../assets/sounds/measure-words.sh', import.meta.url),
);
const folders = ['sounds', 'trk/sounds'];
const { check, summary } = tally();

// A WAV file's length in seconds, from its header: the data chunk's bytes over the bytes a second.
function wavSeconds(bytes) {
  let at = 12;
  let perSecond = 0;
  while (at + 8 <= bytes.length) {
    const id = bytes.toString('latin1', at, at + 4);
    const size = bytes.readUInt32LE(at + 4);
    if (id === 'fmt ') perSecond = bytes.readUInt32LE(at + 16);
    if (id === 'data') return size / perSecond;
    at += 8 + size + (size % 2);
  }
  throw new Error('no data chunk');
}

async function lengthsInChromium() {
  const { server, origin } = await serveSite(site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(`${origin}/`);
    const addresses = [];
    for (const folder of folders)
      for (const name of await readdir(path.join(site, 'program', folder)))
        addresses.push(`program/${folder}/${name}`);
    const decoded = await page.evaluate(async (list) => {
      const context = new OfflineAudioContext(1, 1, 48000);
      const out = {};
      for (const address of list) {
        const bytes = await (await fetch(address)).arrayBuffer();
        out[address] = (await context.decodeAudioData(bytes)).duration;
      }
      return out;
    }, addresses);
    const wrong = [];
    let widest = 0;
    for (const folder of folders) {
      for (const wav of (await readdir(path.join(program, folder))).filter((n) =>
        n.endsWith('.wav'),
      )) {
        const address = `program/${folder}/${wav.replace(/\.wav$/, '.opus')}`;
        const want = wavSeconds(await readFile(path.join(program, folder, wav)));
        const off = Math.abs((decoded[address] ?? -1) - want);
        widest = Math.max(widest, off);
        if (!(off <= 0.01)) wrong.push(`${address}: ${decoded[address]} s, not ${want} s`);
      }
    }
    check(
      wrong.length === 0 && Object.keys(decoded).length === addresses.length,
      `Chromium decodes all ${addresses.length} Opus sounds, each as long as its WAV file ` +
        `within 10 ms (the widest difference ${(widest * 1000).toFixed(2)} ms)`,
      wrong.join('; '),
    );
  } finally {
    await browser.close();
    server.close();
  }
}

// How many words the speech check hears right over a program folder, and its score line.
async function speechScore(folder) {
  const { stdout } = await run('sh', [measureWords, folder], { maxBuffer: 16 * 1024 * 1024 });
  const line = stdout.split('\n').find((l) => l.startsWith('accuracy:')) ?? stdout;
  return { right: Number(line.match(/^accuracy: (\d+) /)?.[1] ?? -1), line };
}

// The recogniser hears a word differently for a change nobody hears: the WAV words played 0.1 dB
// quieter score one word more (151 of 202 instead of 150). Two words either way is that wavering;
// Opus at 12 kbit/s loses eight, at 8 kbit/s nearly all.
const WAVERING = 2;

async function speechAlike() {
  const decoded = await mkdtemp(path.join(os.tmpdir(), 'lexova-opus-words-'));
  try {
    for (const folder of folders) {
      await mkdir(path.join(decoded, folder), { recursive: true });
      for (const name of await readdir(path.join(site, 'program', folder))) {
        await run('opusdec', [
          '--quiet',
          path.join(site, 'program', folder, name),
          path.join(decoded, folder, name.replace(/\.opus$/, '.wav')),
        ]);
      }
    }
    const [wav, opus] = await Promise.all([speechScore(program), speechScore(decoded)]);
    check(
      wav.right > 0 && opus.right >= wav.right - WAVERING,
      `the speech check hears the Opus words as well as the WAV words (WAV ${wav.line}; ` +
        `Opus ${opus.line})`,
      opus.line,
    );
  } finally {
    await rm(decoded, { recursive: true, force: true });
  }
}

try {
  await lengthsInChromium();
  await speechAlike();
} catch (error) {
  check(false, 'the sound checks run to their end', error.stack);
}
process.exit(summary('sound checks'));
