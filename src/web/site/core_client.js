// The page's side of the core's worker: each question a promise of the core's answer, and the
// work on hand cancelled by ending the worker (a new one starts for the next question). While
// work is on hand, `onBusy(true)` is told, and `onBusy(false)` once none is left.
export function openCoreWorker(onBusy) {
  let worker = null;
  let next = 0;
  const waiting = new Map();
  const settle = () => {
    if (waiting.size === 0) onBusy(false);
  };
  const start = () => {
    worker = new Worker(new URL('./core_worker.js', import.meta.url), { type: 'module' });
    worker.onmessage = ({ data }) => {
      const entry = waiting.get(data.id);
      if (!entry) return;
      waiting.delete(data.id);
      if (data.error !== undefined) entry.reject(new Error(data.error));
      else entry.resolve(JSON.parse(data.text));
      settle();
    };
    worker.onerror = (event) => {
      event.preventDefault();
      for (const entry of waiting.values()) entry.reject(new Error(event.message || 'worker'));
      waiting.clear();
      worker.terminate();
      worker = null;
      settle();
    };
  };
  return {
    // The export's answer; rejected with { cancelled: true } when cancelled.
    ask(name, ...args) {
      if (!worker) start();
      const id = next;
      next += 1;
      onBusy(true);
      return new Promise((resolve, reject) => {
        waiting.set(id, { resolve, reject });
        worker.postMessage({ id, name, args: args.map(String) });
      });
    },
    // Ends all work on hand; each question waiting is rejected as cancelled.
    cancel() {
      worker?.terminate();
      worker = null;
      for (const entry of waiting.values()) entry.reject(Object.assign(new Error('cancelled'), { cancelled: true }));
      waiting.clear();
      settle();
    },
  };
}
