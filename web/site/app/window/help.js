// The help text of a game, in the report window under its caption, as the desktop's
// frame/HelpAndMessages shows it.

import { showText } from '../dialogs.js';

export async function showHelp(config) {
  let text;
  try {
    const response = await fetch(`program${config.helpFile}`);
    text = response.ok ? await response.text() : `The help text ${config.helpFile} is missing.`;
  } catch {
    text = `The help text ${config.helpFile} could not be read.`;
  }
  showText(config.helpCaption, text);
}
