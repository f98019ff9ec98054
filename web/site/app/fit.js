// Scales a board of fixed size (the menu's 792 x 546, a game's stage) to fit the room left for
// it in the window, keeping its shape, as the desktop program scales its windows.

export function fitBoard(board, width, height, reserved = 0) {
  let outer = board.parentElement;
  if (!outer.classList.contains('fit-outer')) {
    outer = document.createElement('div');
    outer.className = 'fit-outer';
    board.replaceWith(outer);
    outer.append(board);
  }
  const scale = Math.min(window.innerWidth / width, (window.innerHeight - reserved) / height);
  board.style.transform = `scale(${scale})`;
  // For the touch screen's hit areas, which are measured on the screen, not on the board.
  board.style.setProperty('--board-scale', String(scale));
  outer.style.width = `${Math.floor(width * scale)}px`;
  outer.style.height = `${Math.floor(height * scale)}px`;
  return scale;
}
