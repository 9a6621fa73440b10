// The player's games, one a puzzle, the most recently played last: a link never wipes another
// puzzle's game. A game holds only what the player did (its link, marks and actions) and when
// it began (started, for the time on finishing); the page
// replays the actions through the core to show it. Whatever cannot be read is set aside
// under SET_ASIDE, never deleted.
const GAMES = 'safe-puzzle.games.3';
const SET_ASIDE = 'safe-puzzle.set-aside';
// The one game of the page's earlier versions, taken over once.
const OLDER_GAME = 'safe-puzzle.game.2';
const KEPT = 50;
const KEPT_ASIDE = 10;

const isRecord = (value) => value !== null && typeof value === 'object' && !Array.isArray(value);

// A game as this page writes it, an action a word: the core checks the marks and actions
// themselves.
const isGame = (value) => isRecord(value) && typeof value.link === 'string' && typeof value.marks === 'string'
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

export function openGames(store) {
  let games = [];
  let setAsideAtOpen = 0;
  const setAside = (text) => {
    const parsed = parse(store.get(SET_ASIDE) ?? '[]');
    const aside = Array.isArray(parsed?.value) ? parsed.value : [];
    aside.push(text);
    store.set(SET_ASIDE, JSON.stringify(aside.slice(-KEPT_ASIDE)));
  };
  const saved = store.get(GAMES);
  if (saved !== null) {
    const parsed = parse(saved);
    if (Array.isArray(parsed?.value)) {
      for (const game of parsed.value) {
        if (isGame(game)) games.push({ link: game.link, marks: game.marks, actions: game.actions, started: startedOf(game.started) });
        else setAside(JSON.stringify(game) ?? String(game));
      }
      setAsideAtOpen = parsed.value.length - games.length;
    } else {
      setAside(saved);
      setAsideAtOpen = 1;
    }
  } else {
    const older = store.get(OLDER_GAME);
    if (older !== null) {
      const game = olderGame(parse(older)?.value);
      if (game) games.push(game);
      else {
        setAside(older);
        setAsideAtOpen = 1;
      }
    }
  }
  // Storage full: the oldest games give way in storage, down to the one in play; this visit
  // keeps them all.
  const write = () => {
    for (let kept = games.length; kept >= 1; kept = Math.floor(kept / 2)) {
      if (store.set(GAMES, JSON.stringify(games.slice(-kept)))) return;
    }
  };
  return {
    // How many saved games could not even be read when the page opened.
    setAsideAtOpen,
    find: (link) => games.find((game) => game.link === link),
    latest: () => games.at(-1),
    // Saves the game as the most recently played.
    put(game) {
      games = games.filter((kept) => kept.link !== game.link);
      games.push({ link: game.link, marks: game.marks, actions: [...game.actions], started: startedOf(game.started) });
      games = games.slice(-KEPT);
      write();
    },
    // Keeps a game that could not be shown under SET_ASIDE, and out of the games.
    setAside(game) {
      games = games.filter((kept) => kept !== game);
      setAside(JSON.stringify(game));
      write();
    },
  };
}
