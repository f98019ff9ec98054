// What differs between the two game windows: captions, the player folder's files, the record
// length, and where the play bar and the options panel and their controls sit over the stage,
// in twips (15 to a pixel) as the desktop windows place them.

export const TWIPS_PER_PIXEL = 15;

export const GAMES = {
  trekkan: {
    caption: 'Quillon Software  Lexova - Trekkan',
    title: 'Trekkan',
    helpCaption: 'Quillon Software - Trekkan Information',
    namesFile: '/trk/pupils/trknames.txt',
    pupilPrefix: '/trk/pupils/trk',
    helpFile: 'program/trk/trkhelp.txt',
    reclen: 46,
    frame6: { left: 8055, top: 0, width: 3915, height: 765 },
    plopt: [[120, 240, 420, 420], [585, 240, 420, 420], [1065, 240, 420, 420]],
    plabel: [1695, 225, 2100, 345],
    label1: null,
    timeBoxes: false,
    frame5: { left: 8055, top: 630, width: 3915, height: 4755 },
    frame4: [240, 300, 3405, 1830],
    frame1: [255, 2220, 3405, 855],
    frame3: [240, 3165, 2070, 765],
    frame3Caption: 'Word Endings',
    frame2: [2370, 3150, 1305, 780],
    repcom: [270, 4065, 2055, 520],
    command4: [2685, 4065, 750, 520],
    optLeft: [210, 858, 1506, 2154, 2805],
    speakopt: [[705, 240, 525, 450], [105, 240, 525, 450]],
    combo2: [210, 1290, 2970, 420],
    // The word option: two option buttons.
    wordOptions: [
      { caption: 'ap,op...', tip: 'Regular2 letter endings', place: [120, 240, 1830, 225] },
      { caption: 'are,ese..', tip: 'Harder 1-3 letter endings', place: [120, 480, 1830, 225] },
    ],
    wordOptionKind: 'radio',
  },
  dabbit: {
    caption: 'Quillon Software Lexova - Dabbit',
    title: 'Dabbit',
    helpCaption: 'Quillon Software - Dabbit Information',
    namesFile: '/pupils/names.txt',
    pupilPrefix: '/pupils/',
    helpFile: 'program/help.txt',
    reclen: 60,
    frame6: { left: 0, top: 0, width: 4575, height: 1305 },
    plopt: [[120, 240, 420, 420], [945, 240, 420, 420], [1740, 240, 420, 420]],
    plabel: [2280, 330, 2175, 405],
    label1: [2280, 810, 2175, 405],
    timeBoxes: true,
    frame5: { left: 0, top: 1260, width: 4560, height: 6435 },
    frame4: [150, 420, 3405, 2760],
    frame1: [150, 3420, 4275, 885],
    frame3: [150, 4605, 4305, 705],
    frame3Caption: 'Letter Pairs (Please choose between 2 and 4)',
    frame2: [3690, 450, 765, 1725],
    repcom: [150, 5610, 4275, 495],
    command4: [3720, 2400, 720, 765],
    optLeft: [210, 1068, 1926, 2784, 3645],
    speakopt: [[120, 1110, 525, 450], [120, 390, 525, 450]],
    combo2: [210, 2130, 2970, 420],
    // The word option: seven letter-pair check boxes.
    wordOptions: ['oo', 'ee', 'ea', 'oi', 'ou', 'oa', 'ai'].map((pair, d) => ({
      caption: pair, tip: `Words with "${pair}"`, place: [150 + 600 * d, 300, 555, 285],
    })),
    wordOptionKind: 'checkbox',
  },
};

// The player folder's lock-free parts the class file carries, for both games.
export const FOLDERS = [
  { game: 'trekkan', names: GAMES.trekkan.namesFile, prefix: GAMES.trekkan.pupilPrefix },
  { game: 'dabbit', names: GAMES.dabbit.namesFile, prefix: GAMES.dabbit.pupilPrefix },
];

// Places an element at a twips rectangle [left, top, width, height] inside its parent.
export function place(element, [left, top, width, height]) {
  const px = (t) => `${t / TWIPS_PER_PIXEL}px`;
  Object.assign(element.style, {
    position: 'absolute', left: px(left), top: px(top), width: px(width), height: px(height),
  });
}
