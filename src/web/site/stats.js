// What the player has done in this browser: each finished game's result under a key of its own
// (its link), and each day whose daily puzzle was solved on that day under a key of its own, so
// two tabs or windows finishing games at once never write over each other. The counts and
// streaks are worked out from those keys whenever they are shown.
const RESULT_PREFIX = 'safe-puzzle.result.1:';
const DAY_PREFIX = 'safe-puzzle.daily-solved.1:';
// The streak as one record (its last day and length), which earlier versions kept: its days are
// taken over into keys of their own when found.
const OLDER_STREAK = 'safe-puzzle.daily-streak';
// Results kept: far more than a player finishes in years; the oldest give way after.
const KEPT_RESULTS = 5000;
const DAY_MS = 86_400_000;

export const isStatsKey = (key) => key === null || key.startsWith(RESULT_PREFIX) || key.startsWith(DAY_PREFIX) || key === OLDER_STREAK;

const isDate = (text) => /^\d{4}-\d{2}-\d{2}$/.test(text);
const dayNumber = (date) => Date.UTC(Number(date.slice(0, 4)), Number(date.slice(5, 7)) - 1, Number(date.slice(8, 10))) / DAY_MS;
const dateOf = (number) => new Date(number * DAY_MS).toISOString().slice(0, 10);

function parse(text) {
  try {
    return JSON.parse(text);
  } catch {
    return null;
  }
}

const isResult = (value) => value !== null && typeof value === 'object' && ['solved', 'gave-up'].includes(value.outcome)
  && (value.grade === undefined || typeof value.grade === 'string') && Number.isSafeInteger(value.at);

// `call` asks the core, which checks a kept streak and says whether a solve counts for it.
export function openStats(store, call) {
  const results = () => store.keys().filter((key) => key.startsWith(RESULT_PREFIX))
    .map((key) => [key, parse(store.get(key))]).filter(([, value]) => isResult(value));
  // An earlier version's streak, checked by the core, as days of its own; a broken one is none.
  const takeOverStreak = (today) => {
    const text = store.get(OLDER_STREAK);
    if (text === null) return;
    const kept = parse(text);
    const streak = call('web_streak', String(kept?.last ?? ''), String(kept?.days ?? ''), today);
    if (streak.ok && streak.last !== undefined) {
      const last = dayNumber(streak.last);
      for (let day = 0; day < Math.min(streak.kept, KEPT_RESULTS); day += 1) store.set(`${DAY_PREFIX}${dateOf(last - day)}`, '1');
    }
    store.remove(OLDER_STREAK);
  };
  const days = (today) => {
    takeOverStreak(today);
    return store.keys().filter((key) => key.startsWith(DAY_PREFIX)).map((key) => key.slice(DAY_PREFIX.length))
      .filter(isDate).map(dayNumber).sort((a, b) => a - b);
  };
  return {
    // A game's first finish: a game reopened and finished again counts once.
    finished(link, outcome, grade) {
      const key = `${RESULT_PREFIX}${link}`;
      if (isResult(parse(store.get(key)))) return;
      store.set(key, JSON.stringify({ outcome, grade, at: Date.now() }));
      const all = results().sort(([, a], [, b]) => a.at - b.at);
      for (const [old] of all.slice(0, Math.max(0, all.length - KEPT_RESULTS))) store.remove(old);
    },
    // The daily puzzle of `date` solved on `today`: kept when the core says it counts (today's
    // puzzle, on its day).
    dailySolved(date, today) {
      const streak = call('web_streak_solved', '', '', date, today);
      if (streak.ok && streak.last !== undefined) store.set(`${DAY_PREFIX}${streak.last}`, '1');
    },
    // The daily streak as it stands on `today` (the core says whether the latest run still
    // counts) and the longest run ever.
    streaks(today) {
      const all = [...new Set(days(today))];
      let best = 0;
      let run = 0;
      all.forEach((day, index) => {
        run = index > 0 && all[index - 1] === day - 1 ? run + 1 : 1;
        best = Math.max(best, run);
      });
      const current = all.length === 0 ? 0 : call('web_streak', dateOf(all.at(-1)), String(run), today).days ?? 0;
      return { current, best };
    },
    // How the game of `link` ended ('solved', 'gave-up'), or undefined while it goes on.
    outcomeOf(link) {
      const value = parse(store.get(`${RESULT_PREFIX}${link}`));
      return isResult(value) ? value.outcome : undefined;
    },
    // Games finished (their links) and solved, in all and by grade.
    counts() {
      const kept = results();
      const all = kept.map(([, value]) => value);
      const byGrade = new Map();
      for (const result of all) {
        if (!result.grade) continue;
        const counted = byGrade.get(result.grade) ?? { played: 0, solved: 0 };
        counted.played += 1;
        counted.solved += result.outcome === 'solved' ? 1 : 0;
        byGrade.set(result.grade, counted);
      }
      return { links: kept.map(([key]) => key.slice(RESULT_PREFIX.length)), solved: all.filter((result) => result.outcome === 'solved').length, byGrade };
    },
  };
}
