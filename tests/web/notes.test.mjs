// The notes grid as a player uses it: a tap crosses a digit out of a place, what cannot hold is
// pointed out (alone and with the board's marks), the hints' settled facts are filled in when
// asked and never on their own, undo and redo take it back, and the notes stay with the game.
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

// seed 42: A 9405128, B 3248960, C 5819076, D 8906241; code 5208146.
const note = (place, digit) => `#notes-grid .note[data-index="${place * 10 + digit}"]`;
const crossed = (page) => page.$$eval('#notes-grid .note[aria-pressed="true"]', (notes) => notes.map((n) => Number(n.dataset.index)).sort((a, b) => a - b));

test('the notes grid crosses digits out, points out what cannot hold, fills in when asked and is kept', async () => {
  const { context, page, problems } = await openPage(browser, server.origin);
  try {
    await goto(page, `${server.origin}/#seed=42`);
    assert.equal(await page.locator('#notes-grid .note').count(), 70);
    await page.click(note(0, 9));
    assert.deepEqual(await crossed(page), [9]);
    assert.equal(await page.getAttribute(note(0, 9), 'aria-label'), '第 1 位的 9，已劃掉');
    // Every digit out of place 2: said, and the digits outlined.
    for (let digit = 0; digit < 10; digit += 1) await page.click(note(1, digit));
    assert.equal(await page.innerText('#notes-conflicts'), '第 2 位的十個數字都劃掉了。');
    assert.equal(await page.locator('#notes-grid .note.conflict').count(), 10);
    await page.click('#clear-notes');
    assert.deepEqual(await crossed(page), []);
    assert.equal(await page.innerText('#notes-conflicts'), '');
    // A's 0 at place 3 marked right, and 0 crossed out at place 3: both pointed out.
    await page.click('.cell[data-guess="0"][data-position="2"]');
    await page.click(note(2, 0));
    assert.equal(await page.innerText('#notes-conflicts'), 'A 在第 3 位的 0 標了「對」，但筆記劃掉了第 3 位的 0。');
    assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="2"]', 'class'), 'cell conflict');
    // Undo takes the note back, then the mark; redo brings the mark again.
    await page.click('#undo');
    assert.deepEqual(await crossed(page), []);
    await page.click('#undo');
    assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="2"]', 'data-mark'), '');
    await page.click('#redo');
    assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="2"]', 'data-mark'), 'r');
    // With the board clear, two hints (the count: place 3 is 0): nothing filled in until asked;
    // then place 3 keeps only 0, and 0 is out of every other place.
    await page.click('#clear-marks');
    await page.click('#hint');
    await page.click('#hint');
    assert.deepEqual(await crossed(page), []);
    await page.click('#fill-notes');
    const filled = await crossed(page);
    assert.deepEqual(filled.filter((index) => index >= 20 && index < 30), [21, 22, 23, 24, 25, 26, 27, 28, 29]);
    for (const place of [0, 1, 3, 4, 5, 6]) assert.ok(filled.includes(place * 10), `0 at place ${place + 1}: ${filled}`);
    assert.equal(await page.innerText('#notes-conflicts'), '');
    // Kept with the game: a reload shows the same notes, stored under the game's own key.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual(await crossed(page), filled);
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('safe-puzzle.game.4:#seed=42')).notes);
    assert.equal([...stored].flatMap((mark, index) => (mark === 'x' ? [index] : [])).join(), filled.join());
    // By keyboard: the grid is one Tab stop, the arrows move in it, Enter crosses.
    await page.focus(note(0, 2));
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.index), '3');
    assert.equal(await page.getAttribute(note(0, 3), 'aria-pressed'), 'false');
    await page.keyboard.press('Enter');
    assert.equal(await page.getAttribute(note(0, 3), 'aria-pressed'), 'true');
    assert.equal(await page.locator('#notes-grid .note[tabindex="0"]').count(), 1);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
