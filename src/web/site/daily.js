// The daily puzzle. A date's puzzle is the one of the seed the core derives from the date, so
// everyone who opens a date gets the same puzzle. "Today" is the player's own calendar date
// (local time), as with a newspaper's puzzle of the day: it changes at the player's midnight.
// The streak (days in a row on which that day's puzzle was solved) is kept in this browser
// (stats.js).
import { MONTHS } from './return_texts.js';


export function today(now = new Date()) {
  const two = (number) => String(number).padStart(2, '0');
  return `${String(now.getFullYear()).padStart(4, '0')}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

export const dailyLink = (date) => `#daily=${date}`;

// A date written YYYY-MM-DD as a person says it, in the page's language: "2026年12月15日",
// "15 December 2026", as the browser's date formats write them. Written here, not by
// Intl.DateTimeFormat: making a format loads the browser's calendar data, which on a slow phone
// was a long task of its own when the first puzzle was shown.
export function dateName(date, language) {
  const [year, month, day] = date.split('-').map(Number);
  return language === 'en' ? `${day} ${MONTHS[month - 1]} ${year}` : `${year}年${month}月${day}日`;
}

// The seconds until the next daily puzzle, at the player's next midnight.
export function secondsToNext(now = new Date()) {
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
  return Math.max(0, Math.ceil((midnight - now) / 1000));
}

// A finished daily game as a line of signs, one an action in order, which gives away no digit:
// a wrong code, a hint, the right code, giving up.
export function resultGrid(actions, solved) {
  const codes = actions.filter((action) => action.startsWith('c')).length;
  let tried = 0;
  return actions.map((action) => {
    if (action.startsWith('h')) return '◆';
    if (action === 'q') return '▢';
    tried += 1;
    return solved && tried === codes ? '✓' : '✗';
  }).join('');
}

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
export function renderDaily(stats, texts, puzzle, language) {
  const date = puzzle?.source?.daily && dateName(puzzle.source.daily, language);
  const days = stats.streaks(today()).current;
  document.getElementById('streak').textContent = `${date ? `${texts.dailyOf(date)}　` : ''}${texts.streak(days)}`;
  document.getElementById('daily-countdown').textContent = texts.nextDaily(secondsToNext());
}
