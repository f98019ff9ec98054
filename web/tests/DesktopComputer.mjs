// A desktop computer of a class for the class folder checks: a folder of its own for the
// program, its settings (XDG_CONFIG_HOME), its data (XDG_DATA_HOME: the copy of the class folder
// and its outbox) and its keyring, a real GNOME keyring in a D-Bus session of each run's own.
// Each run is a process of the desktop program (the test program lexova-class-desktop over the
// real menu, game windows and control, or the lexova program itself for its command line), with
// PlayerFolder set to the class folder's address.
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readFile, readdir, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

// Runs `command` in a D-Bus session with the computer's keyring unlocked.
const inSession = [
  '--',
  'sh',
  '-c',
  'printf %s "$KEYRING_UNLOCK" | gnome-keyring-daemon --unlock --components=secrets ' +
    '>/dev/null 2>&1; exec "$@"',
  'keyring',
];

export class DesktopComputer {
  // `driver`: lexova-class-desktop; `program`: the lexova program; `address`: the class folder.
  constructor({ driver, program, name, address }) {
    Object.assign(this, { driver, program, name, address });
  }

  async open() {
    this.dir = await mkdtemp(path.join(os.tmpdir(), `lexova-desktop-${this.name}-`));
    for (const sub of ['home/.cache', 'data', 'config', 'runtime'])
      await mkdir(path.join(this.dir, sub), { recursive: true, mode: 0o700 });
    return this;
  }

  environment(address = this.address) {
    return {
      PATH: process.env.PATH,
      HOME: path.join(this.dir, 'home'),
      XDG_DATA_HOME: path.join(this.dir, 'data'),
      XDG_CONFIG_HOME: path.join(this.dir, 'config'),
      XDG_RUNTIME_DIR: path.join(this.dir, 'runtime'),
      KEYRING_UNLOCK: `keyring of ${this.name}`,
      LEXOVA_PLAYER_DIR: address,
      QT_QPA_PLATFORM: 'offscreen',
      SDL_AUDIODRIVER: 'dummy',
    };
  }

  async spawn(command, args, { input = null, address = this.address } = {}) {
    const child = run('dbus-run-session', [...inSession, command, ...args], {
      env: this.environment(address),
      timeout: 240000,
      maxBuffer: 16 * 1024 * 1024,
    });
    if (input !== null) child.child.stdin.end(input);
    try {
      const { stdout, stderr } = await child;
      return { code: 0, out: stdout, err: stderr };
    } catch (error) {
      return {
        code: error.code ?? -1,
        out: error.stdout ?? '',
        err: error.stderr ?? String(error),
      };
    }
  }

  // Keeps the login in the computer's keyring (lexova --class-folder-login).
  login(user, password) {
    return this.spawn(this.program, ['--class-folder-login'], { input: `${user}\n${password}\n` });
  }

  // One run of the program doing `actions` (see lexova-class-desktop); resolves to its lines.
  async play(actions) {
    const result = await this.spawn(this.driver, [this.dir, ...actions]);
    result.lines = result.out.split('\n').filter((l) => l);
    return result;
  }

  // Runs of the program at the same time in one login (one D-Bus session, one keyring), each
  // doing its actions; resolves to their results in order.
  async playTogether(runs) {
    const outs = runs.map((_, i) => path.join(this.dir, `together-${i}.out`));
    const script =
      runs
        .map((actions, i) => {
          if (!actions.every((a) => /^[\w:]+$/.test(a))) throw new Error(`cannot run ${actions}`);
          return `"$0" "$1" ${actions.join(' ')} > "${outs[i]}" 2>&1 &`;
        })
        .join('\n') + '\nwait';
    await this.spawn('sh', ['-c', script, this.driver, this.dir]);
    return Promise.all(
      outs.map(async (file) => {
        const out = await readFile(file, 'utf8');
        return { out, err: '', lines: out.split('\n').filter((l) => l) };
      }),
    );
  }

  exportCsv() {
    return this.spawn(this.program, ['--export-csv', '-']);
  }

  // The computer's outbox: {waiting, held, ...}, or null before it has one.
  async outbox() {
    const folders = path.join(this.dir, 'data', 'lexova', 'class-folders');
    for (const folder of await readdir(folders).catch(() => [])) {
      const file = path.join(folders, folder, 'lexova-outbox.json');
      const text = await readFile(file, 'utf8').catch(() => null);
      if (text !== null) return JSON.parse(text);
    }
    return null;
  }

  // Every file the computer keeps (its settings, data and home), path → bytes.
  async files() {
    const found = new Map();
    const walk = async (dir) => {
      for (const entry of await readdir(dir, { withFileTypes: true }).catch(() => [])) {
        const at = path.join(dir, entry.name);
        if (entry.isDirectory()) await walk(at);
        else if (entry.isFile()) found.set(at, await readFile(at));
      }
    };
    await walk(this.dir);
    return found;
  }

  close() {
    return rm(this.dir, { recursive: true, force: true });
  }
}
