// A game window in the browser, composed as the desktop's game window is (frame/GameWindow): the
// stage and its timer (window/stage.js, window/timer.js), the play bar (window/playbar.js), the
// options panel (window/options.js) with the roster panel in it (window/roster.js), keyboard play
// (window/keys.js) and the help text (window/help.js). The game itself runs in the engine's
// GameSession; this module wires the parts to it and after every call shows the PanelState the
// session leaves.

import { alertBox, modalOpen, showText } from './dialogs.js';
import { engine } from './engine.js';
import { PlayerFolder } from './players.js';
import { playSound, wakeAudio } from './sound.js';
import { showHelp } from './window/help.js';
import { keyAction } from './window/keys.js';
import { OptionsPanel } from './window/options.js';
import { PlayBar } from './window/playbar.js';
import { RosterPanel } from './window/roster.js';
import { StageView } from './window/stage.js';
import { StageTimer } from './window/timer.js';

export class GameWindow {
  // `name` is "trekkan" or "dabbit", `game` its configuration; `onClose` shows the menu again.
  // With manualTicks the timer stands still and ticks come from tick() alone (the browser checks
  // fire them, as the desktop's tests fire the stage's timer).
  // `kept` is false when the browser keeps nothing (its storage is blocked): the window says so
  // before Play and when a game ends.
  constructor(name, game, { seed = 0, manualTicks = false, onClose, kept = true }) {
    this.name = name;
    this.kept = kept;
    this.game = game;
    this.seed = seed;
    this.manualTicks = manualTicks;
    this.onClose = onClose;
    this.session = null;
    this.saving = Promise.resolve();
  }

  // The window's load: the engine's game, the panels, the roster; then the timer runs.
  async open() {
    document.getElementById('caption').textContent = this.game.caption;
    document.title = this.game.caption;
    this.session = engine.openGame(engine.Game[this.name], this.seed);
    this.stage = new StageView();
    this.playBar = new PlayBar(this.game, (button) => this.press(button));
    this.options = new OptionsPanel(this.name, this.game, {
      skill: (level) => this.act(() => this.session.setSkill(level)),
      wordOption: (index, ticked) => this.act(() => this.session.wordOption(index, ticked)),
      sound: (on) => {
        wakeAudio();
        this.act(() => this.session.setSound(on));
      },
      report: () => this.showReport(),
      help: () => showHelp(this.game),
    });
    this.folder = new PlayerFolder(this.game, this.name);
    this.roster = new RosterPanel(this.options.frame4, this.game, this.folder, {
      gameRuns: () => this.state.running === 1,
      onSelected: (name) => this.playBar.showPlayer(name),
    });
    document.getElementById('game-not-kept').hidden = this.kept;
    if (this.kept) await this.roster.load();
    else
      await alertBox(
        'Games cannot be kept in this browser: it does not let Lexova store anything. You can ' +
          'play, but no game is recorded. To keep them, allow this site to store data in the ' +
          "browser's settings (cookies and site data), or leave the private window, and open " +
          'Lexova again.',
      );
    this.stage.onPress((x, y) => {
      wakeAudio();
      this.act(() => this.session.clickStage(x, y));
    });
    this.refresh();
    if (!this.manualTicks) {
      this.timer = new StageTimer(
        () => this.state.interval,
        () => {
          this.session.tick();
          if (this.onTick) this.onTick(performance.now()); // the measurements' tick times
          this.refresh();
        },
      );
      this.timer.start();
    }
  }

  // Closing the window: a game in play ends as Stop ends it (and is saved), then the menu shows.
  async close() {
    if (this.timer) this.timer.stop();
    this.session.leave();
    this.refresh();
    await this.saving;
    this.stage.onPress(null);
    this.session.delete();
    this.session = null;
    this.onClose();
  }

  // One tick of the stage's timer, fired by hand; the state it leaves.
  tick() {
    this.act(() => this.session.tick());
    return this.state;
  }

  // The middle of a stage piece (see the engine's pieceMiddle) as [x, y].
  piece(kind, index) {
    return this.session.pieceMiddle(kind, index);
  }

  // ---- What the engine left behind: panels, sounds, the stage, a game to save ----

  // A call to the session, then a look at what it left.
  act(call) {
    call();
    this.refresh();
  }

  refresh() {
    const s = this.session.state();
    this.state = s;
    this.playBar.show(s);
    this.options.show(s);
    this.stage.showRings(s.rings);
    // The games wait for a word to end before a footstep; they learn its length from here.
    const session = this.session;
    for (const sound of s.sounds) {
      playSound(sound).then((seconds) => {
        if (this.session === session) session.setSoundLength(sound, Math.ceil(seconds * 1000));
      });
    }
    if (s.message) alertBox(s.message);
    if (s.finished) this.save(s.finished);
    // A game that ended in a browser that keeps nothing is gone: the child is told.
    if (!this.kept && this.wasRunning && s.running !== 1)
      alertBox('This game was not recorded: this browser does not let Lexova keep anything.');
    this.wasRunning = s.running === 1;
    const board = document.getElementById('game-board');
    if (board.dataset.state !== String(s.state)) board.dataset.state = s.state;
    this.stage.draw(this.session);
  }

  save(finished) {
    this.saving = this.saving.then(async () => {
      try {
        const outcome = await this.folder.saveGame(finished);
        if (outcome === engine.SaveOutcome.Full)
          await alertBox(
            this.game.texts.progressFileFull.replace('%1', () =>
              this.folder.progressPath(finished.number),
            ),
          );
      } catch (error) {
        await alertBox(
          `This game could not be saved: ${error.message || error}. The games ` +
            'saved before are kept.',
        );
      }
    });
  }

  press(button) {
    wakeAudio();
    if (button === engine.PlayButton.Play && this.roster.editing) this.roster.closeNameBox();
    this.act(() => this.session.press(button, this.roster.selectedEntry || ''));
  }

  // ---- The report ----

  async showReport() {
    const r = await this.folder.report(
      this.session,
      this.roster.selectedEntry,
      this.roster.selectedNumber,
    );
    if (r.report) showText(this.game.texts.reportCaption, r.text);
    else await alertBox(r.text);
  }

  // Another tab changed the player folders.
  rosterChangedElsewhere() {
    return this.roster.changedElsewhere();
  }

  // ---- Keys ----

  // A key pressed in the window (window/keys.js); true when it acted.
  key(e) {
    const fullScreen = Boolean(document.fullscreenElement);
    const action = keyAction(e, this.state, {
      blocked: modalOpen() || this.roster.typing,
      fullScreen,
    });
    if (!action) return false;
    wakeAudio();
    const { Play, Pause, Stop } = engine.PlayButton;
    switch (action) {
      case 'play':
        this.press(Play);
        return true;
      case 'pause':
        this.press(Pause);
        return true;
      case 'stop':
        this.press(Stop);
        return true;
      case 'help':
        showHelp(this.game);
        return true;
      case 'leave-full-screen':
        document.exitFullscreen();
        return true;
      case 'switch-full-screen':
        if (fullScreen) document.exitFullscreen();
        else document.documentElement.requestFullscreen().catch(() => {});
        return true;
      default:
        if (!this.session.gameKey(e.key)) return false;
        this.refresh();
        return true;
    }
  }
}
