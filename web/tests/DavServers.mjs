// Real WebDAV servers for the browser checks, each on 127.0.0.1 and a free port, started and
// stopped by the check that uses it. Both serve the built site at /lexova/ and a class folder at
// /lexova/class/ behind one Basic login, on one origin, as a school's server does:
//
//   startApache  Debian's Apache running the lexova-web package's own configuration
//                (packaging/web/lexova-web.conf), with its folders defined to this run's
//   startRclone  rclone's WebDAV server over a folder that holds the site and the class folder
//
// Each gives { origin, base, pid, folder, stop(), kill(), restart() }: base is origin + '/lexova/',
// pid the server's process, folder its temporary folder (configuration, logins, logs; Apache's
// error log is errorLog). stop() ends the server (SIGTERM) and removes that folder, never the
// class folder, which belongs to the caller; kill() ends it as a crash would (SIGKILL to the
// server and its workers); restart() starts it again on the same port over the same files.
//
// As root (CI), Apache's workers run as www-data: the class folder is given to www-data, and its
// parent folders must let www-data through (a folder made by mkdtemp directly in os.tmpdir() does).
import { execFile, spawn } from 'node:child_process';
import { chmod, mkdir, mkdtemp, readFile, readdir, rm, symlink, writeFile } from 'node:fs/promises';
import { readFileSync, readdirSync, rmSync } from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const run = promisify(execFile);
const source = fileURLToPath(new URL('../..', import.meta.url));
export const packageConf = path.join(source, 'packaging/web/lexova-web.conf');
const apacheModules = '/usr/lib/apache2/modules';
const asRoot = process.getuid() === 0;
// How long a server may take to answer on its port once started.
const startSeconds = 20;
// Between two tries to connect while a server starts, or two looks at a dying one's processes.
const retryMs = 20;

// What Apache needs for the package's configuration and for a Debian server's defaults around it.
const modules = [
  ['mpm_event_module', 'mod_mpm_event.so'],
  ['authz_core_module', 'mod_authz_core.so'],
  ['authz_user_module', 'mod_authz_user.so'],
  ['authn_core_module', 'mod_authn_core.so'],
  ['authn_file_module', 'mod_authn_file.so'],
  ['auth_basic_module', 'mod_auth_basic.so'],
  ['alias_module', 'mod_alias.so'],
  ['dir_module', 'mod_dir.so'],
  ['mime_module', 'mod_mime.so'],
  ['env_module', 'mod_env.so'],
  ['headers_module', 'mod_headers.so'],
  ['filter_module', 'mod_filter.so'],
  ['deflate_module', 'mod_deflate.so'],
  ['dav_module', 'mod_dav.so'],
  ['dav_fs_module', 'mod_dav_fs.so'],
];
// Debian enables compression for the whole server by default: the package's class folder must
// keep its ETags under it, so the checks run with it.
const debianDeflate = '/etc/apache2/mods-available/deflate.conf';

const running = new Set();
function endAll() {
  for (const server of running) {
    try {
      process.kill(-server.pid, 'SIGKILL');
    } catch {
      // already gone
    }
    rmSync(server.folder, { recursive: true, force: true });
  }
}
// A check that ends early, or is interrupted (the servers have process groups of their own, so
// Ctrl+C does not reach them), leaves no server and no temporary folder behind.
process.on('exit', endAll);
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.once(signal, () => {
    endAll();
    process.kill(process.pid, signal);
  });
}

async function freePort() {
  const probe = net.createServer();
  await new Promise((resolve, reject) => {
    probe.once('error', reject);
    probe.listen(0, '127.0.0.1', resolve);
  });
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function connects(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
}

// The live (not yet reaped) processes of a process group, from /proc.
function groupMembers(group) {
  const members = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    let stat;
    try {
      stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
    } catch {
      continue; // ended meanwhile
    }
    // pid (comm) state ppid pgrp ...: comm may hold spaces and parentheses, so read after the last ')'.
    const [state, , pgrp] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (Number(pgrp) === group && state !== 'Z') members.push(Number(entry));
  }
  return members;
}

async function writeLogins(file, users) {
  if (!users?.length) throw new Error('a server needs at least one login');
  let create = true;
  for (const { name, password } of users) {
    // bcrypt (-B) as a technician makes them; the lowest cost (-C 4) keeps the checks quick.
    await run('htpasswd', [create ? '-bcB' : '-bB', '-C', '4', file, name, password]);
    create = false;
  }
  await chmod(file, 0o644);
}

// One server process and what starting, stopping and crashing it means for every kind.
function serverProcess({ command, args, port, dir, logFile, name }) {
  const server = {
    origin: `http://127.0.0.1:${port}`,
    base: `http://127.0.0.1:${port}/lexova/`,
    folder: dir,
    pid: undefined,
    child: undefined,
    async restart() {
      if (server.child) await end('SIGTERM');
      await launch();
    },
    async stop() {
      await end('SIGTERM');
      await rm(dir, { recursive: true, force: true });
    },
    async kill() {
      await end('SIGKILL');
    },
  };

  async function launch() {
    let output = '';
    // A process group of its own: kill() ends the server with its workers, as a crash does.
    const child = spawn(command, args, { detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
    child.stdout.on('data', (chunk) => (output += chunk));
    child.stderr.on('data', (chunk) => (output += chunk));
    const exited = new Promise((resolve) =>
      child.once('exit', (code, signal) => resolve({ code, signal })),
    );
    child.exited = exited;
    let gone;
    exited.then((how) => (gone = how));
    server.child = child;
    server.pid = child.pid;
    running.add(server);
    const deadline = Date.now() + startSeconds * 1000;
    while (!(await connects(port))) {
      if (gone || Date.now() > deadline) {
        const log = logFile ? await readFile(logFile, 'utf8').catch(() => '') : '';
        await end('SIGKILL');
        throw new Error(
          `${name} did not start on port ${port} (${gone ? `exit ${gone.code ?? gone.signal}` : 'no answer'}):\n${output}${log}`,
        );
      }
      await pause(retryMs);
    }
  }

  async function end(signal) {
    const { child } = server;
    if (!child) return;
    if (child.exitCode === null && child.signalCode === null) {
      process.kill(signal === 'SIGKILL' ? -child.pid : child.pid, signal);
      await child.exited;
    }
    // A server stopped in order has ended its workers; after a crash, or if one lingers, they
    // are ended here, so that nothing holds the port for the restart.
    while (groupMembers(child.pid).length) {
      try {
        process.kill(-child.pid, 'SIGKILL');
      } catch {
        // the last one went meanwhile
      }
      await pause(retryMs);
    }
    running.delete(server);
    server.child = undefined;
  }

  return { server, launch };
}

// A server that does not start leaves no folder behind either.
async function started(server, launch, dir) {
  try {
    await launch();
  } catch (error) {
    await rm(dir, { recursive: true, force: true });
    throw error;
  }
  return server;
}

function checkPath(what, value) {
  if (!path.isAbsolute(value) || /["\s]/.test(value)) {
    throw new Error(`${what} must be an absolute path without spaces or quotes: ${value}`);
  }
  return path.resolve(value);
}

export async function startApache({ site, classDir, users }) {
  site = checkPath('site', site);
  classDir = checkPath('classDir', classDir);
  const dir = await mkdtemp(path.join(os.tmpdir(), 'lexova-apache-'));
  // The workers (www-data, as root) read the logins and keep the lock database here.
  await chmod(dir, 0o755);
  const lockDir = path.join(dir, 'dav');
  await mkdir(lockDir);
  const logins = path.join(dir, 'htpasswd');
  await writeLogins(logins, users);
  if (asRoot) await run('chown', ['-R', 'www-data:www-data', lockDir, classDir]);
  const port = await freePort();
  const conf = path.join(dir, 'httpd.conf');
  const lines = [
    `ServerRoot "${dir}"`,
    `ServerName 127.0.0.1`,
    `Listen 127.0.0.1:${port}`,
    `PidFile "${dir}/httpd.pid"`,
    `ErrorLog "${dir}/error.log"`,
    'LogLevel warn',
    `DefaultRuntimeDir "${dir}"`,
    `Mutex file:${dir} default`,
    ...modules.map(([name, file]) => `LoadModule ${name} ${apacheModules}/${file}`),
    // Apache refuses to serve as root; as another user it runs as that user.
    ...(asRoot ? ['User www-data', 'Group www-data'] : []),
    'TypesConfig /etc/mime.types',
    // As Debian's apache2.conf: nothing of the file system is served unless a section says so.
    '<Directory />',
    '    Options FollowSymLinks',
    '    AllowOverride None',
    '    Require all denied',
    '</Directory>',
    `IncludeOptional ${debianDeflate}`,
    `Define LEXOVA_SITE "${site}"`,
    `Define LEXOVA_CLASS "${classDir}"`,
    `Define LEXOVA_LOCKDB "${lockDir}/lockdb"`,
    `Define LEXOVA_USERS "${logins}"`,
    `Include "${packageConf}"`,
  ];
  await writeFile(conf, lines.join('\n') + '\n');
  const { server, launch } = serverProcess({
    command: '/usr/sbin/apache2',
    args: ['-f', conf, '-DFOREGROUND'],
    port,
    dir,
    logFile: path.join(dir, 'error.log'),
    name: 'Apache',
  });
  server.errorLog = path.join(dir, 'error.log');
  return started(server, launch, dir);
}

// rclone has no index page: the site's index.html, given as its directory-listing template, is
// what a GET of /lexova/ shows, as with Apache (every other folder's GET shows it too; the class
// folder is read with PROPFIND). The site's files are links into the site, followed (-L).
export async function startRclone({ site, classDir, users }) {
  site = checkPath('site', site);
  classDir = checkPath('classDir', classDir);
  const dir = await mkdtemp(path.join(os.tmpdir(), 'lexova-rclone-'));
  const served = path.join(dir, 'root', 'lexova');
  await mkdir(served, { recursive: true });
  for (const entry of await readdir(site)) {
    if (entry !== 'class') await symlink(path.join(site, entry), path.join(served, entry));
  }
  await symlink(classDir, path.join(served, 'class'));
  const logins = path.join(dir, 'htpasswd');
  await writeLogins(logins, users);
  const port = await freePort();
  const { server, launch } = serverProcess({
    command: 'rclone',
    args: [
      'serve',
      'webdav',
      path.join(dir, 'root'),
      '--addr',
      `127.0.0.1:${port}`,
      '--htpasswd',
      logins,
      '--realm',
      'Lexova',
      '--copy-links',
      '--template',
      path.join(site, 'index.html'),
      // The checks change the class folder behind the server's back: read it afresh every time.
      '--dir-cache-time',
      '0s',
      '--config',
      path.join(dir, 'rclone.conf'),
      '--cache-dir',
      path.join(dir, 'cache'),
    ],
    port,
    dir,
    name: 'rclone',
  });
  return started(server, launch, dir);
}
