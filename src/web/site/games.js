// The player's games, one a puzzle, each under a key of its own (GAME_PREFIX and its link), so
// two tabs or windows playing two puzzles never write over each other; a tab learns of
// another's change to its puzzle from the storage event (gameKeyOf names the key). A game
// holds only what the player did (its link, marks, notes and actions), when it began (started, for
// the time on finishing), the seconds it took once solved, and when it was last played
// (played, which orders them); the page replays the actions through the core to show it.
// Whatever cannot be read is set aside under SET_ASIDE, never deleted.
const GAME_PREFIX = 'safe-puzzle.game.4:';
const SET_ASIDE = 'safe-puzzle.set-aside';
// The page's earlier versions: every game in one list, and before it one game; taken over
// into keys of their own whenever found (an earlier page still open may write them again).
const LISTED_GAMES = 'safe-puzzle.games.3';
const OLDER_GAME = 'safe-puzzle.game.2';
const KEPT = 50;
const KEPT_ASIDE = 10;

export const gameKeyOf = (link) => `${GAME_PREFIX}${link}`;

const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

// A game as this page writes it, an action a word: the core checks the marks and actions
// themselves.
const isGame = (value) => isRecord(value) && typeof value.link === 'string' && typeof value.marks === 'string'
  && (value.notes === undefined || typeof value.notes === 'string')
  && Array.isArray(value.actions) && value.actions.every((action) => typeof action === 'string' && /^\S+$/.test(action));

// An older version's game as the core's actions: its codes and hints in order, its answer as
// giving up. Entries too damaged to say what was done make it unreadable.
function olderGame(saved) {
  if (!isRecord(saved) || typeof saved.link !== 'string' || !Array.isArray(saved.entries)) return null;
  const actions = [];
  for (const entry of saved.entries) {
    if (!isRecord(entry)) return null;
    if (entry.kind === 'hint') actions.push('h');
    else if (entry.kind === 'answer') actions.push('q');
    else if (entry.kind === 'wrong' || entry.kind === 'right') {
      if (!isRecord(entry.result) || typeof entry.result.code !== 'string') return null;
      actions.push(`c${entry.result.code}`);
    } else if (entry.kind !== 'invalid') return null;
  }
  return { link: saved.link, marks: typeof saved.marks === 'string' ? saved.marks : '', actions };
}

function parse(text) {
  try {
    return { value: JSON.parse(text) };
  } catch {
    return null;
  }
}

// When the game began, in milliseconds since the epoch; a value that cannot be a past moment is
// dropped, so the finish shows no time rather than a wrong one.
const startedOf = (value) => (Number.isSafeInteger(value) && value >= 0 && value <= Date.now() ? value : undefined);
const secondsOf = (value) => (Number.isSafeInteger(value) && value >= 0 ? value : undefined);
const playedOf = (value) => (Number.isSafeInteger(value) && value >= 0 ? value : 0);

const kept = (game, played) => ({
  link: game.link, marks: game.marks, notes: typeof game.notes === 'string' ? game.notes : undefined, actions: [...game.actions],
  started: startedOf(game.started), seconds: secondsOf(game.seconds), played,
});

export function openGames(store) {
  let setAsideAtOpen = 0;
  // When this tab last played: never earlier than a game it read, so the game in play is the
  // latest even where another tab's clock runs ahead.
  let clock = 0;
  const tick = () => {
    clock = Math.max(clock + 1, Date.now());
    return clock;
  };
  const setAside = (text) => {
    const parsed = parse(store.get(SET_ASIDE) ?? '[]');
    const aside = Array.isArray(parsed?.value) ? parsed.value : [];
    aside.push(text);
    store.set(SET_ASIDE, JSON.stringify(aside.slice(-KEPT_ASIDE)));
  };
  const gameKeys = () => store.keys().filter((key) => key.startsWith(GAME_PREFIX));
  // The game under `key` as kept, or null; one that cannot be read is set aside at once.
  const read = (key) => {
    const text = store.get(key);
    if (text === null) return null;
    const value = parse(text)?.value;
    if (isGame(value) && key === gameKeyOf(value.link)) {
      clock = Math.max(clock, playedOf(value.played));
      return kept(value, playedOf(value.played));
    }
    setAside(text);
    store.remove(key);
    setAsideAtOpen += 1;
    return null;
  };
  // The oldest games give way once more than KEPT are kept.
  const prune = () => {
    const all = gameKeys().map((key) => [key, read(key)]).filter(([, game]) => game);
    all.sort(([, a], [, b]) => a.played - b.played);
    for (const [key] of all.slice(0, Math.max(0, all.length - KEPT))) store.remove(key);
  };
  // An earlier version's games, each under its own key, in the order they were played, before
  // any game this version played; then the earlier key is gone, its games moved.
  const takeOver = (games, text, key) => {
    games.forEach((game, index) => store.set(gameKeyOf(game.link), JSON.stringify(kept(game, index))));
    if (text !== null && games.length > 0) store.remove(key);
  };
  const listed = store.get(LISTED_GAMES);
  if (listed !== null) {
    const parsed = parse(listed);
    const games = [];
    if (Array.isArray(parsed?.value)) {
      for (const game of parsed.value) {
        if (isGame(game)) games.push(game);
        else setAside(JSON.stringify(game) ?? String(game));
      }
      setAsideAtOpen += parsed.value.length - games.length;
    } else {
      setAside(listed);
      setAsideAtOpen += 1;
    }
    takeOver(games, listed, LISTED_GAMES);
    store.remove(LISTED_GAMES);
  } else if (gameKeys().length === 0) {
    const older = store.get(OLDER_GAME);
    if (older !== null) {
      const game = olderGame(parse(older)?.value);
      if (game) takeOver([game], older, OLDER_GAME);
      else {
        setAside(older);
        setAsideAtOpen += 1;
      }
    }
  }
  prune();
  const opened = setAsideAtOpen;
  return {
    // How many saved games could not even be read when the page opened.
    get setAsideAtOpen() {
      return opened;
    },
    find: (link) => read(gameKeyOf(link)) ?? undefined,
    // Every game kept, the latest played first.
    list: () => gameKeys().map(read).filter(Boolean).sort((a, b) => b.played - a.played),
    latest: () => gameKeys().map(read).filter(Boolean).sort((a, b) => a.played - b.played).at(-1),
    // Saves the game as the most recently played; false when storage refused it (this visit
    // keeps it in memory).
    put(game) {
      const saved = store.set(gameKeyOf(game.link), JSON.stringify(kept(game, tick())));
      prune();
      return saved;
    },
    // Keeps a game that could not be shown under SET_ASIDE, and out of the games.
    setAside(game) {
      store.remove(gameKeyOf(game.link));
      setAside(JSON.stringify({ ...game, played: undefined }));
    },
  };
}
