// The teachers' view of the class in this browser, as the desktop's Class Progress window shows
// it: for each game the class table and the children × sounds grid (the children who need help
// first) with the class's confusions. Every figure comes from the engine's class figures, the
// library the desktop's window, its CSV and its print compute theirs with; this module only lays
// them out.

import { engine } from './engine.js';

const HEADINGS = [
  ['Player', ''],
  ['Needs attention', 'Why the child may need help now'],
  ['Games', ''],
  ['Last played', ''],
  ['Words made', "Different words of the game's list made at least once, and their share"],
  ['Right first time', 'Of the questions answered, the share right at the first choice'],
  ['Won', ''],
  ['Lost', 'Lost when the time ran out'],
  ['Stopped', 'Ended with Stop'],
  ['Not won (older)', 'Played before choices were recorded and not won'],
  ['Errors per game', 'Wrong choices per recorded game'],
  ['Usual skill', 'The skill level played most often'],
  ['Note', ''],
];

// Today as the files count days: days since 30 December 1899, in local time.
function oleToday() {
  const now = new Date();
  const local = Date.UTC(now.getFullYear(), now.getMonth(), now.getDate());
  return Math.round((local - Date.UTC(1899, 11, 30)) / 86400000);
}

// A start as the files hold it (an OLE date, local time) as a short date.
function shortDate(ole) {
  const at = new Date(Date.UTC(1899, 11, 30) + Math.round(ole * 86400000));
  return at.toLocaleDateString(undefined, {
    timeZone: 'UTC',
    day: 'numeric',
    month: 'short',
    year: 'numeric',
  });
}

const percent = (share) => `${Math.round(share * 100)}%`;
// A figure the files do not hold is blank, never 0.
const known = (value, text) => (value < 0 ? '' : text(value));

function cell(tag, text, className) {
  const e = document.createElement(tag);
  e.textContent = text;
  if (className) e.className = className;
  return e;
}

function row(tag, texts) {
  const tr = document.createElement('tr');
  texts.forEach((t) => tr.append(typeof t === 'string' ? cell(tag, t) : t));
  return tr;
}

// One child's games week by week, as the desktop's window shows a child's trend.
function childWeeks(c) {
  const place = cell('div', '', 'child-weeks');
  place.append(cell('h4', `${c.name}, week by week`));
  if (!c.weeks.length) {
    place.append(cell('p', 'No games yet.'));
    return place;
  }
  const table = cell('table', '', 'class-weeks');
  table.append(
    row('th', ['Week of', 'Games', 'Minutes', 'Words per game', 'Right first time', 'Skill']),
  );
  for (const w of c.weeks) {
    table.append(
      row('td', [
        shortDate(w.monday),
        String(w.games),
        w.minutes.toFixed(0),
        w.wordsPerGame.toFixed(1),
        known(w.firstTry, percent),
        known(w.averageSkill, (k) => k.toFixed(1)),
      ]),
    );
  }
  place.append(table);
  return place;
}

function tableLine(c, showChild) {
  const name = cell('td', '');
  const button = cell('button', c.name, 'child-name');
  button.type = 'button';
  button.title = `${c.name}'s games week by week`;
  button.addEventListener('click', () => showChild(c));
  name.append(button);
  if (c.note) name.className = 'damaged';
  return row('td', [
    name,
    c.reasons.join('; '),
    String(c.games),
    c.games > 0 ? shortDate(c.lastPlayed) : 'no games',
    `${c.distinctWords} · ${c.percent}%`,
    known(c.firstTry, percent),
    String(c.won),
    String(c.lost),
    String(c.stopped),
    String(c.notWon),
    known(c.errorsPerGame, (e) => e.toFixed(1)),
    c.usualSkill > 0 ? String(c.usualSkill) : '',
    c.note,
  ]);
}

function soundCell(s, sound) {
  if (s.offered === 0) {
    const blank = cell('td', '');
    blank.title = `${sound} was not asked for yet`;
    return blank;
  }
  const share = s.tried > 0 ? percent(s.firstTryRight / s.tried) : '–';
  const shown = cell('td', `${share} ${s.offered}×`, s.standing);
  shown.title =
    `${sound}: asked ${s.offered} times, answered ${s.tried}, ` +
    `right first time ${s.firstTryRight}`;
  return shown;
}

// Lays out one game's class in `place`.
function showGame(place, view) {
  const table = cell('table', '', 'class-table');
  const head = row('th', []);
  for (const [title, tip] of HEADINGS) {
    const th = cell('th', title);
    if (tip) th.title = tip;
    head.append(th);
  }
  const weeks = cell('div', '');
  const showChild = (c) => weeks.replaceChildren(childWeeks(c));
  table.append(head, ...view.children.map((c) => tableLine(c, showChild)));

  const grid = cell('table', '', 'class-grid');
  grid.append(row('th', ['Child', ...view.sounds]));
  for (const c of view.children) {
    const name = cell('td', c.name, c.reasons.length ? 'needs-help' : '');
    grid.append(row('td', [name, ...c.cells.map((s, i) => soundCell(s, view.sounds[i]))]));
  }

  const confusions = cell('ul', '', 'class-confusions');
  for (const line of view.confusions) confusions.append(cell('li', line));
  if (!view.confusions.length) confusions.append(cell('li', 'No wrong choices recorded yet.'));

  place.replaceChildren(
    cell('h3', view.title),
    ...(view.note ? [cell('p', view.note, 'class-note')] : []),
    table,
    weeks,
    cell('h4', `Children × ${view.soundsName}`),
    grid,
    cell('h4', 'Wrong choices, most frequent first'),
    confusions,
  );
}

// Shows both games' classes from the browser's player files ([path, bytes] pairs).
export function showClassView(files) {
  const stored = files.map(([p, bytes]) => ({ path: `/${p}`, bytes }));
  const today = oleToday();
  const place = document.getElementById('class-view');
  place.replaceChildren();
  for (const game of [engine.Game.trekkan, engine.Game.dabbit]) {
    const section = document.createElement('section');
    showGame(section, engine.classView(game, stored, today));
    place.append(section);
  }
}
