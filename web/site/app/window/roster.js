// The roster panel (Frame4, "Player Names"), as the desktop's frame/RosterPanel: the player list,
// the name box of Add and Alter, and Delete, over the game's player folder (players.js). What a
// change could not do is said here, after the change.

import { alertBox, confirmBox } from '../dialogs.js';
import { engine } from '../engine.js';
import { element, place, plainButton } from './controls.js';

const NO_PLAYERS = { entries: ['Player ?'], names: ['Player ?'], numbers: [''] };

export class RosterPanel {
  // `frame4` is its group in the options panel; `gameRuns()` tells whether a game runs (the list
  // stays as it is then); `onSelected(name)` hears the player chosen.
  constructor(frame4, config, folder, { gameRuns, onSelected }) {
    this.config = config;
    this.texts = config.texts;
    this.folder = folder;
    this.gameRuns = gameRuns;
    this.onSelected = onSelected;
    this.roster = { status: engine.NamesStatus.Read, ...NO_PLAYERS };
    this.selected = 0;
    this.editing = null; // engine.NamesEdit.Add or Rename while the name box is open

    const t = this.texts;
    const add = plainButton(frame4, t.command1Caption, t.command1Tip, config.add);
    add.id = 'add-player';
    add.addEventListener('click', () => this.openNameBox(engine.NamesEdit.Add));
    plainButton(frame4, t.command3Caption, t.command3Tip, config.alter).addEventListener(
      'click',
      () => this.openNameBox(engine.NamesEdit.Rename),
    );
    plainButton(frame4, t.command2Caption, t.command2Tip, config.delete).addEventListener(
      'click',
      () => this.deletePlayer(),
    );
    this.playerList = element('select', 'players', frame4);
    this.playerList.id = 'players';
    this.playerList.title = t.combo1Tip;
    this.playerList.setAttribute('aria-label', 'Player');
    place(this.playerList, config.playerList);
    this.playerList.addEventListener('change', () =>
      this.choosePlayer(this.playerList.selectedIndex),
    );
    this.nameBox = element('input', 'name-box', frame4);
    this.nameBox.id = 'name-box';
    this.nameBox.title = t.combo2Tip;
    this.nameBox.setAttribute('aria-label', 'Name');
    this.nameBox.hidden = true;
    place(this.nameBox, config.combo2);
    this.nameBox.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        this.nameEntered();
      }
    });
    this.nameBox.addEventListener('blur', () => {
      if (this.editing) this.closeNameBox();
    });
  }

  get selectedEntry() {
    return this.roster.entries[this.selected];
  }

  get selectedNumber() {
    return this.roster.numbers[this.selected];
  }

  // Whether a name is being typed (the keys of keyboard play leave it alone).
  get typing() {
    return document.activeElement === this.nameBox;
  }

  // Reads the player list again and shows it, with `keepEntry` chosen when it is still there.
  async load(keepEntry) {
    try {
      this.roster = await this.folder.read();
    } catch (error) {
      this.roster = { status: null, entries: [], names: [], numbers: [] };
      await alertBox(`The player list could not be read: ${error.message || error}.`);
    }
    if (this.roster.status === engine.NamesStatus.Unreadable) {
      await alertBox(
        `The player list cannot be changed here: the file ${this.config.namesFile} is not a ` +
          'list of names, and it is kept as it is so that no player is lost.',
      );
    }
    if (this.roster.entries.length === 0) Object.assign(this.roster, NO_PLAYERS);
    const at = keepEntry ? this.roster.entries.indexOf(keepEntry) : -1;
    this.show(at >= 0 ? at : 0);
  }

  show(selected) {
    this.playerList.replaceChildren(
      ...this.roster.names.map((name) => {
        const option = document.createElement('option');
        option.textContent = name;
        return option;
      }),
    );
    this.choosePlayer(selected);
  }

  choosePlayer(index) {
    this.selected = Math.max(0, Math.min(index, this.roster.entries.length - 1));
    this.playerList.selectedIndex = this.selected;
    this.onSelected(this.roster.names[this.selected] || '');
  }

  mayChange() {
    if (this.roster.status === engine.NamesStatus.Read && !this.gameRuns()) return true;
    if (this.roster.status !== engine.NamesStatus.Read)
      alertBox('The player list cannot be changed here: its file could not be read.');
    return false;
  }

  openNameBox(edit) {
    if (this.editing || !this.mayChange()) return;
    this.editing = edit;
    this.nameBox.value = edit === engine.NamesEdit.Rename ? this.roster.names[this.selected] : '';
    this.nameBox.hidden = false;
    this.nameBox.focus();
  }

  closeNameBox() {
    this.editing = null;
    this.nameBox.hidden = true;
  }

  async nameEntered() {
    const edit = this.editing;
    const typed = this.nameBox.value;
    this.closeNameBox();
    const entry = this.selectedEntry;
    const result =
      edit === engine.NamesEdit.Add
        ? await this.folder.change(edit, typed)
        : await this.folder.change(edit, entry, typed);
    const { Saved, Unchanged, Unreadable } = engine.ChangeOutcome;
    if (result.outcome === Unreadable) {
      this.roster.status = engine.NamesStatus.Unreadable;
      await alertBox('The player list cannot be changed here: its file could not be read.');
    } else if (
      result.outcome === Unchanged &&
      edit === engine.NamesEdit.Rename &&
      engine.cleanName(typed)
    ) {
      await alertBox(
        this.texts.notListedAnyMore.replace('%1', () => this.roster.names[this.selected]),
      );
    }
    await this.load(result.outcome === Saved ? result.entry : entry);
  }

  async deletePlayer() {
    if (this.editing || !this.mayChange()) return;
    if (!(await confirmBox(this.texts.deleteQuestion))) return;
    const result = await this.folder.change(engine.NamesEdit.Remove, this.selectedEntry);
    await this.load(result.outcome === engine.ChangeOutcome.Saved ? undefined : this.selectedEntry);
  }

  // Another tab changed the player folders: the list shows what is there now.
  async changedElsewhere() {
    if (!this.editing) await this.load(this.selectedEntry);
  }
}
