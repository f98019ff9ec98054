// The class folder's files over WebDAV: read a file with its ETag, lock it, write it only if
// nobody changed it meanwhile (under the lock, and If-Match with the ETag it was read with or
// If-None-Match: * for a new file), list a folder.
// Every failure is a ServerError whose message a teacher can act on.

import { boundedBytes } from '../bounded.js';

export class ServerError extends Error {
  // kind: 'offline', 'login', 'forbidden', 'missing', 'full', 'damaged', 'busy', 'refused' or
  // 'server'
  constructor(kind, message) {
    super(message);
    this.kind = kind;
  }
}

const MESSAGES = {
  401: ['login', 'the server asks for a login: sign in to the class folder (reload the page)'],
  403: ['forbidden', 'the server does not let this login change the class folder'],
  404: ['missing', 'the class folder is not on the server at that address'],
  409: ['missing', 'the class folder is not on the server at that address'],
  423: ['busy', 'another device is changing the same file'],
  507: ['full', 'the server has no room left for the class folder'],
};

// The class folder, or one of its player folders, is not where it was.
export const folderMissing = () => new ServerError(...MESSAGES[404]);

function failure(response, what) {
  const [kind, message] = MESSAGES[response.status] ?? [
    'server',
    `the server could not ${what} (it answered ${response.status} ${response.statusText})`.trim(),
  ];
  return new ServerError(kind, message);
}

async function send(method, url, headers = {}, body = undefined) {
  try {
    return await fetch(url, {
      method,
      headers,
      body,
      credentials: 'same-origin',
      cache: 'no-store',
      redirect: 'error', // an answer is never followed elsewhere
    });
  } catch {
    throw new ServerError('offline', 'the server cannot be reached');
  }
}

const sendXml = (method, url, headers, xml) =>
  send(method, url, { ...headers, 'Content-Type': 'application/xml; charset=utf-8' }, xml);

// A strong ETag, which If-Match can match; a weak one (W/"...", which Apache gives a file
// changed within the last second) or none cannot be written against.
export const isStrong = (etag) => Boolean(etag) && !etag.startsWith('W/');

// The most a file of a class folder can hold, with room to spare: a progress file of 32767 games
// is 2 MB, its detail file about 7 MB. A larger file is damage (or not a class's), and is never
// read into the page.
export const MOST_BYTES = 16 * 1024 * 1024;
const tooLarge = () =>
  new ServerError('damaged', 'a file in the class folder is larger than any class file');

// The body of an answer, refused once it passes MOST_BYTES.
function boundedBody(response) {
  if (Number(response.headers.get('Content-Length')) > MOST_BYTES) throw tooLarge();
  return boundedBytes(response.body, MOST_BYTES, tooLarge);
}

// {bytes, etag} of a file; bytes null when there is no such file.
export async function readFile(url) {
  const response = await send('GET', url);
  if (response.status === 404) return { bytes: null, etag: null };
  if (!response.ok) throw failure(response, 'read a file');
  return { bytes: await boundedBody(response), etag: response.headers.get('ETag') };
}

// Writes a file only as it was read: under the lock `token` when there is one, and as the `etag`
// it was read with (a strong one), or only if it is still not there. False when it changed
// meanwhile.
export async function writeFile(url, bytes, { etag = null, token = null } = {}) {
  const headers = { 'Content-Type': 'application/octet-stream' };
  if (token) headers.If = `(<${token}>)`;
  if (isStrong(etag)) headers['If-Match'] = etag;
  else if (!token) headers['If-None-Match'] = '*';
  const response = await send('PUT', url, headers, bytes);
  if (response.status === 412) return false;
  if (!response.ok) throw failure(response, 'save a file');
  return true;
}

// Removes a file (one that is not there is no failure).
export async function removeFile(url, { token = null } = {}) {
  const response = await send('DELETE', url, token ? { If: `(<${token}>)` } : {});
  if (!response.ok && response.status !== 404) throw failure(response, 'remove a file');
}

export async function makeFolder(url) {
  const response = await send('MKCOL', url);
  // 405: it is there already.
  if (!response.ok && response.status !== 405) throw failure(response, 'make a folder');
}

const PROPFIND_ETAGS =
  '<?xml version="1.0" encoding="utf-8"?>' +
  '<D:propfind xmlns:D="DAV:"><D:prop><D:getetag/><D:resourcetype/></D:prop></D:propfind>';

// The files directly in a folder: a Map of name → ETag (null when the server gives none), or
// null when there is no such folder. Only an entry that names a file right inside the folder is
// taken: whatever else a listing holds (other folders, addresses elsewhere) is passed over.
export async function listFolder(url) {
  const response = await sendXml('PROPFIND', url, { Depth: '1' }, PROPFIND_ETAGS);
  if (response.status === 404) return null;
  if (response.status !== 207) throw failure(response, 'list the class folder');
  const folder = new URL(url);
  const text = new TextDecoder().decode(await boundedBody(response));
  const xml = new DOMParser().parseFromString(text, 'application/xml');
  if (xml.getElementsByTagName('parsererror').length)
    throw new ServerError('server', 'the server answered a listing that is not one');
  const files = new Map();
  for (const entry of xml.getElementsByTagNameNS('DAV:', 'response')) {
    const href = entry.getElementsByTagNameNS('DAV:', 'href')[0];
    if (!href || entry.getElementsByTagNameNS('DAV:', 'collection').length) continue;
    let at;
    try {
      at = new URL(href.textContent.trim(), folder);
    } catch {
      continue;
    }
    if (at.origin !== folder.origin || !at.pathname.startsWith(folder.pathname)) continue;
    let name;
    try {
      name = decodeURIComponent(at.pathname.slice(folder.pathname.length));
    } catch {
      continue;
    }
    if (!name || name.includes('/') || name.includes('\\')) continue;
    const etag = entry.getElementsByTagNameNS('DAV:', 'getetag')[0];
    files.set(name, etag ? etag.textContent.trim() || null : null);
  }
  return files;
}

const LOCK_INFO =
  '<?xml version="1.0" encoding="utf-8"?><D:lockinfo xmlns:D="DAV:">' +
  '<D:lockscope><D:exclusive/></D:lockscope><D:locktype><D:write/></D:locktype>' +
  '<D:owner>Lexova</D:owner></D:lockinfo>';

// Locks a file for writing (15 seconds at most: a device that went away in the middle of a change
// holds it no longer); resolves to its token, or null while another device holds it.
export async function lockFile(url) {
  const response = await sendXml('LOCK', url, { Timeout: 'Second-15' }, LOCK_INFO);
  if (response.status === 423) return null;
  if (!response.ok) throw failure(response, 'lock a file');
  const token = (response.headers.get('Lock-Token') ?? '').replace(/^<|>$/g, '');
  if (!token) throw new ServerError('refused', 'the server locked a file without a lock token');
  return token;
}

export async function unlockFile(url, token) {
  await send('UNLOCK', url, { 'Lock-Token': `<${token}>` });
}

// How the server keeps two devices from writing over each other's change: 'locks' when it has
// WebDAV locks, which it grants one device at a time (Apache checks If-Match apart from the write
// that follows, so two devices that read a file at once can both pass it: locks are taken
// wherever there are any), else 'etags' when it refuses a write whose If-Match does not hold.
// Refuses a server that has neither: Lexova never writes blind. The check of If-Match writes
// nothing on a server that has it, and removes the empty file it made on one that has not.
export async function writeCheck(folderUrl) {
  const options = await send('OPTIONS', folderUrl);
  if (!options.ok) throw failure(options, 'be reached');
  const classes = (options.headers.get('DAV') ?? '').split(',').map((c) => c.trim());
  if (classes.includes('2')) return 'locks';
  // A name of its own: two devices connecting at once never touch the same file.
  const probe = new URL(`lexova-write-check-${crypto.randomUUID()}`, folderUrl).href;
  const put = await send('PUT', probe, { 'If-Match': '*' }, new Uint8Array());
  if (put.status === 412) return 'etags';
  if (!put.ok) throw failure(put, 'be written to');
  await removeFile(probe);
  throw new ServerError(
    'refused',
    'this server neither locks files nor checks that a file is unchanged before it is written ' +
      '(ETags), so two devices could write over each other: Lexova does not use it',
  );
}
