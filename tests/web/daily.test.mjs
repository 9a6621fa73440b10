// The daily puzzle: the same for everyone on a calendar date, the player's own date as "today",
// and the streak of days solved kept in the browser.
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

const boardGuesses = (page) => page.$$eval('#board .row', (rows) =>
  rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent).join('')));
const shown = (page, selector) => page.$eval(selector, (node) => node.innerText);

// A page whose clock reads `time`, in the time zone of the player.
async function pageAt(time, timezoneId = 'Asia/Taipei') {
  const opened = await openPage(browser, server.origin, { timezoneId });
  await opened.page.clock.install({ time: new Date(time) });
  return opened;
}

// Today's puzzle, opened with the page's own control: its link and guesses.
async function openToday(page) {
  const before = await page.evaluate(() => location.hash);
  await page.click('#daily');
  await page.waitForFunction((old) => location.hash !== old && location.hash.startsWith('#daily='), before);
  return { link: await page.evaluate(() => location.hash), guesses: await boardGuesses(page), statement: await shown(page, '#statement') };
}

// Types the puzzle's answer, as the core gives it.
async function solve(page) {
  const guesses = await boardGuesses(page);
  const { code } = await page.evaluate(async (list) => {
    const { default: create } = await import('./safe-puzzle.js');
    const core = await create();
    return JSON.parse(core.ccall('web_give_up', 'string', ['string'], [list]));
  }, guesses.join(','));
  await page.fill('#code', code);
  await page.press('#code', 'Enter');
  assert.match(await shown(page, '#log'), /恭喜！/);
}

test('two players get the same daily puzzle on a date and another one the next day', async () => {
  const seen = [];
  for (const time of ['2026-12-15T09:00:00+08:00', '2026-12-15T21:00:00+08:00', '2026-12-16T09:00:00+08:00']) {
    const { context, page, problems } = await pageAt(time);
    try {
      await goto(page, `${server.origin}/#seed=42`);
      seen.push(await openToday(page));
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  }
  const [morning, evening, nextDay] = seen;
  assert.equal(morning.link, '#daily=2026-12-15');
  // Named by its date, not its 20-digit seed.
  assert.match(morning.statement, /^每日題目：2026年12月15日\n難度：/);
  assert.deepEqual(evening, morning);
  assert.notEqual(nextDay.statement, morning.statement);
  assert.equal(nextDay.link, '#daily=2026-12-16');
  assert.notDeepEqual(nextDay.guesses, morning.guesses);

  // The link alone opens the same puzzle, whatever the day it is opened on.
  const { context, page } = await pageAt('2027-03-01T12:00:00+08:00');
  try {
    await goto(page, `${server.origin}/#daily=2026-12-15`);
    assert.deepEqual(await boardGuesses(page), morning.guesses);
    assert.match(await shown(page, '#streak'), /^每日題目：2026年12月15日/);
    // The puzzle of the seed the native core's tests pin for that date.
    await goto(page, `${server.origin}/#seed=15974719261702511980`);
    assert.deepEqual(await boardGuesses(page), morning.guesses);
  } finally {
    await context.close();
  }
});

test('today is the player\'s own calendar date', async () => {
  const moment = '2026-12-15T17:00:00Z';
  for (const [timezoneId, date] of [['Asia/Taipei', '2026-12-16'], ['America/New_York', '2026-12-15'], ['UTC', '2026-12-15']]) {
    const { context, page } = await pageAt(moment, timezoneId);
    try {
      await goto(page, `${server.origin}/#seed=42`);
      assert.equal((await openToday(page)).link, `#daily=${date}`, timezoneId);
    } finally {
      await context.close();
    }
  }
});

test('the streak counts days in a row on which that day\'s puzzle was solved', async () => {
  const { context, page, problems } = await pageAt('2026-12-15T08:00:00+08:00');
  const streak = () => shown(page, '#streak');
  try {
    await goto(page, `${server.origin}/#seed=42`);
    assert.equal(await streak(), '連續解出 0 天');
    await openToday(page);
    await solve(page);
    assert.equal(await streak(), '每日題目：2026年12月15日　連續解出 1 天');

    // The next day the streak stands until today's puzzle is solved, then grows.
    await page.clock.setSystemTime(new Date('2026-12-16T23:00:00+08:00'));
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await streak(), '每日題目：2026年12月15日　連續解出 1 天');
    await openToday(page);
    await solve(page);
    assert.equal(await streak(), '每日題目：2026年12月16日　連續解出 2 天');

    // A missed day breaks it; an old day's puzzle solved late does not mend it.
    await page.clock.setSystemTime(new Date('2026-12-18T10:00:00+08:00'));
    await goto(page, `${server.origin}/#daily=2026-12-17`);
    assert.equal(await streak(), '每日題目：2026年12月17日　連續解出 0 天');
    await solve(page);
    assert.equal(await streak(), '每日題目：2026年12月17日　連續解出 0 天');
    await openToday(page);
    await solve(page);
    assert.equal(await streak(), '每日題目：2026年12月18日　連續解出 1 天');
    await page.click('#language');
    assert.equal(await streak(), 'Daily puzzle: 18 December 2026　Days solved in a row: 1');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a malformed daily link says so and gives a fresh puzzle; a broken streak record is none', async () => {
  const { context, page, problems } = await pageAt('2026-12-15T08:00:00+08:00');
  try {
    await goto(page, `${server.origin}/#seed=42`);
    for (const kept of ['{"last":"2026-12-15","days":-1}', '{"last":"2026-02-30","days":3}', '[1]', '{', '{"last":"2026-12-15","days":"1e3"}']) {
      await page.evaluate((value) => localStorage.setItem('safe-puzzle.daily-streak', value), kept);
      await goto(page, `${server.origin}/#daily=2026-02-30`);
      assert.equal(await shown(page, '#notice'), '連結中的日期「2026-02-30」不正確：必須是 YYYY-MM-DD 形式的日期。已換上新題目。');
      assert.equal(await shown(page, '#streak'), '連續解出 0 天', kept);
      assert.equal((await boardGuesses(page)).length, 4);
    }
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('a solved daily puzzle gives a result to share without a digit, and a countdown to the next', async () => {
  const { context, page, problems } = await pageAt('2026-12-15T21:30:00+08:00');
  try {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.clock.pauseAt(new Date('2026-12-15T21:30:00+08:00'));
    await goto(page, `${server.origin}/#daily=2026-12-15`);
    const guesses = await boardGuesses(page);
    const { code } = await page.evaluate(async (list) => {
      const { default: create } = await import('./safe-puzzle.js');
      return JSON.parse((await create()).ccall('web_give_up', 'string', ['string'], [list]));
    }, guesses.join(','));
    // A wrong code that is a guess of the puzzle, a hint, another wrong code, then the answer.
    const wrong = [guesses[0], [...code].reverse().join('')];
    for (const [index, typed] of wrong.entries()) {
      await page.fill('#code', typed);
      await page.press('#code', 'Enter');
      if (index === 0) await page.click('#hint');
    }
    await page.fill('#code', code);
    await page.press('#code', 'Enter');
    const text = await shown(page, '#share-text');
    assert.equal(text, '保險箱密碼・每日題目 十二月十五日\n✗◆✗✓\n解開了！（✗ 猜錯，◆ 提示，✓ 猜中）');
    assert.equal(await shown(page, '#finish-countdown'), '下一道每日題目：2:30:00 後');
    await page.click('#share-result');
    await page.waitForFunction(() => document.getElementById('share-result-status').innerText !== '');
    assert.equal(await shown(page, '#share-result-status'), '已複製結果。');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    assert.equal(copied, text);
    await page.click('#language');
    const english = await shown(page, '#share-text');
    assert.equal(english, 'The safe’s code, daily puzzle of the fifteenth of December\n✗◆✗✓\nSolved! (✗ a wrong code, ◆ a hint, ✓ the code)');
    // No digit at all, ASCII or full-width, so none of the code's or the guesses'.
    for (const shared of [text, english]) assert.doesNotMatch(shared, /[0-9０-９]/);
    await page.clock.fastForward(60_000);
    assert.equal(await shown(page, '#daily-countdown'), 'Next daily puzzle in 2:29:00');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

// A daily game put aside for another puzzle and taken up again is one key of storage, the game
// key any puzzle has (its link's); an earlier version's saved daily game still opens, and a
// broken one is set aside, under the one key kept for that, while the daily puzzle plays afresh.
const DAY = '2026-12-15';
const DAILY = `#daily=${DAY}`;
const DAILY_GAME = `safe-puzzle.game.4:${DAILY}`;
const SET_ASIDE = 'safe-puzzle.set-aside';
const NO_MARKS = '.'.repeat(28);
const logLines = (page) => page.$$eval('#log li', (items) => items.map((item) => item.innerText));
// The page's keys that name the day: what a daily game leaves in storage.
const dailyKeys = (page) => page.evaluate((day) => Object.keys(localStorage).filter((key) => key.includes(day)).sort(), DAY);

// The daily link opened with only `stored` in storage, written from another file of the site so
// that no page of it saves over them first.
async function openDailyWith(page, stored) {
  await page.route('**/favicon.ico', (route) => route.fulfill({ status: 204 }));
  await page.goto(`${server.origin}/icon.svg`);
  await page.evaluate((items) => {
    localStorage.clear();
    localStorage.setItem('safe-puzzle.how-to', 'seen');
    for (const [key, value] of Object.entries(items)) localStorage.setItem(key, value);
  }, stored);
  await goto(page, `${server.origin}/${DAILY}`);
}

test('a daily game put aside and taken up again is kept under one key', async () => {
  const { context, page, problems } = await pageAt(`${DAY}T08:00:00+08:00`);
  try {
    await goto(page, `${server.origin}/#seed=42`);
    await openToday(page);
    await page.click('#hint');
    await page.click('.cell[data-guess="1"][data-position="2"]');
    await goto(page, `${server.origin}/#seed=7`);
    await openToday(page);
    assert.equal((await logLines(page)).length, 1);
    assert.equal(await page.getAttribute('.cell[data-guess="1"][data-position="2"]', 'data-mark'), 'r');
    assert.deepEqual(await dailyKeys(page), [DAILY_GAME]);
    const kept = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), DAILY_GAME);
    assert.equal(kept.link, DAILY);
    assert.deepEqual(kept.actions, [`h${NO_MARKS}`]);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('an earlier saved daily game opens; a broken one is set aside and the day plays afresh', async () => {
  const daily = (fields) => ({ link: DAILY, marks: `r${NO_MARKS.slice(1)}`, actions: ['h'], ...fields });
  const setAside = /「#daily=2026-12-15」的存檔無法還原，已另外保存；這一題重新開始/;
  const unreadable = /頁面讀不懂的存檔，已另外保存/;
  // [what, stored items, entries in the log, the first cell's mark, the notice wanted (null for none)]
  const cases = [
    ['this version\'s game', { [DAILY_GAME]: JSON.stringify(daily()) }, 1, 'r', null],
    ['the list of an earlier version', { 'safe-puzzle.games.3': JSON.stringify([daily()]) }, 1, 'r', null],
    ['the one game of an earlier version', { 'safe-puzzle.game.2': JSON.stringify({ link: DAILY, marks: NO_MARKS, entries: [{ kind: 'hint', step: 0 }] }) }, 1, '', null],
    ['not JSON', { [DAILY_GAME]: '{"link":"#daily=' }, 0, '', unreadable],
    ['under another day\'s key', { [DAILY_GAME]: JSON.stringify(daily({ link: '#daily=2026-12-14' })) }, 0, '', unreadable],
    ['an action the core does not know', { [DAILY_GAME]: JSON.stringify(daily({ actions: ['x'] })) }, 0, '', setAside],
    ['marks of another puzzle\'s size', { [DAILY_GAME]: JSON.stringify(daily({ marks: '.'.repeat(27) })) }, 0, '', setAside],
    ['a hint after giving up', { [DAILY_GAME]: JSON.stringify(daily({ actions: ['q', 'h'] })) }, 0, '', setAside],
  ];
  // Each case reopens the page: its files come from the server, not an offline copy.
  const { context, page, problems } = await openPage(browser, server.origin, { timezoneId: 'Asia/Taipei', serviceWorkers: 'block' });
  await page.clock.install({ time: new Date(`${DAY}T08:00:00+08:00`) });
  try {
    for (const [what, stored, logged, mark, notice] of cases) {
      await openDailyWith(page, stored);
      assert.equal((await logLines(page)).length, logged, what);
      assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="0"]', 'data-mark'), mark, what);
      if (notice) {
        assert.match(await shown(page, '#notice'), notice, what);
        const aside = await page.evaluate((key) => JSON.parse(localStorage.getItem(key)), SET_ASIDE);
        assert.equal(aside.length, 1, what);
      } else {
        assert.equal(await page.isHidden('#notice'), true, what);
      }
      // The day's puzzle plays, its game under its one key again.
      await solve(page);
      assert.deepEqual(await dailyKeys(page), [`safe-puzzle.daily-solved.1:${DAY}`, DAILY_GAME, `safe-puzzle.result.1:${DAILY}`], what);
    }
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
