// The notes grid beside the board: a column a place of the code, a row a digit; a tap crosses
// the digit out of the place, another brings it back. The rules it breaks come from the core
// (web_note_conflicts); this draws them. The notes are kept as text, ten characters a place,
// digit 0 first: '.' open, 'x' crossed out.
export const DIGITS = 10;
export const emptyNotes = (places) => '.'.repeat(places * DIGITS);

export const WORDS = {
  'zh-Hant': {
    grid: '筆記：每一位可能的數字',
    digit: (place, digit, crossed, conflict) =>
      `第 ${place + 1} 位的 ${digit}${crossed ? '，已劃掉' : ''}${conflict ? '，與規則衝突' : ''}`,
  },
  en: {
    grid: 'Notes: the digits each place may hold',
    digit: (place, digit, crossed, conflict) =>
      `${digit} at place ${place + 1}${crossed ? ', crossed out' : ''}${conflict ? ', breaks a rule' : ''}`,
  },
};

// The grid's one Tab stop, kept where the player left it.
let active = 0;

// Draws the grid of `places` columns into `grid`, with the digits in `conflicts` flagged. The
// grid's buttons are made once a size and language, then only their states change: a board of
// ten places has a hundred of them, and the page is drawn again on every tap.
export function renderNotes(grid, { places, notes, conflicts, disabled, language }) {
  const words = WORDS[language];
  const shape = `${places} ${language}`;
  if (grid.dataset.shape !== shape) {
    grid.dataset.shape = shape;
    grid.setAttribute('aria-label', words.grid);
    grid.style.setProperty('--digits', String(places));
    const numbers = Array.from({ length: places }, (_, p) => `<span>${p + 1}</span>`).join('');
    const rows = Array.from({ length: DIGITS }, (_, digit) => {
      const buttons = Array.from({ length: places }, (_, place) =>
        `<span role="gridcell"><button type="button" class="note" data-index="${place * DIGITS + digit}">${digit}</button></span>`).join('');
      return `<div class="note-row" role="row"><span class="row-label" role="rowheader">${digit}</span>${buttons}</div>`;
    }).join('');
    // Only digits and numbers go into this markup.
    grid.innerHTML = `<div class="columns" aria-hidden="true"><span></span>${numbers}</div>${rows}`;
  }
  const flagged = new Set(conflicts.flatMap((conflict) => conflict.digits.map(([p, d]) => p * DIGITS + d)));
  for (const button of grid.querySelectorAll('.note')) {
    const index = Number(button.dataset.index);
    const crossed = notes[index] === 'x';
    const label = words.digit(Math.floor(index / DIGITS), index % DIGITS, crossed, flagged.has(index));
    if (button.getAttribute('aria-label') !== label) {
      button.setAttribute('aria-pressed', String(crossed));
      button.setAttribute('aria-label', label);
      button.classList.toggle('conflict', flagged.has(index));
    }
    button.tabIndex = index === active ? 0 : -1;
    button.disabled = disabled;
  }
}

// The notes with the digit of `index` crossed out or back.
export const toggled = (notes, index) => notes.slice(0, index) + (notes[index] === 'x' ? '.' : 'x') + notes.slice(index + 1);

// The notes with every digit the hints ruled out of a place crossed out there too: `open` holds,
// per place, the digits the hints leave (the game's view).
export function filled(notes, open) {
  return [...notes].map((mark, index) => (open[Math.floor(index / DIGITS)]?.includes(String(index % DIGITS)) ? mark : 'x')).join('');
}

// Arrow keys move the grid's one Tab stop; returns whether the key was one of them.
export function moveInNotes(grid, event, places) {
  const button = event.target.closest('.note');
  if (!button) return false;
  const index = Number(button.dataset.index);
  const place = Math.floor(index / DIGITS);
  const digit = index % DIGITS;
  const moves = {
    ArrowLeft: [Math.max(place - 1, 0), digit], ArrowRight: [Math.min(place + 1, places - 1), digit],
    ArrowUp: [place, Math.max(digit - 1, 0)], ArrowDown: [place, Math.min(digit + 1, DIGITS - 1)],
  };
  const target = moves[event.key];
  if (!target) return false;
  event.preventDefault();
  focusNote(grid, target[0] * DIGITS + target[1]);
  return true;
}

export function focusNote(grid, index) {
  active = index;
  for (const note of grid.querySelectorAll('.note')) note.tabIndex = Number(note.dataset.index) === index ? 0 : -1;
  grid.querySelector(`.note[data-index="${index}"]`)?.focus();
}
