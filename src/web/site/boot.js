// Starts the page, and when it cannot start (a file of the site or the WebAssembly missing, a
// browser without what it needs), says so in both languages instead of loading forever.
const MESSAGE = '這個頁面無法載入，請重新整理，或改用較新的瀏覽器。\n'
  + 'The page could not load: reload it, or use a recent browser.';
// The page is usually ready in well under a second: past this, the player hears why it waits.
const PATIENCE_MS = 20000;

function fail(detail) {
  if (document.body.dataset.ready === 'true') return;
  const loading = document.getElementById('loading');
  loading.textContent = `${MESSAGE}\n(${detail})`;
  loading.hidden = false;
  loading.classList.add('failed');
  loading.setAttribute('role', 'alert');
  document.body.dataset.failed = 'true';
}

// A fragment far longer than any link (the core reads at most 256 characters of one) is cut
// before anything else loads: the browser carries the page's address through every file it
// fetches, and a megabyte of it slowed the first puzzle by seconds. Cut, it is still too long,
// so the page refuses it by the core's limit and echoes its start.
const LONGEST_KEPT_FRAGMENT = 1024;
if (location.hash.length > LONGEST_KEPT_FRAGMENT) {
  history.replaceState(history.state, '', location.hash.slice(0, LONGEST_KEPT_FRAGMENT));
}

const patience = setTimeout(() => fail('timeout'), PATIENCE_MS);
import('./app.js').then(() => clearTimeout(patience), (error) => {
  clearTimeout(patience);
  fail(error?.message ?? String(error));
});
