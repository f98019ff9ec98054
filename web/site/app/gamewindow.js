// A game window in the browser: the stage in its canvas, the play bar and the options panel over
// it, laid out as the desktop window lays them out. The game itself runs in the engine; this
// module passes it the presses, clicks, keys and ticks, and shows what it leaves behind.

import { engine } from './engine.js';
import { alertBox, confirmBox, modalOpen, showText } from './dialogs.js';
import { place } from './games.js';
import { PlayerFolder } from './players.js';
import { playSound, wakeAudio } from './sound.js';

const PLAY = 0;
const PAUSE = 1;
const STOP = 2;
const BUTTON_PICTURES = ['play', 'pause', 'stop'];
const BUTTON_TIPS = ['Play', 'Pause', 'Stop'];
const SKILL_TIPS = ['Skill Level 1 (Easy)', 'Skill Level 2', 'Skill Level 3', 'Skill Level 4',
                    'Skill Level 5 (Hard)'];

function element(tag, className, parent, text) {
  const e = document.createElement(tag);
  if (className) e.className = className;
  if (text !== undefined) e.textContent = text;
  if (parent) parent.append(e);
  return e;
}

function pictureButton(parent, picture, tip, rect) {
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

function plainButton(parent, caption, tip, rect) {
  const b = element('button', 'plain-button', parent, caption);
  b.type = 'button';
  b.title = tip;
  place(b, rect);
  return b;
}

function group(parent, caption, rect) {
  const g = element('div', 'group', parent);
  element('span', 'group-caption', g, caption);
  place(g, rect);
  return g;
}

export class GameWindow {
  // `name` is "trekkan" or "dabbit", `game` its configuration; `onClose` shows the menu again.
  // With manualTicks the timer stands still and ticks come from tick() alone (the browser checks
  // fire them, as the desktop's tests fire the stage's timer).
  constructor(name, game, { seed = 0, manualTicks = false, onClose }) {
    this.name = name;
    this.game = game;
    this.seed = seed;
    this.manualTicks = manualTicks;
    this.onClose = onClose;
    this.folder = new PlayerFolder(game);
    this.roster = { entries: [], names: [], numbers: [], status: 'read' };
    this.selected = 0;
    this.editing = null;  // 'add' or 'alter' while the name box is open
    this.timer = null;
    this.drawn = -1;
    this.saving = Promise.resolve();
    this.canvas = document.getElementById('stage');
    this.context = this.canvas.getContext('2d');
  }

  // The window's load: the engine's game, the panels, the roster; then the timer runs.
  async open() {
    document.getElementById('caption').textContent = this.game.caption;
    document.title = this.game.caption;
    if (!engine.open(this.name, this.seed)) throw new Error(`no game ${this.name}`);
    this.buildPlayBar();
    this.buildOptions();
    await this.loadRoster();
    this.canvas.onpointerdown = (e) => this.stagePress(e);
    this.refresh();
    this.schedule();
  }

  // Closing the window: a game in play ends as Stop ends it (and is saved), then the menu shows.
  async close() {
    clearTimeout(this.timer);
    this.timer = null;
    engine.close();
    this.refresh();
    await this.saving;
    this.canvas.onpointerdown = null;
    this.onClose();
  }

  // ---- The timer: ticks at the interval the stage asks for, tick for tick as on the desktop ----

  schedule() {
    if (this.manualTicks) return;
    const interval = this.state ? this.state.interval : 0;
    const wait = interval > 0 ? interval : 100;
    const now = performance.now();
    // Each tick is due one interval after the one before, not after the last one ran, so that
    // the ticks keep their period when one runs late.
    this.due = this.due && interval === this.lastInterval ? this.due + wait : now + wait;
    if (this.due < now - wait) this.due = now + wait;  // a tab that slept starts afresh
    this.lastInterval = interval;
    this.timer = setTimeout(() => {
      if (this.timer === null) return;
      if (this.state.interval > 0) {
        engine.tick();
        this.ticks = (this.ticks || 0) + 1;
        if (this.onTick) this.onTick(performance.now());
        this.refresh();
      }
      this.schedule();
    }, Math.max(0, this.due - now));
  }

  // One tick of the stage's timer, fired by hand; the state it leaves.
  tick() {
    engine.tick();
    this.refresh();
    return this.state;
  }

  // The middle of a stage piece (see the engine's pieceMiddle) as [x, y].
  piece(kind, index) {
    return engine.piece(kind, index);
  }

  // ---- What the engine left behind: panels, sounds, the stage, a game to save ----

  refresh() {
    const s = engine.state();
    this.state = s;
    this.playBar.hidden = !s.playBar;
    this.options.hidden = !s.options;
    this.ploptButtons.forEach((b, i) => b.setAttribute('aria-pressed', String(s.pressed === i)));
    this.skillButtons.forEach((b, i) => b.setAttribute('aria-pressed', String(s.skill === i)));
    this.soundButtons.forEach((b, i) => b.setAttribute('aria-pressed', String(s.sound === (i === 1))));
    this.wordOptionBoxes.forEach((box, i) => { box.checked = s.wordOptions[i]; });
    if (this.label1) this.label1.textContent = s.label1;
    this.timeBoxes.forEach((box, i) => box.classList.toggle('used', s.timeBoxes[i]));
    this.rings(s.rings);
    // The games wait for a word to end before a footstep; they learn its length from here.
    for (const sound of s.sounds) {
      playSound(sound).then((seconds) => engine.soundLength(sound, Math.ceil(seconds * 1000)));
    }
    if (s.message) alertBox(s.message);
    if (s.finished) this.save(s.finished);
    document.getElementById('game-board').dataset.state = s.state;
    this.draw();
  }

  draw() {
    const updates = engine.updates();
    if (updates === this.drawn) return;
    const pixels = engine.pixels();
    if (!pixels) return;
    this.context.putImageData(new ImageData(pixels, 800, 600), 0, 0);
    this.drawn = updates;
  }

  rings(rects) {
    const layer = document.getElementById('rings');
    layer.replaceChildren(...rects.map(([x, y, w, h]) => {
      const ring = document.createElement('div');
      Object.assign(ring.style, { left: `${x - 3}px`, top: `${y - 3}px`, width: `${w + 6}px`,
                                  height: `${h + 6}px` });
      return ring;
    }));
  }

  save(finished) {
    this.saving = this.saving.then(async () => {
      try {
        const outcome = await this.folder.saveGame(finished);
        if (outcome === 'full')
          await alertBox('The progress file already holds 32767 games, as many as it can; this ' +
                         'game was not added. The games saved before are kept.');
      } catch (error) {
        await alertBox(`This game could not be saved: ${error.message || error}. The games ` +
                       'saved before are kept.');
      }
    });
  }

  // ---- The play bar (Frame6) ----

  buildPlayBar() {
    const bar = document.getElementById('playbar');
    bar.replaceChildren();
    place(bar, this.game.frame6);
    this.playBar = bar;
    this.ploptButtons = this.game.plopt.map((rect, i) => {
      const b = pictureButton(bar, BUTTON_PICTURES[i], BUTTON_TIPS[i], rect);
      b.id = `${BUTTON_PICTURES[i]}-button`;
      b.addEventListener('click', () => this.press(i));
      return b;
    });
    this.plabel = element('div', 'label', bar);
    this.plabel.id = 'plabel';
    place(this.plabel, this.game.plabel);
    this.label1 = null;
    if (this.game.label1) {
      this.label1 = element('div', 'label', bar);
      this.label1.id = 'label1';
      place(this.label1, this.game.label1);
    }
    this.timeBoxes = this.game.timeBoxes.map((rect) => {
      const box = element('div', 'time-box', bar);
      place(box, rect);
      return box;
    });
  }

  press(button) {
    wakeAudio();
    if (button === PLAY && this.editing) this.closeNameBox();
    engine.press(button, this.roster.entries[this.selected] || '');
    this.refresh();
  }

  // ---- The options panel (Frame5): players, skill, word option, sound, report and help ----

  buildOptions() {
    const panel = document.getElementById('options');
    panel.replaceChildren();
    const g = this.game;
    place(panel, g.frame5);
    this.options = panel;

    const names = group(panel, 'Player Names', g.frame4);
    const add = plainButton(names, 'Add', 'Add New Player Name', g.add);
    add.id = 'add-player';
    add.addEventListener('click', () => this.openNameBox('add'));
    plainButton(names, 'Alter', "Alter Player's Name", g.alter)
      .addEventListener('click', () => this.openNameBox('alter'));
    plainButton(names, 'Delete', "Delete Player's Name and Report", g.delete)
      .addEventListener('click', () => this.deletePlayer());
    this.playerList = element('select', 'players', names);
    this.playerList.id = 'players';
    this.playerList.title = 'Player List (Click down arrow to show list)';
    this.playerList.setAttribute('aria-label', 'Player');
    place(this.playerList, g.playerList);
    this.playerList.addEventListener('change', () => this.choosePlayer(this.playerList.selectedIndex));
    this.nameBox = element('input', 'name-box', names);
    this.nameBox.id = 'name-box';
    this.nameBox.title = 'Enter/Alter Name';
    this.nameBox.setAttribute('aria-label', 'Name');
    this.nameBox.hidden = true;
    place(this.nameBox, g.combo2);
    this.nameBox.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        this.nameEntered();
      }
    });
    this.nameBox.addEventListener('blur', () => { if (this.editing) this.closeNameBox(); });

    const skill = group(panel, 'Skill Level', g.frame1);
    this.skillButtons = g.skill.map((rect, i) => {
      const b = pictureButton(skill, `skill${i + 1}`, SKILL_TIPS[i], rect);
      b.id = `skill-${i + 1}`;
      b.addEventListener('click', () => { engine.skill(i); this.refresh(); });
      return b;
    });

    const words = group(panel, g.frame3Caption, g.frame3);
    this.wordOptionBoxes = g.wordOptions.map((option, i) => {
      const label = element('label', 'option', words);
      label.title = option.toolTip;
      place(label, option.place);
      const box = element('input', '', label);
      box.type = g.wordOptionsExclusive ? 'radio' : 'checkbox';
      box.name = `${this.name}-word-option`;
      element('span', '', label, option.caption);
      box.addEventListener('change', () => { engine.wordOption(i, box.checked); this.refresh(); });
      return box;
    });

    const sound = group(panel, 'Sound', g.frame2);
    this.soundButtons = ['soundoff', 'soundon'].map((picture, i) => {
      const b = pictureButton(sound, picture, i === 1 ? 'Sound On' : 'Sound Off', g.speakopt[i]);
      b.addEventListener('click', () => { wakeAudio(); engine.sound(i === 1); this.refresh(); });
      return b;
    });

    const report = plainButton(panel, 'View Progress Report', 'View Progress Report', g.repcom);
    report.id = 'report-button';
    report.addEventListener('click', () => this.showReport());
    this.helpButton = pictureButton(panel, 'help', 'Help', g.command4);
    this.helpButton.addEventListener('click', () => this.showHelp());
  }

  // ---- The roster ----

  async loadRoster(keepEntry) {
    try {
      this.roster = await this.folder.read();
    } catch (error) {
      this.roster = { status: 'failed', entries: [], names: [], numbers: [] };
      await alertBox(`The player list could not be read: ${error.message || error}.`);
    }
    if (this.roster.status === 'unreadable') {
      await alertBox(`The player list cannot be changed here: the file ${this.game.namesFile} ` +
                     'is not a list of names, and it is kept as it is so that no player is lost.');
    }
    if (this.roster.entries.length === 0) {
      this.roster.entries = ['Player ?'];
      this.roster.names = ['Player ?'];
      this.roster.numbers = [''];
    }
    const at = keepEntry ? this.roster.entries.indexOf(keepEntry) : -1;
    this.showRoster(at >= 0 ? at : 0);
  }

  showRoster(selected) {
    this.playerList.replaceChildren(...this.roster.names.map((name) => {
      const option = document.createElement('option');
      option.textContent = name;
      return option;
    }));
    this.choosePlayer(selected);
  }

  choosePlayer(index) {
    this.selected = Math.max(0, Math.min(index, this.roster.entries.length - 1));
    this.playerList.selectedIndex = this.selected;
    this.plabel.textContent = this.roster.names[this.selected] || '';
  }

  rosterMayChange() {
    if (this.roster.status === 'read' && this.state.running !== 1) return true;
    if (this.roster.status !== 'read')
      alertBox('The player list cannot be changed here: its file could not be read.');
    return false;
  }

  openNameBox(mode) {
    if (this.editing || !this.rosterMayChange()) return;
    this.editing = mode;
    this.nameBox.value = mode === 'alter' ? this.roster.names[this.selected] : '';
    this.nameBox.hidden = false;
    this.nameBox.focus();
  }

  closeNameBox() {
    this.editing = null;
    this.nameBox.hidden = true;
  }

  async nameEntered() {
    const mode = this.editing;
    const typed = this.nameBox.value;
    this.closeNameBox();
    const entry = this.roster.entries[this.selected];
    const result = mode === 'add' ? await this.folder.change('add', typed)
                                  : await this.folder.change('rename', entry, typed);
    if (result.outcome === 'unreadable') {
      this.roster.status = 'unreadable';
      await alertBox('The player list cannot be changed here: its file could not be read.');
    } else if (result.outcome === 'unchanged' && mode === 'alter' && engine.cleanName(typed)) {
      await alertBox(`${this.roster.names[this.selected]} is no longer in the player list: it ` +
                     'was changed in another window.');
    }
    await this.loadRoster(result.outcome === 'saved' ? result.entry : entry);
  }

  async deletePlayer() {
    if (this.editing || !this.rosterMayChange()) return;
    if (!await confirmBox("Are you sure you want to delete this player's name and progress report?"))
      return;
    const result = await this.folder.change('remove', this.roster.entries[this.selected]);
    await this.loadRoster(result.outcome === 'saved' ? undefined : this.roster.entries[this.selected]);
  }

  // Another tab changed the player folders: the roster shows what is there now.
  async rosterChangedElsewhere() {
    if (!this.editing) await this.loadRoster(this.roster.entries[this.selected]);
  }

  // ---- Report and help ----

  async showReport() {
    const r = await this.folder.report(this.roster.entries[this.selected],
                                       this.roster.numbers[this.selected]);
    if (r.report) showText('Quillon Report', r.text);
    else await alertBox(r.text);
  }

  async showHelp() {
    let text;
    try {
      const response = await fetch(`program${this.game.helpFile}`);
      text = response.ok ? await response.text() : `The help text ${this.game.helpFile} is missing.`;
    } catch {
      text = `The help text ${this.game.helpFile} could not be read.`;
    }
    showText(this.game.helpCaption, text);
  }

  // ---- Clicks, taps and keys ----

  stagePress(e) {
    if (e.button !== 0) return;
    e.preventDefault();
    wakeAudio();
    const rect = this.canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - rect.left) * 800 / rect.width);
    const y = Math.floor((e.clientY - rect.top) * 600 / rect.height);
    engine.click(x, y);
    this.refresh();
  }

  // Keyboard play: Space plays or pauses, Escape stops (or leaves full screen), F1 opens the
  // help, F11 switches full screen; the game's own keys while a game runs. True when used.
  key(e) {
    if (modalOpen() || e.ctrlKey || e.altKey || e.metaKey) return false;
    if (document.activeElement === this.nameBox) return false;
    const arrows = e.key === 'ArrowUp' || e.key === 'ArrowDown';
    if (e.repeat && !arrows) return false;
    wakeAudio();
    const s = this.state;
    switch (e.key) {
      case ' ':
        if (!s.playBar) return false;
        this.press(s.running === 1 && s.state !== 'paused' ? PAUSE : PLAY);
        return true;
      case 'Escape':
        if (document.fullscreenElement) { document.exitFullscreen(); return true; }
        if (s.running !== 1) return false;
        this.press(STOP);
        return true;
      case 'F1':
        if (!s.options) return false;
        this.showHelp();
        return true;
      case 'F11':
        if (document.fullscreenElement) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(() => {});
        return true;
      default:
        if (s.running !== 1) return false;
        if (!engine.key(e.key)) return false;
        this.refresh();
        return true;
    }
  }
}
