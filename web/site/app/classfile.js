// The class file: both games' player folders in one ZIP file, laid out as in the desktop
// program's folder (pupils/names.txt, pupils/3, trk/pupils/trknames.txt, trk/pupils/trk3), so a
// teacher can move a class between browsers, or unpack it into the desktop program's folder.
// Files are stored as they are, uncompressed; reading also takes deflated files, which is what
// other ZIP tools write.

import { boundedBytes } from './bounded.js';

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// The ZIP file of [path, bytes] pairs; paths without the leading "/".
export function zipFiles(files) {
  const encoder = new TextEncoder();
  const parts = [];
  const central = [];
  let offset = 0;
  for (const [path, bytes] of files) {
    const name = encoder.encode(path);
    const crc = crc32(bytes);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, 0x04034b50, true);
    local.setUint16(4, 20, true);
    local.setUint16(6, 0x0800, true); // names in UTF-8
    local.setUint32(14, crc, true);
    local.setUint32(18, bytes.length, true);
    local.setUint32(22, bytes.length, true);
    local.setUint16(26, name.length, true);
    parts.push(new Uint8Array(local.buffer), name, bytes);
    const entry = new DataView(new ArrayBuffer(46));
    entry.setUint32(0, 0x02014b50, true);
    entry.setUint16(4, 20, true);
    entry.setUint16(6, 20, true);
    entry.setUint16(8, 0x0800, true);
    entry.setUint32(16, crc, true);
    entry.setUint32(20, bytes.length, true);
    entry.setUint32(24, bytes.length, true);
    entry.setUint16(28, name.length, true);
    entry.setUint32(42, offset, true);
    central.push(new Uint8Array(entry.buffer), name);
    offset += 30 + name.length + bytes.length;
  }
  const centralSize = central.reduce((n, part) => n + part.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, 0x06054b50, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, centralSize, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, new Uint8Array(end.buffer)], { type: 'application/zip' });
}

// What a class file may hold, set far above any class (a class of 40 players with 1000 games
// each is a few MB in some 160 files) and far below what a page can hold: a file over a limit is
// refused whole, with a message, before it can fill the tab.
export const CLASS_FILE_LIMITS = {
  entries: 4000,
  entryBytes: 16 * 1024 * 1024, // a full progress file is 2 MB, its detail file about 7 MB
  totalBytes: 64 * 1024 * 1024,
  seconds: 20,
};

// A deflated entry, unpacked as far as `most` bytes and no further.
function inflate(bytes, most, name, overLimit) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return boundedBytes(
    stream,
    most,
    () => new Error(`${name} unpacks to more than it says it holds`),
    overLimit,
  );
}

// Why an entry's name cannot be taken from a class file, or '' when it can: a name that climbs
// out of its folder (..), starts at the root of a disk, or uses a backslash could write
// elsewhere than the player folders.
function unsafeName(name) {
  if (name.startsWith('/') || /^[A-Za-z]:/.test(name) || name.includes('\\'))
    return `${name} names a place outside the class file`;
  if (name.split('/').some((part) => part === '..' || part === '.'))
    return `${name} climbs out of its folder`;
  return '';
}

// The [path, bytes] pairs of a ZIP file, within `limits`. Throws an Error that says what is
// wrong with a file that is not one, that is damaged, or that goes over a limit.
export async function unzipFiles(buffer, limits = CLASS_FILE_LIMITS) {
  const started = performance.now();
  const overLimit = () => {
    if (performance.now() - started > limits.seconds * 1000)
      throw new Error(`it takes longer than ${limits.seconds} seconds to unpack`);
  };
  const mb = (n) => `${Math.round(n / (1024 * 1024))} MB`;
  const view = new DataView(buffer);
  const bytes = new Uint8Array(buffer);
  let end = -1;
  for (let i = buffer.byteLength - 22; i >= Math.max(0, buffer.byteLength - 65557); i -= 1) {
    if (view.getUint32(i, true) === 0x06054b50) {
      end = i;
      break;
    }
  }
  if (end < 0) throw new Error('it is not a class file (no ZIP directory)');
  const count = view.getUint16(end + 10, true);
  if (count > limits.entries)
    throw new Error(`it holds ${count} files, more than any class (at most ${limits.entries})`);
  let at = view.getUint32(end + 16, true);
  const decoder = new TextDecoder();
  const files = [];
  let total = 0;
  for (let i = 0; i < count; i += 1) {
    overLimit();
    if (at + 46 > buffer.byteLength || view.getUint32(at, true) !== 0x02014b50)
      throw new Error('its directory is damaged');
    const method = view.getUint16(at + 10, true);
    const crc = view.getUint32(at + 16, true);
    const size = view.getUint32(at + 20, true);
    const unpacked = view.getUint32(at + 24, true);
    const nameLength = view.getUint16(at + 28, true);
    const extraLength = view.getUint16(at + 30, true);
    const commentLength = view.getUint16(at + 32, true);
    const local = view.getUint32(at + 42, true);
    const name = decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength));
    at += 46 + nameLength + extraLength + commentLength;
    const unsafe = unsafeName(name);
    if (unsafe) throw new Error(unsafe);
    if (name.endsWith('/')) continue; // a folder
    if (unpacked > limits.entryBytes)
      throw new Error(`${name} holds ${mb(unpacked)}, more than any class file`);
    total += unpacked;
    if (total > limits.totalBytes)
      throw new Error(`it unpacks to more than ${mb(limits.totalBytes)}, more than any class`);
    if (local + 30 > buffer.byteLength || view.getUint32(local, true) !== 0x04034b50)
      throw new Error(`${name} is damaged`);
    const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    const stored = bytes.subarray(start, start + size);
    if (start + size > buffer.byteLength) throw new Error(`${name} is cut short`);
    let content;
    if (method === 0) content = stored.slice();
    else if (method === 8) content = await inflate(stored, unpacked, name, overLimit);
    else throw new Error(`${name} is packed in a way this program does not read`);
    if (content.length !== unpacked || crc32(content) !== crc)
      throw new Error(`${name} is damaged (its checksum differs)`);
    files.push([name, content]);
  }
  return files;
}
