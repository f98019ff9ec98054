// The stage's timer, as the desktop's stage control has it: a tick at the interval the stage
// asks for, tick for tick; while the stage asks for none, it looks again every tenth of a second.

const IDLE_LOOK = 100;

export class StageTimer {
  // `interval()` is the milliseconds the stage asks for (0: no ticks); `tick()` runs one.
  constructor(interval, tick) {
    this.interval = interval;
    this.tick = tick;
    this.timer = null;
  }

  start() {
    const interval = this.interval();
    const wait = interval > 0 ? interval : IDLE_LOOK;
    const now = performance.now();
    // Each tick is due one interval after the one before, not after the last one ran, so that
    // the ticks keep their period when one runs late.
    this.due = this.due && interval === this.lastInterval ? this.due + wait : now + wait;
    if (this.due < now - wait) this.due = now + wait; // a tab that slept starts afresh
    this.lastInterval = interval;
    this.timer = setTimeout(
      () => {
        if (this.timer === null) return;
        if (this.interval() > 0) this.tick();
        this.start();
      },
      Math.max(0, this.due - now),
    );
  }

  stop() {
    clearTimeout(this.timer);
    this.timer = null;
  }
}
