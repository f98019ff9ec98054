// The games' sounds through Web Audio: the desktop program's generated WAV files, made Opus for
// the site (a tenth of the size), on one effect channel, where a new sound cuts off the one
// playing (as on the desktop). A sound whose file cannot be had plays the desktop's short chime
// instead.

let context = null;
let playing = null;
const buffers = new Map();

function audio() {
  if (!context) context = new AudioContext();
  // Browsers start audio only after a click or a key; every press reaches here first.
  if (context.state === 'suspended') context.resume();
  return context;
}

// A stage path ("/program/trk/sounds/egypt2", or with ".wav") as the site's address of its Opus
// sound; a path with another ending as it is.
function soundAddress(path) {
  const address = path.replace(/^\/+/, '');
  const last = address.slice(address.lastIndexOf('/') + 1);
  if (last.includes('.') && !/\.wav$/i.test(last)) return address;
  return `${address.replace(/\.wav$/i, '')}.opus`;
}

function chime(ctx) {
  const rate = ctx.sampleRate;
  const frames = Math.floor(rate * 0.3);
  const buffer = ctx.createBuffer(1, frames, rate);
  const samples = buffer.getChannelData(0);
  for (let i = 0; i < frames; i += 1) {
    const t = i / rate;
    const envelope = Math.exp(-t * 12) * Math.min(1, t * 400);
    const wave = 0.7 * Math.sin(2 * Math.PI * 880 * t) + 0.3 * Math.sin(2 * Math.PI * 1320 * t);
    samples[i] = wave * envelope * (12000 / 32768);
  }
  return buffer;
}

function bufferOf(address) {
  if (!buffers.has(address)) {
    const ctx = audio();
    buffers.set(
      address,
      fetch(address)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject()))
        .then((bytes) => ctx.decodeAudioData(bytes))
        .catch(() => chime(ctx)),
    );
  }
  return buffers.get(address);
}

// Plays a sound the stage was asked for, cutting off the one playing. Resolves to the sound's
// length in seconds once it is known.
export function playSound(path) {
  const ctx = audio();
  const address = soundAddress(path);
  if (playing) {
    try {
      playing.stop();
    } catch {
      /* it has ended */
    }
    playing = null;
  }
  const ticket = {};
  playing = ticket;
  const ready = bufferOf(address);
  ready.then((buffer) => {
    if (playing !== ticket) return; // a later sound came first
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(ctx.destination);
    source.start();
    playing = source;
  });
  return ready.then((buffer) => buffer.duration);
}

// Wakes audio up from a press (browsers keep it asleep until the page is used).
export function wakeAudio() {
  audio();
}
