// The puzzle's core in a worker of its own, for the work that can take long (making a puzzle,
// its reasoning, a solve, a sheet), so the page answers the player meanwhile. A message is
// { id, name, args }; the answer { id, text } is the export's JSON as the core wrote it.
import createSafePuzzle from './safe-puzzle.js';

const core = createSafePuzzle();
self.onmessage = async ({ data }) => {
  const loaded = await core;
  const { id, name, args } = data;
  try {
    self.postMessage({ id, text: loaded.ccall(name, 'string', args.map(() => 'string'), args) });
  } catch (error) {
    self.postMessage({ id, error: String(error?.message ?? error) });
  }
};
