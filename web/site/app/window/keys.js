// Keyboard play in a game window, as the desktop's frame/KeyboardPlay. A key acts as the button
// or the stage click it stands for:
//   Space    Play or Pause, whichever would act now (while the play bar shows)
//   Escape   leaves full screen; otherwise Stop while a game runs
//   F1       the help text, while the options panel, and so its help button, shows
//   F11      full screen on and off
//   others   while a game runs, offered to the game (the engine's gameKey: Trekkan's blocks,
//            Dabbit's tiles and rungs, by the games' own key rules)
// No key acts while a modal window is up, while a name is typed, or with Ctrl, Alt or Meta held.
// A held key acts once; only the arrow keys repeat.

const REPEATING = new Set(['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight']);

// What a key does now: 'play', 'pause', 'stop', 'help', 'leave-full-screen',
// 'switch-full-screen', 'game' (offer it to the game) or null. `state` is the engine's
// PanelState; `blocked` says that a modal window is up or a name is typed.
export function keyAction(event, state, { blocked, fullScreen }) {
  if (blocked || event.ctrlKey || event.altKey || event.metaKey) return null;
  if (event.repeat && !REPEATING.has(event.key)) return null;
  const running = state.running === 1;
  switch (event.key) {
    case ' ':
      if (!state.playBar) return null;
      return running && state.state !== 'paused' ? 'pause' : 'play';
    case 'Escape':
      if (fullScreen) return 'leave-full-screen';
      return running && state.playBar ? 'stop' : null;
    case 'F1':
      return state.options ? 'help' : null;
    case 'F11':
      return 'switch-full-screen';
    default:
      return running ? 'game' : null;
  }
}
