// node tests/dav-servers-check.mjs SITE: the two WebDAV servers the browser checks run against
// (DavServers.mjs), each started over a class folder of its own and asked with Node's fetch what
// the page asks a school's server: the site and the class folder only with a login, a new file
// written only when none is there (If-None-Match: *) and a changed one only over the ETag read
// (If-Match), PROPFIND, LOCK and UNLOCK, no way out of the folder with "..", files kept through a
// crash and a restart, and no process left after stop(). Where rclone answers otherwise than
// Apache, the check states what rclone does. Prints one line per check and `N passed, N failed`
// last; exits 1 when one failed.
import { request as httpRequest } from 'node:http';
import { existsSync } from 'node:fs';
import { mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { startApache, startRclone } from './DavServers.mjs';

const [site] = process.argv.slice(2).map((p) => path.resolve(p));
const teacher = { name: 'teacher', password: 'chalk and cheese' };
const chromebook = { name: 'chromebook-1', password: 'Ab3:x' };
const lockBody =
  '<?xml version="1.0" encoding="utf-8"?>' +
  '<D:lockinfo xmlns:D="DAV:"><D:lockscope><D:exclusive/></D:lockscope>' +
  '<D:locktype><D:write/></D:locktype><D:owner>dav-servers-check</D:owner></D:lockinfo>';
const withoutComments = (html) => html.replace(/<!--[\s\S]*?-->/g, '');
const indexHtml = await readFile(path.join(site, 'index.html'), 'utf8');

let passed = 0;
let failed = 0;
function check(server, what, ok, detail = '') {
  if (ok) passed += 1;
  else failed += 1;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${server}: ${what}${detail ? ` (${detail})` : ''}`);
}

const authorization = ({ name, password }) =>
  'Basic ' + Buffer.from(`${name}:${password}`).toString('base64');

async function ask(server, method, where, { login = teacher, headers = {}, body } = {}) {
  const all = { ...headers };
  if (login) all.Authorization = authorization(login);
  const response = await fetch(new URL(where, server.base), { method, headers: all, body });
  const bytes = Buffer.from(await response.arrayBuffer());
  return { status: response.status, headers: response.headers, text: bytes.toString(), bytes };
}

// fetch resolves "..": this asks for the path exactly as written.
function askRaw(server, method, rawPath, body) {
  return new Promise((resolve, reject) => {
    const { port } = new URL(server.origin);
    const sent = httpRequest(
      {
        host: '127.0.0.1',
        port,
        method,
        path: rawPath,
        headers: { Authorization: authorization(teacher) },
      },
      (response) => {
        response.resume();
        response.on('end', () => resolve(response.statusCode));
      },
    );
    sent.on('error', reject);
    sent.end(body);
  });
}

function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

async function answers(server) {
  try {
    await fetch(server.base);
    return true;
  } catch {
    return false;
  }
}

async function checkServer(name, start) {
  const isApache = name === 'Apache';
  const classDir = await mkdtemp(path.join(os.tmpdir(), 'lexova-class-'));
  await mkdir(path.join(classDir, 'pupils'));
  await mkdir(path.join(classDir, 'trk', 'pupils'), { recursive: true });
  // A file the desktop program wrote into the folder before the server started.
  await writeFile(path.join(classDir, 'pupils', 'names.txt'), 'Zoë\r\n');
  const server = await start({ site, classDir, users: [teacher, chromebook] });
  try {
    let r = await ask(server, 'GET', '', { login: null });
    check(name, 'the site without a login: 401', r.status === 401, `${r.status}`);
    check(
      name,
      'a Basic login is asked for',
      /^Basic /i.test(r.headers.get('www-authenticate') ?? ''),
      r.headers.get('www-authenticate'),
    );
    r = await ask(server, 'GET', '', { login: { name: 'teacher', password: 'wrong' } });
    check(name, 'the site with a wrong password: 401', r.status === 401, `${r.status}`);
    r = await ask(server, 'GET', '');
    check(name, 'the site with the login: 200', r.status === 200, `${r.status}`);
    check(
      name,
      isApache ? 'its page is index.html' : 'its page is index.html but for its HTML comments',
      isApache ? r.text === indexHtml : withoutComments(r.text) === withoutComments(indexHtml),
    );
    r = await ask(server, 'GET', 'lexova-web.wasm', { login: chromebook });
    check(
      name,
      'the engine for a second login, as application/wasm',
      r.status === 200 && r.headers.get('content-type') === 'application/wasm',
      `${r.status} ${r.headers.get('content-type')}`,
    );
    r = await ask(server, 'PROPFIND', 'class/pupils/', { login: null, headers: { Depth: '1' } });
    check(name, 'the class folder without a login: 401', r.status === 401, `${r.status}`);
    r = await ask(server, 'GET', 'class/pupils/names.txt', { login: null });
    check(name, 'a class file without a login: 401', r.status === 401, `${r.status}`);

    const file = 'class/pupils/check.txt';
    const ifNoneMatch = { 'If-None-Match': '*' };
    r = await ask(server, 'PUT', file, { headers: ifNoneMatch, body: 'first' });
    check(name, 'a new file with If-None-Match: *: 201', r.status === 201, `${r.status}`);
    r = await ask(server, 'PUT', file, { headers: ifNoneMatch, body: 'second' });
    let kept = await readFile(path.join(classDir, 'pupils', 'check.txt'), 'utf8');
    if (isApache) {
      check(
        name,
        'again over the existing file: 412, unchanged',
        r.status === 412 && kept === 'first',
        `${r.status}`,
      );
    } else {
      check(
        name,
        'again: rclone does not look at If-None-Match and writes over the file',
        r.status === 201 && kept === 'second',
        `${r.status}`,
      );
    }
    r = await ask(server, 'GET', file);
    const etag = r.headers.get('etag') ?? '';
    check(name, 'a GET gives the file and its ETag', r.status === 200 && etag !== '', etag);
    if (isApache) {
      // FileETag Digest: strong at once, where "MTime Size" would give W/"..." for a second.
      check(name, 'the ETag of a file written just now is strong', !etag.startsWith('W/'), etag);
    }
    r = await ask(server, 'GET', file, { headers: { 'Accept-Encoding': 'gzip, br' } });
    check(
      name,
      'a class file is never compressed and keeps its ETag',
      !r.headers.get('content-encoding') && r.headers.get('etag') === etag,
      `${r.headers.get('content-encoding') ?? 'identity'} ${r.headers.get('etag')}`,
    );
    r = await ask(server, 'PUT', file, {
      headers: { 'If-Match': '"not-its-etag"' },
      body: 'third',
    });
    kept = await readFile(path.join(classDir, 'pupils', 'check.txt'), 'utf8');
    if (isApache) {
      check(
        name,
        'a PUT with a wrong If-Match: 412, unchanged',
        r.status === 412 && kept !== 'third',
        `${r.status}`,
      );
    } else {
      check(
        name,
        'a PUT with a wrong If-Match: rclone does not look at it and writes',
        r.status === 201 && kept === 'third',
        `${r.status}`,
      );
    }
    const current = (await ask(server, 'GET', file)).headers.get('etag');
    r = await ask(server, 'PUT', file, { headers: { 'If-Match': current }, body: 'fourth' });
    kept = await readFile(path.join(classDir, 'pupils', 'check.txt'), 'utf8');
    check(
      name,
      'a PUT with the ETag just read writes',
      (r.status === 204 || r.status === 201) && kept === 'fourth',
      `${r.status}`,
    );
    r = await ask(server, 'GET', file, { headers: { 'If-Match': '"not-its-etag"' } });
    check(name, 'a GET with a wrong If-Match: 412', r.status === 412, `${r.status}`);

    await writeFile(path.join(classDir, 'pupils', '7'), 'a progress file');
    r = await ask(server, 'PROPFIND', 'class/pupils/', { headers: { Depth: '1' } });
    check(
      name,
      'PROPFIND lists the folder with ETags, a file written beside the server too',
      r.status === 207 &&
        r.text.includes('/lexova/class/pupils/check.txt') &&
        r.text.includes('/lexova/class/pupils/7<') &&
        r.text.includes('getetag'),
      `${r.status}`,
    );

    r = await ask(server, 'LOCK', file, {
      headers: { Depth: '0', Timeout: 'Second-600', 'Content-Type': 'application/xml' },
      body: lockBody,
    });
    const token = r.headers.get('lock-token') ?? '';
    check(
      name,
      'LOCK: 200 with a lock token',
      r.status === 200 && token !== '',
      `${r.status} ${token}`,
    );
    r = await ask(server, 'PUT', file, { body: 'not locked by me' });
    check(name, 'a PUT without the token of the lock: 423', r.status === 423, `${r.status}`);
    r = await ask(server, 'PUT', file, { headers: { If: `(${token})` }, body: 'fifth' });
    check(name, 'a PUT with the token writes', r.status === 204 || r.status === 201, `${r.status}`);
    r = await ask(server, 'UNLOCK', file, { headers: { 'Lock-Token': token } });
    check(name, 'UNLOCK: 204', r.status === 204, `${r.status}`);
    r = await ask(server, 'PUT', file, { body: 'sixth' });
    check(name, 'a PUT after UNLOCK writes', r.status === 204 || r.status === 201, `${r.status}`);

    const outside = path.join(os.tmpdir(), `lexova-outside-${process.pid}`);
    const escapes = [
      ['GET', '/lexova/class/../../../../etc/passwd'],
      ['GET', '/lexova/class/%2e%2e/%2e%2e/%2e%2e/%2e%2e/etc/passwd'],
      ['PUT', `/lexova/class/pupils/../../../../../../..${outside}`],
    ];
    for (const [method, rawPath] of escapes) {
      const status = await askRaw(server, method, rawPath, method === 'PUT' ? 'x' : undefined);
      check(
        name,
        `${method} ${rawPath} is refused`,
        status >= 400 && !existsSync(outside),
        `${status}`,
      );
    }

    if (isApache) {
      r = await ask(server, 'GET', 'sw.js');
      check(
        name,
        'the offline worker is fetched fresh',
        /no-cache/.test(r.headers.get('cache-control') ?? ''),
        r.headers.get('cache-control'),
      );
      r = await ask(server, 'GET', 'lexova-web.wasm', { headers: { 'Accept-Encoding': 'gzip' } });
      const wasmEtag = r.headers.get('etag');
      check(name, 'the engine is sent compressed', r.headers.get('content-encoding') === 'gzip');
      r = await ask(server, 'GET', 'lexova-web.wasm', {
        headers: { 'Accept-Encoding': 'gzip', 'If-None-Match': wasmEtag },
      });
      check(name, 'and its compressed ETag gets 304', r.status === 304, `${r.status} ${wasmEtag}`);
      r = await ask(server, 'PUT', 'planted.html', { body: '<script></script>' });
      check(name, 'the site cannot be written', r.status === 405, `${r.status}`);
      r = await ask(server, 'GET', 'class/pupils/names.txt');
      check(
        name,
        'a class file is data, never a page',
        r.headers.get('content-type') === 'application/octet-stream' &&
          r.headers.get('cache-control') === 'no-store',
        `${r.headers.get('content-type')}, ${r.headers.get('cache-control')}`,
      );
      r = await ask(server, 'PUT', 'class/pupils/too-large', { body: Buffer.alloc(9 << 20) });
      check(name, 'a file over 8 MB is refused: 413', r.status === 413, `${r.status}`);
    }

    // A lock taken before a crash: Apache keeps it in its lock database, rclone in memory.
    r = await ask(server, 'LOCK', file, {
      headers: { Depth: '0', Timeout: 'Second-600', 'Content-Type': 'application/xml' },
      body: lockBody,
    });
    const pid = server.pid;
    await server.kill();
    check(name, 'kill() ends the server at once', !alive(pid) && !(await answers(server)));
    await server.restart();
    r = await ask(server, 'GET', file);
    check(
      name,
      'after a crash and restart() the files are there',
      r.status === 200 && r.text === 'sixth',
      `${r.status}`,
    );
    r = await ask(server, 'PUT', file, { body: 'seventh' });
    if (isApache) {
      check(
        name,
        'and the lock taken before the crash still holds: 423',
        r.status === 423,
        `${r.status}`,
      );
    } else {
      check(
        name,
        'and the lock taken before the crash is gone (rclone keeps locks in memory)',
        r.status === 201,
        `${r.status}`,
      );
    }
  } finally {
    const pid = server.pid;
    await server.stop();
    check(name, 'stop() leaves no process of the server', !alive(pid), `pid ${pid}`);
    check(name, 'stop() removes its temporary folder', !existsSync(server.folder), server.folder);
    check(
      name,
      'stop() keeps the class folder',
      existsSync(path.join(classDir, 'pupils', 'check.txt')),
    );
    await rm(classDir, { recursive: true, force: true });
  }
}

for (const [name, start] of [
  ['Apache', startApache],
  ['rclone', startRclone],
]) {
  try {
    await checkServer(name, start);
  } catch (error) {
    check(name, 'the checks ran to their end', false, error.stack);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
