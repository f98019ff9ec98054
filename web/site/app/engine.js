// The games and the player files' rules, compiled to WebAssembly from the desktop program's own
// sources (lexova-web.js) and bound to the page with embind. `engine` is the bound module, once
// loadEngine() has loaded it: its classes (GameSession), functions (openGame, gameConfig,
// namesRead, namesChange, progressAppend, classCsv, ...) and enums (Game, PlayButton, NamesEdit,
// NamesStatus, ChangeOutcome, SaveOutcome). Files cross as Uint8Arrays, a missing one as null.

export let engine = null;

export async function loadEngine() {
  if (!engine) {
    // lexova-web.js defines LexovaModule; it is loaded as a classic script by the page.
    engine = await self.LexovaModule({ locateFile: (file) => file });
  }
  return engine;
}
