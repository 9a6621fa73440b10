// The statistics kept in the browser: games played and solved, by grade, and the daily streak
// with its best, from records of their own that two tabs never erase.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { goto, launch, openPage, serve, settled } from './support.mjs';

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

const statLines = (page) => page.$$eval('#stats-lines li', (items) => items.map((item) => item.innerText));

// The answer of the puzzle on the board, as the core gives it, typed in.
async function solve(page) {
  const guesses = await page.$$eval('#board .row', (rows) =>
    rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent).join('')));
  const { code } = await page.evaluate(async (list) => {
    const { default: create } = await import('./safe-puzzle.js');
    return JSON.parse((await create()).ccall('web_give_up', 'string', ['string'], [list]));
  }, guesses.join(','));
  await page.fill('#code', code);
  await page.press('#code', 'Enter');
  await page.waitForSelector('#finish:not([hidden])');
}

async function giveUp(page) {
  await page.click('#give-up');
  await page.click('#confirm-yes');
  await settled(page);
}

test('two tabs finishing games at once both count, by grade, and survive reloads', async () => {
  const { context, page, problems } = await openPage(browser, server.origin, { timezoneId: 'Asia/Taipei' });
  try {
    await page.clock.install({ time: new Date('2026-12-15T09:00:00+08:00') });
    await goto(page, `${server.origin}/#seed=42`);
    assert.deepEqual(await statLines(page), ['玩過 0 題，解出 0 題。', '每日題目：連續解出 0 天，最長 0 天。']);
    const other = await context.newPage();
    await other.clock.install({ time: new Date('2026-12-15T09:00:00+08:00') });
    await goto(other, `${server.origin}/#seed=43&difficulty=easy`);
    // A game with a try in it is played, before it is finished.
    await other.fill('#code', '0123456');
    await other.press('#code', 'Enter');
    await solve(page);
    await giveUp(other);
    await goto(other, `${server.origin}/#daily=2026-12-15`);
    await solve(other);
    for (const tab of [page, other]) {
      await tab.reload();
      await tab.waitForSelector('body[data-ready="true"]');
      assert.deepEqual(await statLines(tab), ['玩過 3 題，解出 2 題。', '每日題目：連續解出 1 天，最長 1 天。',
        '易：玩完 2 題，解出 1 題', '中：玩完 1 題，解出 1 題']);
    }
    // Reopened and finished again, a game counts once.
    await goto(page, `${server.origin}/#seed=42`);
    assert.equal((await statLines(page))[0], '玩過 3 題，解出 2 題。');
    await page.click('#language');
    assert.deepEqual(await statLines(page), ['Played 3, solved 2.', 'Daily puzzle: 1 day in a row, best 1.',
      'easy: finished 2, solved 1', 'medium: finished 1, solved 1']);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('an earlier version\'s streak is taken over; the best streak outlasts a broken one', async () => {
  const { context, page, problems } = await openPage(browser, server.origin, { timezoneId: 'Asia/Taipei' });
  try {
    await page.clock.install({ time: new Date('2026-12-15T09:00:00+08:00') });
    await goto(page, `${server.origin}/#seed=42`);
    await page.evaluate(() => localStorage.setItem('safe-puzzle.daily-streak', '{"last":"2026-12-14","days":3}'));
    await goto(page, `${server.origin}/#daily=2026-12-15`);
    assert.equal((await statLines(page))[1], '每日題目：連續解出 3 天，最長 3 天。');
    assert.equal(await page.evaluate(() => localStorage.getItem('safe-puzzle.daily-streak')), null);
    await solve(page);
    assert.equal((await statLines(page))[1], '每日題目：連續解出 4 天，最長 4 天。');
    assert.match(await page.innerText('#streak'), /連續解出 4 天$/);
    // Two days missed: the streak is broken, its best kept; a late solve mends nothing.
    await page.clock.setSystemTime(new Date('2026-12-18T09:00:00+08:00'));
    await goto(page, `${server.origin}/#daily=2026-12-16`);
    await solve(page);
    assert.equal((await statLines(page))[1], '每日題目：連續解出 0 天，最長 4 天。');
    await goto(page, `${server.origin}/#daily=2026-12-18`);
    await solve(page);
    assert.equal((await statLines(page))[1], '每日題目：連續解出 1 天，最長 4 天。');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
