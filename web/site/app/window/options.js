// The options panel (Frame5), as the desktop's frame/OptionsPanel: the skill level, the game's
// word option, sound, the progress report and help. The roster panel (roster.js) sits in it too.

import { element, group, pictureButton, place, plainButton } from './controls.js';

export class OptionsPanel {
  // `name` names the game's word option boxes; `on` holds what the controls do: skill(level),
  // wordOption(index, ticked), sound(on), report() and help().
  constructor(name, config, on) {
    const panel = document.getElementById('options');
    panel.replaceChildren();
    place(panel, config.frame5);
    this.panel = panel;
    const texts = config.texts;
    // Frame4, the roster panel's place, comes first, as on the desktop.
    this.frame4 = group(panel, texts.frame4Caption, config.frame4);

    const skill = group(panel, texts.frame1Caption, config.frame1);
    this.skillButtons = config.skill.map((rect, i) => {
      const b = pictureButton(skill, `skill${i + 1}`, texts.skillTips[i], rect);
      b.id = `skill-${i + 1}`;
      b.addEventListener('click', () => on.skill(i));
      return b;
    });

    const words = group(panel, config.frame3Caption, config.frame3);
    this.wordOptionBoxes = config.wordOptions.map((option, i) => {
      const label = element('label', 'option', words);
      label.title = option.toolTip;
      place(label, option.place);
      const box = element('input', '', label);
      box.type = config.wordOptionsExclusive ? 'radio' : 'checkbox';
      box.name = `${name}-word-option`;
      element('span', '', label, option.caption);
      box.addEventListener('change', () => on.wordOption(i, box.checked));
      return box;
    });

    const sound = group(panel, texts.frame2Caption, config.frame2);
    this.soundButtons = ['soundoff', 'soundon'].map((picture, i) => {
      const b = pictureButton(sound, picture, texts.speakoptTips[i], config.speakopt[i]);
      b.addEventListener('click', () => on.sound(i === 1));
      return b;
    });

    const report = plainButton(panel, texts.repcomCaption, texts.repcomTip, config.repcom);
    report.id = 'report-button';
    report.addEventListener('click', () => on.report());
    pictureButton(panel, 'help', texts.command4Tip, config.command4).addEventListener('click', () =>
      on.help(),
    );
  }

  // The engine's PanelState.
  show(state) {
    this.panel.hidden = !state.options;
    this.skillButtons.forEach((b, i) => b.setAttribute('aria-pressed', String(state.skill === i)));
    this.soundButtons.forEach((b, i) =>
      b.setAttribute('aria-pressed', String(state.sound === (i === 1))),
    );
    this.wordOptionBoxes.forEach((box, i) => {
      box.checked = state.wordOptions[i];
    });
  }
}
