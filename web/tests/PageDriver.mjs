// Lexova's page driven as a child and a teacher use it, for the browser checks: opening a game,
// adding a player, following a seeded game's trace tick for tick with the mouse or the keys, and
// reading the files the page stored. The checks fire the ticks themselves (the page is opened
// with ?manual).
import { readFile } from 'node:fs/promises';
import path from 'node:path';

export class PageDriver {
  constructor(page, fixtures) {
    this.page = page;
    this.fixtures = fixtures;
  }

  // The driver's steps as plain functions, bound to its page.
  steps() {
    const names = Object.getOwnPropertyNames(PageDriver.prototype).filter(
      (n) => n !== 'constructor' && n !== 'steps',
    );
    return Object.fromEntries(names.map((n) => [n, this[n].bind(this)]));
  }

  async openGame(name) {
    await this.page.click(`#open-${name}`);
    await this.page.waitForFunction(() => window.lexovaWindow && window.lexovaWindow.state);
  }

  // Ticks until `done(state)` holds in the page, at most `limit` ticks.
  async tickUntil(done, limit = 5000) {
    return this.page.evaluate(
      (doneText, max) => {
        const test = new Function('s', `return ${doneText};`);
        let s = window.lexovaWindow.state;
        for (let i = 0; i < max && !test(s); i += 1) s = window.lexovaWindow.tick();
        return s;
      },
      done,
      limit,
    );
  }

  async tick(n) {
    await this.page.evaluate((count) => {
      for (let i = 0; i < count; i += 1) window.lexovaWindow.tick();
    }, n);
  }

  // Where stage pixel [x, y] is on the page, wherever the scaled canvas is.
  async pagePoint([x, y]) {
    const box = await (await this.page.$('#stage')).boundingBox();
    return [box.x + ((x + 0.5) * box.width) / 800, box.y + ((y + 0.5) * box.height) / 600];
  }

  // Presses the stage at stage pixel [x, y] with the mouse.
  async clickStage(stagePixel) {
    await this.page.mouse.click(...(await this.pagePoint(stagePixel)));
  }

  async addPlayer(name) {
    await this.page.click('#add-player');
    await this.page.type('#name-box', name);
    await this.page.keyboard.press('Enter');
    await this.page.waitForFunction(
      (n) => {
        const list = document.getElementById('players');
        return list.options[list.selectedIndex] && list.options[list.selectedIndex].text === n;
      },
      {},
      name,
    );
  }

  async players() {
    return this.page.$$eval('#players option', (options) => options.map((o) => o.text));
  }

  async storedFile(filePath) {
    return this.page.evaluate(async (p) => {
      if (!(await indexedDB.databases()).some((d) => d.name === 'lexova')) return null;
      return new Promise((resolve, reject) => {
        const open = indexedDB.open('lexova');
        open.onsuccess = () => {
          if (!open.result.objectStoreNames.contains('files')) {
            open.result.close();
            resolve(null);
            return;
          }
          const get = open.result.transaction('files').objectStore('files').get(p);
          get.onsuccess = () => {
            open.result.close();
            resolve(
              get.result
                ? Array.from(new Uint8Array(get.result), (b) =>
                    b.toString(16).padStart(2, '0'),
                  ).join('')
                : null,
            );
          };
          get.onerror = () => reject(get.error);
        };
        open.onerror = () => reject(open.error);
      });
    }, filePath);
  }

  async fixture(name) {
    return readFile(path.join(this.fixtures, name), 'utf8');
  }

  // The seeded trace's steps after Play: how many ticks come before each choice, and the choice.
  async choices(game) {
    const lines = (await this.fixture(`${game}-seeded.trace`)).split('\n');
    const steps = [];
    let ticks = 0;
    let playing = false;
    for (const line of lines) {
      if (line.startsWith('play')) playing = true;
      else if (playing && line.startsWith('tick ')) ticks += 1;
      else if (playing && line.startsWith('click ')) {
        const [, what, index] = line.split(' ');
        steps.push({ ticks, what, index: Number(index) });
        ticks = 0;
      }
    }
    return steps;
  }

  // Plays the trace's choices in the page: by mouse clicks, or by the keys that stand for them.
  async followTrace(game, byKeys) {
    for (const step of await this.choices(game)) {
      await this.tick(step.ticks);
      const kind = step.what === 'rung' ? 1 : 0;
      if (!byKeys) {
        await this.clickStage(
          await this.page.evaluate((k, i) => window.lexovaWindow.piece(k, i), kind, step.index),
        );
        continue;
      }
      // Trekkan's blocks by their place (1-4); Dabbit's tiles by their place from the left among
      // those shown (1-7), its rungs from the top (1-4).
      let digit = step.index + 1;
      if (game === 'dabbit') {
        const count = kind === 0 ? 7 : 4;
        const spots = await this.page.evaluate(
          (k, n) => Array.from({ length: n }, (_, i) => window.lexovaWindow.piece(k, i)),
          kind,
          count,
        );
        const order = spots
          .map((s, i) => ({ s, i }))
          .filter(({ s }) => kind === 1 || (s[0] < 800 && s[1] < 600))
          .sort((a, b) => (kind === 0 ? a.s[0] - b.s[0] : a.s[1] - b.s[1]));
        digit = order.findIndex(({ i }) => i === step.index) + 1;
      }
      await this.page.keyboard.press(String(digit));
    }
    return this.tickUntil('s.running === 0', 20000);
  }

  async backToMenu() {
    await this.page.click('#back');
    await this.page.waitForSelector('#menu:not([hidden])');
  }
}
