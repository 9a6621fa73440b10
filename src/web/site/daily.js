// The daily puzzle. A date's puzzle is the one of the seed the core derives from the date, so
// everyone who opens a date gets the same puzzle. "Today" is the player's own calendar date
// (local time), as with a newspaper's puzzle of the day: it changes at the player's midnight.
// The streak (days in a row on which that day's puzzle was solved) is kept in this browser.
const STREAK_KEY = 'safe-puzzle.daily-streak';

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

// The kept streak as text for the core, which checks it: a broken record is no streak.
function keptStreak() {
  try {
    const kept = JSON.parse(localStorage.getItem(STREAK_KEY) ?? 'null');
    return [String(kept?.last ?? ''), String(kept?.days ?? '')];
  } catch {
    return ['', ''];
  }
}

// After the puzzle of `date` is solved: the core lengthens the streak for today's puzzle only.
export function recordSolved(call, date) {
  const streak = call('web_streak_solved', ...keptStreak(), date, today());
  if (!streak.ok || streak.last === undefined) return;
  try {
    localStorage.setItem(STREAK_KEY, JSON.stringify({ last: streak.last, days: streak.kept }));
  } catch {
    // Storage full or blocked: the game goes on, the streak is not kept.
  }
}

// The line beside the daily button: the date of the daily puzzle on the board, and the streak.
export function renderDaily(call, texts, puzzle) {
  const date = puzzle?.source?.daily;
  const days = call('web_streak', ...keptStreak(), today()).days ?? 0;
  document.getElementById('streak').textContent = `${date ? `${texts.dailyOf(date)}　` : ''}${texts.streak(days)}`;
}
