// The daily puzzle. A date's puzzle is the one of the seed the core derives from the date, so
// everyone who opens a date gets the same puzzle. "Today" is the player's own calendar date
// (local time), as with a newspaper's puzzle of the day: it changes at the player's midnight.
// The streak (days in a row on which that day's puzzle was solved) is kept in this browser
// (stats.js).

export function today(now = new Date()) {
  const two = (number) => String(number).padStart(2, '0');
  return `${String(now.getFullYear()).padStart(4, '0')}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

export const dailyLink = (date) => `#daily=${date}`;

// A date's puzzle as loadPuzzle gives the others, or the page's message for a malformed date:
// the date read by `call`, the puzzle made by `work` (the core's worker).
export async function loadDaily(call, work, date) {
  const daily = call('web_daily', date);
  if (!daily.ok) return { error: ['badDaily', daily] };
  return { ...(await work('web_seed_puzzle', daily.seed, '', '')), source: { daily: daily.date } };
}

// After the puzzle of `date` is solved: the core counts it for the streak on its own day only.
export const recordSolved = (stats, date) => stats.dailySolved(date, today());

// The line beside the daily button: the date of the daily puzzle on the board, and the streak.
export function renderDaily(stats, texts, puzzle) {
  const date = puzzle?.source?.daily;
  const days = stats.streaks(today()).current;
  document.getElementById('streak').textContent = `${date ? `${texts.dailyOf(date)}　` : ''}${texts.streak(days)}`;
}
