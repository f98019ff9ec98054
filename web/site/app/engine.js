// The games and the player files' rules, compiled to WebAssembly from the desktop program's own
// sources (lexova-web.js). This module loads it once and wraps its calls.

let module = null;

export async function loadEngine() {
  if (!module) {
    // lexova-web.js defines LexovaModule; it is loaded as a classic script by the page.
    module = await self.LexovaModule({ locateFile: (file) => file });
  }
  return module;
}

const str = (name, args) =>
  module.ccall(name, 'string', args.map((a) => (typeof a === 'number' ? 'number' : 'string')), args);

export const engine = {
  open: (game, seed = 0) => module.ccall('lexova_open', 'number', ['string', 'number'], [game, seed]) === 1,
  close: () => module._lexova_close(),
  tick: () => module._lexova_tick(),
  click: (x, y) => module._lexova_click(x, y),
  key: (key) => module.ccall('lexova_key', 'number', ['string'], [key]) === 1,
  press: (button, entry) => module.ccall('lexova_press', null, ['number', 'string'], [button, entry]),
  skill: (level) => module._lexova_skill(level),
  sound: (on) => module._lexova_sound(on ? 1 : 0),
  wordOption: (index, ticked) => module._lexova_word_option(index, ticked ? 1 : 0),
  soundLength: (path, millis) => module.ccall('lexova_sound_length', null, ['string', 'number'], [path, millis]),
  state: () => JSON.parse(str('lexova_state', [])),
  piece: (kind, index) => JSON.parse(str('lexova_piece', [kind, index])),
  updates: () => module._lexova_stage_updates(),
  fixClock: (oleDate) => module._lexova_fix_clock(oleDate),
  config: (game) => JSON.parse(str('lexova_config', [game])),
  // The stage's pixels as RGBA, or null before the scene is loaded.
  pixels() {
    const at = module._lexova_rgba();
    return at ? new Uint8ClampedArray(module.HEAPU8.buffer, at, 800 * 600 * 4) : null;
  },
  namesRead: (hex) => JSON.parse(str('lexova_names_read', [hex])),
  namesChange: (hex, edit, a, b, numbers) =>
    JSON.parse(str('lexova_names_change', [hex, edit, a, b, numbers])),
  cleanName: (typed) => str('lexova_clean_name', [typed]),
  progressAppend: (hex, reclen, record, detailsHex, detail) =>
    JSON.parse(str('lexova_progress_append', [hex, reclen, record, detailsHex, detail])),
  dateNames: (lines) => module.ccall('lexova_date_names', null, ['string'], [lines]),
  classCsv: (files) => str('lexova_class_csv', [files]),
  report: (entry, hex, hasFile) =>
    JSON.parse(module.ccall('lexova_report', 'string', ['string', 'string', 'number'],
                            [entry, hex, hasFile ? 1 : 0])),
};
