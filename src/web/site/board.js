// The board as one stop of the Tab key (the grid pattern of ARIA): one cell at a time is in the
// tab order, and the arrow keys, Home and End move between cells inside it. The cell that had
// the focus keeps its place when the board is drawn again.

let active = { guess: 0, position: 0 };

const cellAt = (board, guess, position) =>
  board.querySelector(`.cell[data-guess="${guess}"][data-position="${position}"]`);

// After the board is drawn: the active cell (the first one at the start) is its tab stop.
export function placeTabStop(board) {
  const cells = board.querySelectorAll('.cell');
  const stop = cellAt(board, active.guess, active.position) ?? cells[0];
  for (const cell of cells) cell.tabIndex = cell === stop ? 0 : -1;
}

export function focusCell(board, guess, position) {
  const cell = cellAt(board, guess, position);
  if (!cell) return;
  active = { guess, position };
  placeTabStop(board);
  cell.focus();
}

// A click or a tap makes its cell the tab stop as well.
export function noteFocus(cell) {
  active = { guess: Number(cell.dataset.guess), position: Number(cell.dataset.position) };
}

// Moves the focus for an arrow, Home or End key (Ctrl with Home and End: the board's first and
// last cell); returns whether the key was one of them. Movement stops at the edges.
export function moveByKey(board, event, rows, columns) {
  const cell = event.target.closest('.cell');
  if (!cell) return false;
  const guess = Number(cell.dataset.guess);
  const position = Number(cell.dataset.position);
  const targets = {
    ArrowLeft: [guess, Math.max(position - 1, 0)],
    ArrowRight: [guess, Math.min(position + 1, columns - 1)],
    ArrowUp: [Math.max(guess - 1, 0), position],
    ArrowDown: [Math.min(guess + 1, rows - 1), position],
    Home: event.ctrlKey ? [0, 0] : [guess, 0],
    End: event.ctrlKey ? [rows - 1, columns - 1] : [guess, columns - 1],
  };
  const target = targets[event.key];
  if (!target) return false;
  event.preventDefault();
  focusCell(board, ...target);
  return true;
}
