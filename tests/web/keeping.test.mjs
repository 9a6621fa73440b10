// The page keeps every game and always starts: broken saved data, blocked or full storage,
// missing files, huge links; undo of marks; questions before a game is left; Back and Forward.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { goto, launch, openPage, serve } from './support.mjs';

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// seed 42's puzzle: code 5208146.
const CODE = '5208146';
const GAMES = 'safe-puzzle.games.3';
const GAME_PREFIX = 'safe-puzzle.game.4:';
const OLDER_GAME = 'safe-puzzle.game.2';
const SET_ASIDE = 'safe-puzzle.set-aside';
const NO_MARKS = '.'.repeat(28);

async function withPage(run, options, { quiet = true } = {}) {
  const { context, page, problems } = await openPage(browser, server.origin, options);
  try {
    await run(page, context);
    if (quiet) assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

const seen = (page, selector) => page.$eval(selector, (node) => node.innerText);
// The log's entries as the player reads them.
const logLines = (page) => page.$$eval('#log li', (items) => items.map((item) => item.innerText));
const markOf = (page, guess, position) => page.getAttribute(`.cell[data-guess="${guess}"][data-position="${position}"]`, 'data-mark');

async function typeCode(page, text) {
  await page.fill('#code', text);
  await page.press('#code', 'Enter');
}

// The page at seed 42 with only `stored` in its storage when it starts: written from another
// file of the site, so no page of it is running to save over them.
async function openWith(page, stored) {
  // The browser asks for a favicon beside a lone image.
  await page.route('**/favicon.ico', (route) => route.fulfill({ status: 204 }));
  await page.goto(`${server.origin}/icon.svg`);
  await page.evaluate((items) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
  }, stored);
  await goto(page, `${server.origin}/#seed=42`);
}

const game = (fields) => JSON.stringify([{ link: '#seed=42', marks: NO_MARKS, actions: [], ...fields }]);
const older = (fields) => JSON.stringify({ link: '#seed=42', tries: 0, hints: 0, marks: NO_MARKS, finished: false, entries: [], ...fields });

test('broken or hand-edited saved games reach a ready page with the puzzle playable', async () => {
  // [what, stored items, what the log shows after replay, the notice wanted (null for none)]
  const setAside = /存檔無法還原，已另外保存；這一題重新開始/;
  const unreadable = /頁面讀不懂的存檔，已另外保存/;
  const cases = [
    // The earlier version's one game, as hand-edited ones were found: replayed from what the
    // player did, whatever the entries lack.
    ['a hint entry without its step', { [OLDER_GAME]: older({ hints: 1, entries: [{ kind: 'hint', step: 0, cells: [1] }] }) }, 1, null],
    ['a wrong entry without its text', { [OLDER_GAME]: older({ tries: 1, entries: [{ kind: 'wrong', result: { code: '0123456' } }] }) }, 1, null],
    ['hints: 2**40', { [OLDER_GAME]: older({ hints: 2 ** 40 }) }, 0, null],
    ['tries: -1, hints: "x"', { [OLDER_GAME]: older({ tries: -1, hints: 'x' }) }, 0, null],
    ['an older game not JSON', { [OLDER_GAME]: '{"link":' }, 0, unreadable],
    ['an older entry with no result', { [OLDER_GAME]: older({ entries: [{ kind: 'right' }] }) }, 0, unreadable],
    ['an older entry of an unknown kind', { [OLDER_GAME]: older({ entries: [{ kind: 'cheat' }] }) }, 0, unreadable],
    // This version's games.
    ['not JSON', { [GAMES]: '[{"link":"#seed=42",' }, 0, unreadable],
    ['null', { [GAMES]: 'null' }, 0, unreadable],
    ['an object', { [GAMES]: '{"#seed=42":{}}' }, 0, unreadable],
    ['a game without actions', { [GAMES]: JSON.stringify([{ link: '#seed=42', marks: NO_MARKS }]) }, 0, unreadable],
    ['marks as a number', { [GAMES]: game({ marks: 5 }) }, 0, unreadable],
    ['actions as text', { [GAMES]: game({ actions: 'h' }) }, 0, unreadable],
    ['an action as a number', { [GAMES]: game({ actions: [1] }) }, 0, unreadable],
    ['an entry that is null', { [GAMES]: '[null]' }, 0, unreadable],
    ['marks one short', { [GAMES]: game({ marks: NO_MARKS.slice(1) }) }, 0, setAside],
    ['marks of another letter', { [GAMES]: game({ marks: `x${NO_MARKS.slice(1)}` }) }, 0, setAside],
    ['an unknown action', { [GAMES]: game({ actions: ['h', 'cheat'] }) }, 0, setAside],
    ['the quit word as a code', { [GAMES]: game({ actions: ['cq'] }) }, 0, setAside],
    ['a code as typed, with a space', { [GAMES]: game({ actions: ['c 0123456'] }) }, 0, unreadable],
    ['two words in one action', { [GAMES]: game({ actions: ['h q'] }) }, 0, unreadable],
    ['a hint with marks one short', { [GAMES]: game({ actions: [`h${NO_MARKS.slice(1)}`] }) }, 0, setAside],
    ['a hint after giving up', { [GAMES]: game({ actions: ['q', 'h'] }) }, 0, setAside],
    ['a code after the right one', { [GAMES]: game({ actions: [`c${CODE}`, 'c0123456'] }) }, 0, setAside],
    ['1,001 hints', { [GAMES]: game({ actions: Array(1001).fill('h') }) }, 0, setAside],
    ['a megabyte of a code', { [GAMES]: game({ actions: [`c${'1'.repeat(1 << 20)}`] }) }, 0, setAside],
    ['a megabyte of marks', { [GAMES]: game({ marks: 'r'.repeat(1 << 20) }) }, 0, setAside],
    // And what is fine stays: a game replayed, another puzzle's game kept.
    ['a game of hints and codes', { [GAMES]: game({ actions: ['h', 'c0123456', `h${NO_MARKS}`] }) }, 3, null],
    // A start that cannot be a past moment is dropped: the game plays on, its finish untimed.
    ['started in the future', { [GAMES]: game({ actions: ['h'], started: 8.64e15 }) }, 1, null],
    ['started as text', { [GAMES]: game({ actions: ['h'], started: '0' }) }, 1, null],
    ['another puzzle\'s game only', { [GAMES]: JSON.stringify([{ link: '#seed=7', marks: NO_MARKS, actions: ['h'] }]) }, 0, null],
  ];
  await withPage(async (page) => {
    for (const [what, stored, logged, notice] of cases) {
      await openWith(page, stored);
      assert.equal((await logLines(page)).length, logged, what);
      const shown = await seen(page, '#notice').catch(() => '');
      if (notice) {
        assert.match(shown, notice, what);
        assert.ok(await page.evaluate((key) => localStorage.getItem(key), SET_ASIDE), what);
      } else {
        assert.equal(await page.isHidden('#notice'), true, `${what}: ${shown}`);
      }
      assert.equal(await page.locator('#board .row').count(), 4, what);
      // Playable: the right code is taken and counted from the replayed game.
      await typeCode(page, CODE);
      assert.match((await logLines(page)).at(-1), /^恭喜！5208146 正是保險箱的密碼。/, what);
      if (what.startsWith('started')) assert.doesNotMatch(await seen(page, '#finish'), /花了/, what);
    }
    // Each case reopens the page: its files come from the server, not an offline copy.
  }, { serviceWorkers: 'block' });
});

test('a saved game that cannot be replayed is kept aside, other games stay', async () => {
  await withPage(async (page) => {
    const bad = { link: '#seed=42', marks: NO_MARKS, actions: ['cq'] };
    const other = { link: '#seed=7', marks: `r${NO_MARKS.slice(1)}`, actions: ['c0123456'] };
    await openWith(page, { [GAMES]: JSON.stringify([other, bad]) });
    assert.match(await seen(page, '#notice'), /「#seed=42」的存檔無法還原/);
    const aside = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), SET_ASIDE);
    assert.deepEqual(aside.map((text) => JSON.parse(text)), [bad]);
    await goto(page, `${server.origin}/#seed=7`);
    assert.equal(await markOf(page, 0, 0), 'r');
    assert.equal((await logLines(page)).length, 1);
  });
});

test('blocked storage and full storage leave a page that plays and says why', async () => {
  const blocked = () => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
  });
  const full = () => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  };
  for (const [script, notice] of [[blocked, /不讓頁面保存資料/], [full, /儲存空間已滿/]]) {
    await withPage(async (page, context) => {
      await context.addInitScript(script);
      await goto(page, `${server.origin}/#seed=42`);
      // With storage blocked nothing says how to play was seen: it is shown, and closed for
      // this visit.
      if (await page.isVisible('#how-to')) await page.click('#how-to-close');
      await page.click('.cell[data-guess="0"][data-position="1"]');
      await typeCode(page, '0123456');
      assert.match(await seen(page, '#notice'), notice);
      assert.equal(await markOf(page, 0, 1), 'r');
      await typeCode(page, CODE);
      assert.match((await logLines(page)).at(-1), /您猜了 2 次/);
    });
  }
});

test('a missing file of the site ends in a message in both languages, not a endless loading', async () => {
  // The core, the page's scripts (bundled in app.js) and the core's worker.
  for (const file of ['safe-puzzle.wasm', 'safe-puzzle.js', 'app.js', 'core_worker.js']) {
    await withPage(async (page, context) => {
      await context.route(`**/${file}`, (route) => route.fulfill({ status: 404, body: 'not found' }));
      await page.goto(`${server.origin}/#seed=42`);
      await page.waitForSelector('body[data-failed="true"]');
      const shown = await seen(page, '#loading');
      assert.match(shown, /這個頁面無法載入/, file);
      assert.match(shown, /The page could not load/, file);
      assert.doesNotMatch(shown, /載入中/, file);
      // No offline copy stands in for the broken file.
    }, { serviceWorkers: 'block' }, { quiet: false });
  }
});

test('without JavaScript the page says what it needs', async () => {
  await withPage(async (page) => {
    await page.goto(`${server.origin}/`);
    const shown = await page.evaluate(() => document.body.innerText);
    assert.match(shown, /這個頁面需要 JavaScript/);
    assert.match(shown, /This page needs JavaScript/);
  }, { javaScriptEnabled: false });
});

test('a megabyte link fragment is refused unread and echoed shortened', async () => {
  await withPage(async (page) => {
    // Chromium under this harness takes 4-5 s with such an address before the page's first
    // script runs (the page of the first release took 7-9 s here, echoing it whole).
    await page.goto(`${server.origin}/#seed=${'9'.repeat(1 << 20)}`, { waitUntil: 'commit' });
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    const shown = await seen(page, '#notice');
    assert.match(shown, /^看不懂這個連結「seed=9{30,40}…」。已換上新題目。$/);
    assert.match(await page.getAttribute('#puzzle-link', 'href'), /^#seed=\d+$/);
    assert.equal(await page.isDisabled('#code'), false);
  });
});

test('marks and clearing them are undone and redone, by button and keyboard', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    assert.equal(await page.isDisabled('#undo'), true);
    await page.click('.cell[data-guess="0"][data-position="1"]');
    await page.click('.cell[data-guess="0"][data-position="1"]');
    await page.click('.cell[data-guess="1"][data-position="2"]');
    assert.equal(await markOf(page, 0, 1), 'w');
    await page.click('#clear-marks');
    assert.equal(await page.locator('.cell[data-mark="r"], .cell[data-mark="w"]').count(), 0);
    // Undo the clearing, then the last mark, by keyboard; in the board the focus stays put.
    await page.focus('.cell[data-guess="2"][data-position="3"]');
    await page.keyboard.press('Control+z');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.guess + document.activeElement.dataset.position), '23');
    assert.equal(await markOf(page, 0, 1), 'w');
    assert.equal(await markOf(page, 1, 2), 'r');
    await page.keyboard.press('Control+z');
    assert.equal(await markOf(page, 1, 2), '');
    await page.click('#undo');
    assert.equal(await markOf(page, 0, 1), 'r');
    // Redo both ways, then the buttons.
    await page.keyboard.press('Control+Shift+Z');
    assert.equal(await markOf(page, 0, 1), 'w');
    await page.keyboard.press('Control+y');
    assert.equal(await markOf(page, 1, 2), 'r');
    await page.click('#redo');
    assert.equal(await page.locator('.cell[data-mark="r"], .cell[data-mark="w"]').count(), 0);
    assert.equal(await page.isDisabled('#redo'), true);
    // A new mark ends what could be redone; the undone marks survive a reload as shown.
    await page.click('#undo');
    await page.click('.cell[data-guess="3"][data-position="6"]');
    assert.equal(await page.isDisabled('#redo'), true);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await markOf(page, 0, 1), 'w');
    assert.equal(await markOf(page, 3, 6), 'r');
    // Ctrl+Z in the code field is the field's own.
    await page.fill('#code', '123');
    await page.press('#code', 'Control+z');
    assert.equal(await markOf(page, 3, 6), 'r');
  });
});

test('giving up asks first, and q in the code field gives nothing up', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    await page.click('#give-up');
    assert.match(await seen(page, '#confirm'), /確定要放棄，並查看答案嗎？/);
    await page.click('#confirm-no');
    assert.equal(await page.isHidden('#confirm'), true);
    await typeCode(page, 'q');
    assert.match(await seen(page, '#confirm'), /確定要放棄/);
    await page.click('#confirm-no');
    assert.deepEqual(await logLines(page), []);
    assert.equal(await page.isDisabled('#code'), false);
    // In English the question is English; yes gives up.
    await page.click('#language');
    await page.click('#give-up');
    assert.match(await seen(page, '#confirm'), /Give up and see the answer\?/);
    await page.click('#confirm-yes');
    assert.match((await logLines(page))[0], /5208146/);
    assert.equal(await page.isDisabled('#code'), true);
  });
});

test('a new puzzle asks first in a game in progress; Back and Forward keep each game', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    // Nothing done yet: no question.
    await page.click('#new-puzzle');
    assert.equal(await page.isVisible('#confirm'), false);
    await page.goBack();
    assert.equal(await page.getAttribute('#puzzle-link', 'href'), '#seed=42');
    await page.click('.cell[data-guess="0"][data-position="1"]');
    await typeCode(page, '0123456');
    await page.click('#new-puzzle');
    assert.match(await seen(page, '#confirm'), /確定要換新題目嗎？/);
    await page.click('#confirm-no');
    assert.equal(await page.getAttribute('#puzzle-link', 'href'), '#seed=42');
    await page.click('#new-puzzle');
    await page.click('#confirm-yes');
    const second = await page.getAttribute('#puzzle-link', 'href');
    assert.notEqual(second, '#seed=42');
    assert.deepEqual(await logLines(page), []);
    await page.click('.cell[data-guess="3"][data-position="3"]');
    // A link followed from here is a third game.
    await page.evaluate(() => { location.hash = '#seed=7'; });
    await page.waitForFunction(() => document.getElementById('puzzle-link').getAttribute('href') === '#seed=7');
    await page.click('#hint');
    // Back to each game as it was left, then Forward.
    await page.goBack();
    await page.waitForFunction((link) => document.getElementById('puzzle-link').getAttribute('href') === link, second);
    assert.equal(await markOf(page, 3, 3), 'r');
    await page.goBack();
    await page.waitForFunction(() => document.getElementById('puzzle-link').getAttribute('href') === '#seed=42');
    assert.equal(await markOf(page, 0, 1), 'r');
    assert.equal(await markOf(page, 3, 3), '');
    assert.match((await logLines(page))[0], /0123456/);
    await page.goForward();
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('puzzle-link').getAttribute('href') === '#seed=7');
    assert.match((await logLines(page))[0], /^提示/);
  });
});

test('the last 50 games are kept, each under its own key, the oldest giving way', async () => {
  await withPage(async (page) => {
    const kept = Array.from({ length: 50 }, (_, index) => ({ link: `#seed=${100 + index}`, marks: NO_MARKS, actions: ['c0123456'] }));
    await openWith(page, { [GAMES]: JSON.stringify(kept) });
    const stored = await page.evaluate((prefix) => Object.keys(localStorage).filter((key) => key.startsWith(prefix))
      .map((key) => [key, JSON.parse(localStorage.getItem(key))]), GAME_PREFIX);
    assert.equal(stored.length, 50);
    assert.ok(stored.every(([key, value]) => key === `${GAME_PREFIX}${value.link}`));
    const links = stored.sort(([, a], [, b]) => a.played - b.played).map(([, value]) => value.link);
    assert.equal(links.includes('#seed=100'), false);
    assert.equal(links.at(-1), '#seed=42');
    // The earlier version's list is moved, not kept beside them.
    assert.equal(await page.evaluate((key) => localStorage.getItem(key), GAMES), null);
    // The next oldest still opens as it was left.
    await goto(page, `${server.origin}/#seed=101`);
    assert.equal((await logLines(page)).length, 1);
  });
});

test('two tabs of one browser, played in turn quickly, lose nothing of either game', async () => {
  const { context, page: first, problems } = await openPage(browser, server.origin);
  try {
    const second = await context.newPage();
    await goto(first, `${server.origin}/#seed=111`);
    await goto(second, `${server.origin}/#seed=222`);
    // Each tab in turn: a mark and a hint in the first, a mark and a code in the second.
    const codes = ['0123456', '1234567', '2345678', '3456789'];
    for (let round = 0; round < 4; round += 1) {
      await first.click(`.cell[data-guess="${round}"][data-position="0"]`);
      await first.click('#hint');
      await second.click(`.cell[data-guess="${round}"][data-position="1"]`);
      await typeCode(second, codes[round]);
    }
    for (const page of [first, second]) {
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
    }
    for (let round = 0; round < 4; round += 1) {
      assert.equal(await markOf(first, round, 0), 'r', `first tab, row ${round}`);
      assert.equal(await markOf(second, round, 1), 'r', `second tab, row ${round}`);
    }
    assert.equal((await logLines(first)).filter((line) => /^提示/.test(line)).length, 4);
    assert.deepEqual((await logLines(second)).map((line) => line.match(/\d{7}/)?.[0]), codes);
    // Both tabs on one puzzle: each shows what the other did, and a reload keeps both.
    await goto(second, `${server.origin}/#seed=111`);
    await second.click('.cell[data-guess="0"][data-position="6"]');
    await first.waitForFunction(() => document.querySelector('.cell[data-guess="0"][data-position="6"]').dataset.mark === 'r');
    await first.click('.cell[data-guess="1"][data-position="6"]');
    await second.waitForFunction(() => document.querySelector('.cell[data-guess="1"][data-position="6"]').dataset.mark === 'r');
    await second.click('#hint');
    await first.waitForFunction(() => document.querySelectorAll('#log li').length === 5);
    await first.reload();
    await first.waitForSelector('body[data-ready="true"]');
    assert.equal(await markOf(first, 0, 6), 'r');
    assert.equal(await markOf(first, 1, 6), 'r');
    assert.equal(await markOf(first, 0, 0), 'r');
    assert.equal((await logLines(first)).length, 5);
    // The second tab's own puzzle is still as it was left.
    await goto(second, `${server.origin}/#seed=222`);
    assert.equal((await logLines(second)).length, 4);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a solved game keeps its time across a reload', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    await typeCode(page, CODE);
    const shown = await seen(page, '#finish');
    assert.match(shown, /花了/);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await seen(page, '#finish'), shown);
  });
});
