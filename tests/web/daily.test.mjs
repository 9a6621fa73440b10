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
