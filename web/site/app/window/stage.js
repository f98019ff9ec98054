// The stage in its canvas, as the desktop's frame/StageSite and StageHighlight: the engine's
// stage pixels drawn when they changed, the rings of a choice made with the keys, and where a
// press on the scaled canvas lands in stage pixels.

import { engine } from '../engine.js';

export class StageView {
  constructor() {
    this.canvas = document.getElementById('stage');
    this.context = this.canvas.getContext('2d');
    this.rings = document.getElementById('rings');
    this.drawn = -1;
  }

  // Draws the session's stage when it has changed since the last time.
  draw(session) {
    const updates = session.stageUpdates();
    if (updates === this.drawn) return;
    const pixels = session.stagePixels();
    if (!pixels) return;
    const rgba = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    this.context.putImageData(new ImageData(rgba, engine.stageWidth, engine.stageHeight), 0, 0);
    this.drawn = updates;
  }

  // Rings [x, y, width, height] rectangles of the stage.
  showRings(rects) {
    this.rings.replaceChildren(
      ...rects.map(([x, y, w, h]) => {
        const ring = document.createElement('div');
        Object.assign(ring.style, {
          left: `${x - 3}px`,
          top: `${y - 3}px`,
          width: `${w + 6}px`,
          height: `${h + 6}px`,
        });
        return ring;
      }),
    );
  }

  // `onPress(x, y)` hears a left-button press or a tap on the stage, in stage pixels; null stops.
  onPress(onPress) {
    this.canvas.onpointerdown =
      onPress &&
      ((e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        const rect = this.canvas.getBoundingClientRect();
        onPress(
          Math.floor(((e.clientX - rect.left) * engine.stageWidth) / rect.width),
          Math.floor(((e.clientY - rect.top) * engine.stageHeight) / rect.height),
        );
      });
  }
}
