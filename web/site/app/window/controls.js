// How the game window's parts make and place their controls, as the desktop's frame does
// (frame/Controls): places in twips, captioned groups, picture buttons and plain buttons.

import { TWIPS_PER_PIXEL } from '../games.js';

// Places an element at a twips rectangle [left, top, width, height] inside its parent.
export function place(element, [left, top, width, height]) {
  const px = (t) => `${t / TWIPS_PER_PIXEL}px`;
  Object.assign(element.style, {
    position: 'absolute',
    left: px(left),
    top: px(top),
    width: px(width),
    height: px(height),
  });
}

export function element(tag, className, parent, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  if (parent) parent.append(e);
  return e;
}

// A button showing art/<picture>.svg; `tip` is its tool tip and what a screen reader says.
export function pictureButton(parent, picture, tip, rect) {
  const b = element('button', 'picture-button', parent);
  b.type = 'button';
  b.title = tip;
  b.setAttribute('aria-label', tip);
  const img = element('img', '', b);
  img.src = `art/${picture}.svg`;
  img.alt = '';
  place(b, rect);
  return b;
}

export function plainButton(parent, caption, tip, rect) {
  const b = element('button', 'plain-button', parent, caption);
  b.type = 'button';
  b.title = tip;
  place(b, rect);
  return b;
}

// A captioned frame inside a panel.
export function group(parent, caption, rect) {
  const g = element('div', 'group', parent);
  element('span', 'group-caption', g, caption);
  place(g, rect);
  return g;
}
