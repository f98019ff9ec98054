// The message box and the report window, as the desktop program shows them: modal, one at a time.

const messageBox = document.getElementById('message-box');
const reportWindow = document.getElementById('report-window');

// Whether a modal window is up (keys of keyboard play wait then).
export function modalOpen() {
  return messageBox.open || reportWindow.open || document.getElementById('teachers-window').open;
}

// A message with OK; resolves when it is closed.
export function alertBox(text) {
  return ask(text, false).then(() => undefined);
}

// A question with Yes and No; resolves true for Yes.
export function confirmBox(text) {
  return ask(text, true);
}

function ask(text, yesNo) {
  document.getElementById('message-text').textContent = text;
  document.getElementById('message-no').hidden = !yesNo;
  document.getElementById('message-ok').textContent = yesNo ? 'Yes' : 'OK';
  messageBox.returnValue = '';
  messageBox.showModal();
  return new Promise((resolve) => {
    messageBox.addEventListener('close', () => resolve(messageBox.returnValue === 'ok'), {
      once: true,
    });
  });
}

// The report or help text under `caption`.
export function showText(caption, text) {
  document.getElementById('report-caption').textContent = caption;
  document.getElementById('report-text').textContent = text;
  reportWindow.showModal();
}

document.getElementById('report-print').addEventListener('click', () => window.print());
