// Undo and redo of the marks: each change keeps the marks it replaced. One history a game,
// for this visit.
const KEPT = 500;

export function createUndo() {
  let done = [];
  let undone = [];
  return {
    record(before) {
      done.push(before);
      if (done.length > KEPT) done.shift();
      undone = [];
    },
    // The marks to go back to, given those shown; undefined when there is nothing to undo.
    undo(current) {
      if (done.length === 0) return undefined;
      undone.push(current);
      return done.pop();
    },
    redo(current) {
      if (undone.length === 0) return undefined;
      done.push(current);
      return undone.pop();
    },
    canUndo: () => done.length > 0,
    canRedo: () => undone.length > 0,
    reset() {
      done = [];
      undone = [];
    },
  };
}
