// A game is what the player did, in the core's own words: "c5208146" a code tried, "h" and the
// marks on the board a hint, "q" giving up. The core replays them (web_play) and says what each
// shows: this is the one place that asks it, for a game played now and for one read back from
// storage, so nothing shown is ever taken from storage.

// The core's view of the game after `actions`, in `language`; null when it refuses them (a
// word it cannot read, too many, or one after the game's end).
export function view(call, guessList, actions, language) {
  const result = call('web_play', guessList, actions.join(' '), language);
  return result.ok ? result : null;
}

function follow(game, seen) {
  game.tries = seen.tries;
  game.hints = seen.hints;
  game.finished = seen.state !== 'playing';
}

// One more action on `game`, kept only when the core takes it; its view of the whole game, or
// null.
export function applyAction(call, guessList, game, action, language) {
  if (game.finished) return null;
  const seen = view(call, guessList, [...game.actions, action], language);
  if (!seen) return null;
  game.actions.push(action);
  follow(game, seen);
  return seen;
}

// A saved game replayed from its start; null when the core refuses its marks or its actions.
export function replay(call, guessList, saved, language) {
  if (!call('web_conflicts', guessList, saved.marks, language).ok) return null;
  const seen = view(call, guessList, saved.actions, language);
  if (!seen) return null;
  const game = { link: saved.link, marks: saved.marks, actions: [...saved.actions], typed: [], started: saved.started, seconds: saved.seconds };
  follow(game, seen);
  return game;
}
