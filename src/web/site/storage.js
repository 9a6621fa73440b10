// The browser's storage as the page may find it: refused outright (a private window, a
// blocked site), full, or fine. Every call is answered; when storage fails the page keeps its
// data in memory for this visit and says why once.
export function openStore() {
  let storage = null;
  try {
    storage = window.localStorage;
    storage.getItem('safe-puzzle.probe');
  } catch {
    storage = null;
  }
  const memory = new Map();
  const store = {
    blocked: storage === null,
    full: false,
    get(key) {
      if (!storage) return memory.get(key) ?? null;
      try {
        return storage.getItem(key);
      } catch {
        return null;
      }
    },
    // False when the browser refused to keep it (its quota reached); the value is then kept in
    // memory for this visit, so the game goes on.
    set(key, value) {
      memory.set(key, value);
      if (!storage) return false;
      try {
        storage.setItem(key, value);
        store.full = false;
        return true;
      } catch {
        store.full = true;
        return false;
      }
    },
  };
  return store;
}
