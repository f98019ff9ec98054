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

  // Draws what changed on the session's stage since the last time: the rectangles the stage
  // core noted (a sprite's old and new places), or the whole stage when it asks for that.
  draw(session) {
    const updates = session.stageUpdates();
    if (updates === this.drawn) return;
    const paint = session.stagePaint();
    if (!paint) return;
    if (paint.whole) this.put(session.stagePixels(), 0, 0, engine.stageWidth, engine.stageHeight);
    for (const [x, y, w, h] of paint.rects)
      this.put(session.stageRectPixels(x, y, w, h), x, y, w, h);
    this.drawn = updates;
  }

  // Puts RGBA pixels (a view into the engine's memory) at x, y.
  put(pixels, x, y, width, height) {
    if (!pixels) return;
    const rgba = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    this.context.putImageData(new ImageData(rgba, width, height), x, y);
  }

  // Rings [x, y, width, height] rectangles of the stage (made again only when they change).
  showRings(rects) {
    const shown = JSON.stringify(rects);
    if (shown === this.shownRings) return;
    this.shownRings = shown;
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
