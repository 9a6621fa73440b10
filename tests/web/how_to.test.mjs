// How to play: shown over the page on a first visit, in either language, closed for good by its
// button or Escape, and opened again from the tools.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { goto } from './support.mjs';
import { SEED, focused, site, useSite, withPage } from './look-support.mjs';

useSite();

const inViewport = (page, selector) => page.$eval(selector, (node) => {
  const box = node.getBoundingClientRect();
  return box.width > 0 && box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
});

test('a first visit shows how to play until it is closed; the tools open it again', async () => {
  for (const viewport of [{ width: 320, height: 568 }, { width: 390, height: 844 }]) {
    await withPage(async (page) => {
      await goto(page, `${site.server.origin}/#seed=${SEED}`);
      assert.equal(await page.isVisible('#how-to'), true);
      const text = await page.innerText('#how-to');
      assert.match(text, /^怎麼玩\n/);
      assert.match(text, /恰好有兩個數字在正確的位置/);
      assert.equal(await inViewport(page, '#how-to-close'), true, `${viewport.width} px`);
      assert.equal(await focused(page), 'how-to-close');
      await page.keyboard.press('Escape');
      assert.equal(await page.isVisible('#how-to'), false);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.isVisible('#how-to'), false);
      await page.click('#tools > summary');
      await page.click('#language');
      await page.click('#how-to-open');
      assert.match(await page.innerText('#how-to'), /^How to play\n[^]*exactly two digits in the right place/);
      await page.click('#how-to-close');
      assert.equal(await page.isVisible('#how-to'), false);
      await page.click('.cell[data-guess="0"][data-position="0"]');
      assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="0"]', 'data-mark'), 'r');
    }, { viewport, firstRun: true });
  }
});

test('in English from the first visit, how to play is in English', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => localStorage.setItem('safe-puzzle.language', 'en'));
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    const text = await page.innerText('#how-to');
    assert.match(text, /^How to play\n/);
    assert.doesNotMatch(text, /[\u4e00-\u9fff]/);
    assert.equal(await page.innerText('#how-to-close'), 'Start playing');
  }, { firstRun: true });
});
