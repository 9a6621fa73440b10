// The end of a game and what the player keeps coming back to: the finish card with the next
// puzzle, the timer that can be hidden.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { goto } from './support.mjs';
import { CODE, SEED, site, typeCode, useSite, withPage } from './look-support.mjs';

useSite();

const inViewport = (page, selector) => page.$eval(selector, (node) => {
  const box = node.getBoundingClientRect();
  return box.width > 0 && box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
});

test('the finish card says the tries, hints, time and grade, and its button opens the next puzzle', async () => {
  await withPage(async (page) => {
    await page.clock.install({ time: new Date('2026-03-01T10:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T10:00:01Z'));
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    assert.equal(await page.isHidden('#finish'), true);
    await page.click('.cell[data-guess="0"][data-position="0"]');
    await page.click('#hint');
    await page.clock.fastForward(62_000);
    await typeCode(page, CODE);
    assert.equal(await page.innerText('#finish-text'), '解開了！猜了 1 次，用了 1 個提示，花了 1 分 2 秒。');
    assert.equal(await page.innerText('#finish-grade'), '難度：中');
    // The player's wrong "right" mark is shown as a mistake, not as right.
    assert.equal(await page.$eval('.cell[data-guess="0"][data-position="0"]', (cell) => cell.classList.contains('mistaken')), true);
    // The time stops with the game.
    await page.clock.fastForward(5_000);
    assert.equal(await page.innerText('#timer-value'), '1:02');
    assert.equal(await inViewport(page, '#next-puzzle'), true);
    await page.click('#language');
    assert.equal(await page.innerText('#finish-grade'), 'Grade: medium');
    assert.equal(await page.innerText('#next-puzzle'), 'Next puzzle');
    await page.click('#next-puzzle');
    await page.waitForFunction((seed) => location.hash !== `#seed=${seed}`, SEED);
    assert.equal(await page.isHidden('#finish'), true);
    assert.equal(await page.isEnabled('#code'), true);
    assert.equal(await page.innerText('#timer-value'), '0:00');
    // Back returns to the finished game.
    await page.goBack();
    await page.waitForFunction((seed) => location.hash === `#seed=${seed}`, SEED);
    assert.equal(await page.innerText('#finish-text'), 'Solved! 1 try, 1 hint, 1 min 2 s.');
  }, { viewport: { width: 390, height: 844 } });
});

test('the timer runs while the game does, and once hidden stays hidden after a reload', async () => {
  await withPage(async (page) => {
    await page.clock.install({ time: new Date('2026-03-01T10:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T10:00:01Z'));
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    // On a phone a running timer shows its time only; its name stays for screen readers.
    assert.equal(await page.innerText('#timer-value'), '0:00');
    assert.equal(await page.$eval('#timer .timer-name', (node) => node.getBoundingClientRect().width), 1);
    assert.equal(await page.locator('#timer').getAttribute('aria-pressed'), 'true');
    await page.clock.fastForward(3_725_000);
    assert.equal(await page.innerText('#timer-value'), '1:02:05');
    assert.equal(await inViewport(page, '#timer'), true);
    await page.click('#timer');
    assert.equal(await page.innerText('#timer'), '計時');
    assert.equal(await page.getAttribute('#timer', 'aria-pressed'), 'false');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await page.clock.fastForward(2_000);
    assert.equal(await page.innerText('#timer'), '計時');
    await page.click('#timer');
    assert.equal(await page.innerText('#timer-value'), '1:02:07');
  }, { viewport: { width: 320, height: 568 } });
});
