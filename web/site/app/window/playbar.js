// The play bar (Frame6), as the desktop's frame/PlayBar: Play, Pause and Stop, the player's
// name, and Dabbit's message line and time boxes.

import { engine } from '../engine.js';
import { element, pictureButton, place } from './controls.js';

const PICTURES = ['play', 'pause', 'stop'];

export class PlayBar {
  // `onPress(button)` hears a press of Play, Pause or Stop (an engine.PlayButton).
  constructor(config, onPress) {
    const bar = document.getElementById('playbar');
    bar.replaceChildren();
    place(bar, config.frame6);
    this.bar = bar;
    const { Play, Pause, Stop } = engine.PlayButton;
    this.buttons = [Play, Pause, Stop].map((button, i) => {
      const b = pictureButton(bar, PICTURES[i], config.texts.ploptTips[i], config.plopt[i]);
      b.id = `${PICTURES[i]}-button`;
      b.addEventListener('click', () => onPress(button));
      return { button, element: b };
    });
    this.plabel = this.label(config.plabel, config.texts.plabelTip);
    this.plabel.id = 'plabel';
    this.label1 = config.label1 ? this.label(config.label1, config.texts.plabelTip) : null;
    if (this.label1) this.label1.id = 'label1';
    this.timeBoxes = config.timeBoxes.map((rect) => {
      const box = element('div', 'time-box', bar);
      place(box, rect);
      return box;
    });
  }

  label(rect, tip) {
    const label = element('div', 'label', this.bar);
    label.title = tip;
    place(label, rect);
    return label;
  }

  showPlayer(name) {
    this.plabel.textContent = name;
  }

  // The engine's PanelState.
  show(state) {
    this.bar.hidden = !state.playBar;
    for (const { button, element: b } of this.buttons)
      b.setAttribute('aria-pressed', String(state.pressed === button));
    // Written only when it changes: a text set at every tick is laid out at every tick.
    if (this.label1 && this.label1.textContent !== state.label1)
      this.label1.textContent = state.label1;
    this.timeBoxes.forEach((box, i) => box.classList.toggle('used', state.timeBoxes[i]));
  }
}
