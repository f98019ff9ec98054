// Reading what comes from outside the page (a class file's entries, a class folder's files) with
// a limit: the bytes of a stream, refused as soon as they pass `most`, so that nothing larger than
// a class can hold is ever gathered in the tab.

// The stream's bytes; `tooMany()` makes the Error thrown once they pass `most`, and `between()`,
// when given, runs after each part (it may throw to stop the reading too).
export async function boundedBytes(stream, most, tooMany, between = () => {}) {
  const reader = stream.getReader();
  const parts = [];
  let size = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    size += part.value.length;
    if (size > most) {
      await reader.cancel();
      throw tooMany();
    }
    between();
    parts.push(part.value);
  }
  const bytes = new Uint8Array(size);
  let at = 0;
  for (const p of parts) {
    bytes.set(p, at);
    at += p.length;
  }
  return bytes;
}
