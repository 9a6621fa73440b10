// The browser's storage as the page may find it: refused outright (a private window, a
// blocked site), full, or fine. Every call is answered; when storage fails the page keeps its
// data in memory for this visit and says why once. What memory holds is what storage refused,
// so another tab's later writes are read from storage for every other key.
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
      if (!storage || memory.has(key)) return memory.get(key) ?? null;
      try {
        return storage.getItem(key);
      } catch {
        return null;
      }
    },
    // Every key kept, in storage and in memory.
    keys() {
      const found = new Set(memory.keys());
      try {
        for (let index = 0; storage && index < storage.length; index += 1) found.add(storage.key(index));
      } catch {
        // Unreadable storage lists only what memory holds.
      }
      return [...found].filter((key) => key !== null);
    },
    remove(key) {
      memory.delete(key);
      try {
        storage?.removeItem(key);
      } catch {
        // Nothing to free where storage cannot be read.
      }
    },
    // False when the browser refused to keep it (its quota reached); the value is then kept in
    // memory for this visit, so the game goes on.
    set(key, value) {
      if (!storage) {
        memory.set(key, value);
        return false;
      }
      try {
        storage.setItem(key, value);
        memory.delete(key);
        store.full = false;
        return true;
      } catch {
        memory.set(key, value);
        store.full = true;
        return false;
      }
    },
  };
  return store;
}
