// A game is what the player did, replayed through the core: this is the one place that asks
// the core what an action does, for a game played now and for one read back from storage.

// The core's answer to one action of the player's, added to `game`'s log. False when the game
// cannot take it: over already, or refused by the core.
export function applyAction(call, guessList, game, action) {
  if (game.finished) return false;
  if (action.kind === 'hint') {
    const result = call('web_step', guessList, game.hints, 'zh-Hant');
    if (!result.ok) return false;
    game.hints += 1;
    game.finished = result.done;
    game.entries.push(result.done ? { kind: 'answer', result } : { kind: 'hint', step: result.index, cells: result.step.cells });
    return true;
  }
  if (action.kind === 'give-up') {
    const result = call('web_give_up', guessList);
    if (!result.ok) return false;
    game.finished = true;
    game.entries.push({ kind: 'answer', result });
    return true;
  }
  const result = call('web_judge', guessList, action.entry, game.tries, game.hints);
  if (!result.ok || result.kind === 'quit') return false;
  if (result.kind === 'invalid') {
    game.entries.push({ kind: 'invalid', result });
    return true;
  }
  game.tries += 1;
  game.finished = result.kind === 'right';
  game.entries.push({ kind: result.kind, result, tries: game.tries, hints: game.hints });
  return true;
}

// An action as a saved game keeps it, one line each, as the core's read_actions reads them.
export function actionLine(action) {
  if (action.kind === 'hint') return 'h';
  return action.kind === 'give-up' ? 'g' : `c ${action.entry}`;
}

// A saved game replayed from its start; null when the core refuses its marks or actions, or
// one of them does not apply.
export function replay(call, guessList, saved) {
  const read = call('web_read_game', guessList, saved.marks, saved.actions.join('\n'));
  if (!read.ok) return null;
  const game = { link: saved.link, marks: saved.marks, actions: [], entries: [], tries: 0, hints: 0, finished: false };
  for (const action of read.actions) {
    if (!applyAction(call, guessList, game, action)) return null;
    game.actions.push(actionLine(action));
  }
  return game;
}
