// A device of a class for the browser checks: a browser context of its own (its own storage,
// as a Chromebook has), signed in to the server, with Lexova open; it connects to the class
// folder, adds players, plays the seeded games and tells what its menu says of the link.
import { PageDriver } from './PageDriver.mjs';

// The seeds the seeded traces of the fixtures were made with.
export const SEEDS = { trekkan: 20240611, dabbit: 7 };

export class Device {
  // `onError(message)` hears the page's errors.
  constructor(browser, base, name, { fixtures, login, onError }) {
    Object.assign(this, { browser, base, name, fixtures, login, onError });
  }

  async open() {
    this.context = await this.browser.createBrowserContext();
    this.page = await this.context.newPage();
    this.page.on('pageerror', (error) => this.onError(`${this.name}: ${error.message}`));
    await this.page.authenticate(this.login);
    await this.page.setViewport({ width: 1366, height: 768 });
    this.steps = new PageDriver(this.page, this.fixtures).steps();
    await this.reopen(SEEDS.trekkan);
    return this;
  }

  // Opens the site again with the seed that the next games follow (each game's seeded trace has
  // its own); the device keeps its files and its class folder.
  async reopen(seed) {
    await this.page.goto(`${this.base}?seed=${seed}&manual`);
    await this.page.waitForSelector('body[data-ready="true"]', { timeout: 60000 });
  }

  // Closes the message box; resolves to its text.
  async answer(button = '#message-ok') {
    await this.page.waitForSelector('#message-box[open]');
    const text = await this.page.$eval('#message-text', (p) => p.textContent);
    await this.page.click(button);
    return text;
  }

  // Connects to the class folder at `address` (the one the window offers when none is given).
  async connect(address = null) {
    await this.page.click('#teachers');
    if (address)
      await this.page.$eval(
        '#class-folder-address',
        (input, value) => (input.value = value),
        address,
      );
    await this.page.click('#class-connect');
    let text = await this.answer();
    // A browser with players of its own is asked first.
    if (text.startsWith('Put ')) text = await this.answer();
    await this.page.click('#teachers-window button[value="close"]');
    return text;
  }

  // Plays the game's seeded game for `player` (added first when `add`), then goes back to the
  // menu. Dabbit's follows its trace after reopen(SEEDS.dabbit).
  async play(player, add = true, game = 'trekkan') {
    const s = this.steps;
    await s.openGame(game);
    await s.tickUntil('s.playBar && s.options', 5000);
    if (add) await s.addPlayer(player);
    else await this.page.select('#players', player);
    if (game === 'trekkan') await this.page.click('#skill-3');
    await this.page.click('#play-button');
    await s.followTrace(game, false);
    await this.page.evaluate(() => window.lexovaWindow.saving);
    await s.backToMenu();
  }

  async addPlayer(player) {
    await this.steps.openGame('trekkan');
    await this.steps.tickUntil('s.playBar && s.options', 5000);
    await this.steps.addPlayer(player);
    await this.steps.backToMenu();
  }

  line() {
    return this.page.$eval('#class-link', (p) => p.textContent);
  }

  // Waits until the menu's line says `text` (the link tries again on the focus event).
  async waitForLine(test, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const line = await this.line();
      if (await test(line)) return line;
      if (Date.now() > until) return line;
      await this.page.evaluate(() => window.dispatchEvent(new Event('focus')));
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }

  // Waits until nothing waits on the device and it says it is in step.
  inStep(seconds) {
    return this.waitForLine(
      async (l) => l === 'Class folder: in step' && !(await this.waiting()),
      seconds,
    );
  }

  // How many changes wait in the device's outbox.
  waiting() {
    return this.page.evaluate(
      () =>
        new Promise((resolve, reject) => {
          const open = indexedDB.open('lexova');
          open.onsuccess = () => {
            const count = open.result.transaction('outbox').objectStore('outbox').count();
            count.onsuccess = () => {
              open.result.close();
              resolve(count.result);
            };
            count.onerror = () => reject(count.error);
          };
          open.onerror = () => reject(open.error);
        }),
    );
  }

  close() {
    return this.context.close();
  }
}

// Opens a device for each name.
export function devices(browser, base, names, options) {
  return Promise.all(names.map((n) => new Device(browser, base, n, options).open()));
}
