// Past games listed, the latest first, each reopened as it was left.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { goto } from './support.mjs';
import { CODE, SEED, site, typeCode, useSite, withPage } from './look-support.mjs';

useSite();

const past = (page) => page.$$eval('#past-games li', (items) => items.map((item) => item.innerText));

test('past games are listed with how they stand, and a tap reopens one as it was left', async () => {
  await withPage(async (page) => {
    await page.clock.install({ time: new Date('2026-12-15T09:00:00+08:00') });
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await typeCode(page, CODE);
    await goto(page, `${site.server.origin}/#seed=7&difficulty=easy`);
    await page.click('.cell[data-guess="1"][data-position="2"]');
    await typeCode(page, '0123456');
    // Only looked at: not listed once left.
    await goto(page, `${site.server.origin}/#seed=8`);
    await goto(page, `${site.server.origin}/#daily=2026-12-15`);
    await page.click('#tools > summary');
    await page.click('#past > summary');
    assert.equal(await page.innerText('#past-title'), '玩過的題目（3）');
    assert.deepEqual(await past(page), [
      '每日題目：2026年12月15日：進行中，2026年12月15日（現在這一題）',
      '題號 7（易）：進行中，2026年12月15日',
      '題號 42：解開了，2026年12月15日',
    ]);
    await page.click('#past-games li:nth-child(2) a');
    await page.waitForFunction(() => location.hash === '#seed=7&difficulty=easy');
    assert.equal(await page.getAttribute('.cell[data-guess="1"][data-position="2"]', 'data-mark'), 'r');
    assert.match(await page.innerText('#log'), /0123456/);
    assert.equal((await past(page))[0], '題號 7（易）：進行中，2026年12月15日（現在這一題）');
    // The daily puzzle, left untouched, is no longer listed.
    await page.click('#language');
    assert.deepEqual(await past(page), [
      'Puzzle 7 (easy): in progress, 15 December 2026 (on the board)',
      'Puzzle 42: solved, 15 December 2026',
    ]);
    // Back to the finished one: still finished.
    await page.click('#past-games li:nth-child(2) a');
    await page.waitForFunction((seed) => location.hash === `#seed=${seed}`, SEED);
    assert.equal(await page.isVisible('#finish'), true);
  }, { viewport: { width: 390, height: 844 }, timezoneId: 'Asia/Taipei' });
});
