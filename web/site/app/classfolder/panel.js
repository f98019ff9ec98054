// The class folder in the Teachers window and on the menu: the address, Connect and
// Disconnect, and a plain account of the link: in step, sending, offline, or what the server
// said, and how many games and changes wait on this device.

import { alertBox, confirmBox } from '../dialogs.js';
import { defaultAddress } from './address.js';
import { connect, disconnect, linkState, onLinkState } from './link.js';

const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

function waitingText({ games, changes }) {
  const parts = [];
  if (games) parts.push(plural(games, 'game', 'games'));
  if (changes) parts.push(plural(changes, 'change of a player list', 'changes of player lists'));
  if (!parts.length) return '';
  return `${parts.join(' and ')} ${games + changes === 1 ? 'is' : 'are'} waiting on this device`;
}

// The link's state in words: [the menu's short line, the Teachers window's account].
export function linkText(state) {
  if (!state.url)
    return [
      '',
      'This browser keeps its own class. Connect it to the class folder on the school\u2019s ' +
        'server to keep one class for every device.',
    ];
  const waiting = waitingText(state.counts);
  const held = state.counts.held
    ? ` ${plural(state.counts.held, 'game', 'games')} could not go to the class folder and ` +
      `${state.counts.held === 1 ? 'is' : 'are'} kept on this device.`
    : '';
  if (state.problem && state.problem.kind === 'offline') {
    const line = `Offline${waiting ? `: ${waiting}` : ''}`;
    return [
      line,
      `Offline: the class folder cannot be reached. Play goes on${
        waiting ? `; ${waiting} and go to the class folder when it is back` : ''
      }.${held}`,
    ];
  }
  if (state.problem) {
    const line = `Class folder: ${state.problem.message}`;
    return [
      line,
      `The class folder: ${state.problem.message}.${waiting ? ` ${waiting}.` : ''}${held}`,
    ];
  }
  if (waiting) return [`Sending: ${waiting}`, `Sending to the class folder: ${waiting}.${held}`];
  const at = state.inStepAt
    ? ` at ${state.inStepAt.toLocaleTimeString(undefined, { hour: '2-digit', minute: '2-digit' })}`
    : '';
  return ['Class folder: in step', `In step with the class folder${at}.${held}`];
}

export function startClassPanel() {
  const address = document.getElementById('class-folder-address');
  const connectButton = document.getElementById('class-connect');
  const disconnectButton = document.getElementById('class-disconnect');
  const show = (state) => {
    const [line, account] = linkText(state);
    document.getElementById('class-link').textContent = line;
    document.getElementById('class-folder-status').textContent = account;
    document
      .getElementById('class-held')
      .replaceChildren(
        ...state.held.map((change) =>
          Object.assign(document.createElement('li'), { textContent: `Kept here: ${change.why}.` }),
        ),
      );
    address.disabled = Boolean(state.url);
    if (state.url) address.value = state.url;
    else if (!address.value) address.value = defaultAddress();
    connectButton.hidden = Boolean(state.url);
    disconnectButton.hidden = !state.url;
  };
  onLinkState(show);
  show(linkState());
  connectButton.addEventListener('click', async () => {
    connectButton.disabled = true;
    try {
      await alertBox(await connect(address.value, confirmBox));
    } catch (error) {
      await alertBox(`The class folder cannot be used: ${error.message || error}.`);
    } finally {
      connectButton.disabled = false;
    }
  });
  disconnectButton.addEventListener('click', async () => {
    const waiting = waitingText(linkState().counts);
    const question = waiting
      ? `${waiting[0].toUpperCase()}${waiting.slice(1)}. Disconnect all the same? They stay ` +
        'here and are sent when the device is connected to this class folder again.'
      : 'Disconnect this device from the class folder? Its players stay in this browser.';
    if (await confirmBox(question)) await disconnect();
  });
}
