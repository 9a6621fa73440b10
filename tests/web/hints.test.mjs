// Hints on the page as a player sees them: rungs, the highlighted cells and their legend, each
// guess's open cases, and hints that start from the player's marks.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { ARTIFACTS, goto, launch, openPage, serve } from './support.mjs';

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

async function withPage(run, options) {
  const { context, page, problems } = await openPage(browser, server.origin, options);
  try {
    await run(page);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

// seed 42: A 9405128, B 3248960, C 5819076, D 8906241; code 5208146.
const SEED = '42';
const cellsOf = (page, className) => page.$$eval(`.cell.${className}`, (cells) => cells.map((cell) => `${cell.dataset.guess},${cell.dataset.position}`));
const hintLines = (page) => page.$$eval('#log li.hint', (items) => items.map((item) => item.innerText));
const mark = async (page, guess, position, key) => {
  await page.focus(`.cell[data-guess="${guess}"][data-position="${position}"]`);
  await page.keyboard.press(key);
};

test('a hint points first, then gives the whole step; both are counted', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    assert.equal(await page.isHidden('#hint-legend'), true);
    await page.click('#hint');
    // The path opens with the count: only at place 3 do two guesses agree (A and D, on 0).
    assert.deepEqual(await hintLines(page), ['提示：用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。']);
    // Where to look: the cells the step rests on, nothing settled yet.
    assert.deepEqual(await cellsOf(page, 'hint-rests'), ['0,2', '3,2']);
    assert.deepEqual(await cellsOf(page, 'hint-changes'), []);
    assert.equal(await page.innerText('#hint-legend'), '這一步根據的格子');
    await page.click('#hint');
    // The whole step: its sentence; what follows from it settles no place or guess here, so no
    // line is under it.
    const whole = (await hintLines(page))[1].split('\n');
    assert.match(whole[0], /^提示：步驟 1（數位置）：4 人各猜對 2 位，共 8 個，分在 7 位上.*第 3 位是 0；/);
    assert.equal(whole.length, 1, whole.join('\n'));
    await page.fill('#code', '5208146');
    await page.press('#code', 'Enter');
    assert.match(await page.innerText('#log li.right'), /您猜了 1 次，用了 2 個提示。/);
  });
});

test('a step that settles cells highlights them apart from those it rests on, with a legend', async () => {
  mkdirSync(ARTIFACTS, { recursive: true });
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    // Steps until one settles some cell; a pointer never shows what its step settles.
    let steps = 0;
    while ((await cellsOf(page, 'hint-changes')).length === 0) {
      await page.click('#hint');
      assert.deepEqual(await cellsOf(page, 'hint-changes'), []);
      await page.click('#hint');
      steps += 1;
      assert.ok(steps < 100);
    }
    const rests = await cellsOf(page, 'hint-rests');
    const changes = await cellsOf(page, 'hint-changes');
    assert.ok(rests.length > 0 || changes.length > 0);
    const legend = [...(rests.length ? ['這一步根據的格子'] : []), '這一步定出對錯的格子'];
    assert.deepEqual((await page.innerText('#hint-legend')).split('\n'), legend);
    // The two look different: colour and the corner's sign.
    const look = (key) => page.$eval(`.cell[data-guess="${key[0]}"][data-position="${key[2]}"]`, (cell) =>
      [getComputedStyle(cell).backgroundColor, getComputedStyle(cell, '::after').content]);
    const changed = await look(changes[0]);
    assert.equal(changed[1], '"◆"');
    const rest = rests.find((key) => !changes.includes(key));
    if (rest) assert.notDeepEqual(await look(rest), changed);
    // A hinted cell the player marked keeps the mark's sign beside the hint's.
    await mark(page, Number(changes[0][0]), Number(changes[0][2]), 'w');
    const signs = await page.$eval(`.cell[data-guess="${changes[0][0]}"][data-position="${changes[0][2]}"]`, (cell) =>
      [getComputedStyle(cell, '::before').content, getComputedStyle(cell, '::after').content]);
    assert.deepEqual(signs, ['"✗"', '"◆"']);
    // The board with its legend and the open cases, to look at.
    await page.screenshot({ path: path.join(ARTIFACTS, 'hint-highlights.png'), fullPage: true, clip: await page.$eval('#board', (board) => {
      const box = board.getBoundingClientRect();
      return { x: 0, y: box.top + window.scrollY - 8, width: 760, height: box.height + 300 };
    }) });
    await page.click('#language');
    assert.match(await page.innerText('#hint-legend'), /cells whose right or wrong it settles/);
  });
});

test('each guess shows its open cases after the hints given, and lists them', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    const counts = () => page.$$eval('#cases summary', (items) => items.map((item) => item.innerText));
    assert.deepEqual(await counts(), ['A：剩 15 種可能', 'B：剩 15 種可能', 'C：剩 15 種可能', 'D：剩 15 種可能']);
    await page.click('#hint');
    // A pointer says nothing yet; the whole step (the count: place 3 is 0, A's and D's) leaves A
    // and D only pairs with place 3.
    assert.equal((await counts())[0], 'A：剩 15 種可能');
    await page.click('#hint');
    assert.deepEqual(await counts(), ['A：剩 4 種可能', 'B：剩 7 種可能', 'C：剩 8 種可能', 'D：剩 4 種可能']);
    await page.click('#cases summary >> nth=0');
    const list = await page.innerText('#cases details[data-guess="0"] p');
    assert.equal(list, '第 1 和第 3 位；第 3 和第 5 位；第 3 和第 6 位；第 3 和第 7 位');
    // The list stays open as the game goes on, and follows the language.
    await page.click('#language');
    assert.equal(await page.innerText('#cases details[data-guess="0"] summary'), 'A: 4 cases left');
    assert.equal(await page.$eval('#cases details[data-guess="0"]', (node) => node.open), true);
  });
});

test('a hint points out a wrong mark first, and starts from the right ones', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    // A's 9 at place 1 is not the code's 5.
    await mark(page, 0, 0, 'r');
    await page.click('#hint');
    assert.deepEqual(await hintLines(page), ['提示：A 在第 1 位的 9 標了「對」，但它其實不對。']);
    assert.deepEqual(await cellsOf(page, 'hint-rests'), ['0,0']);
    // Set right (A is right at places 3 and 5), the hint is no longer about A's places 2 and 7,
    // which the marks rule out already, and settles no marked cell.
    await mark(page, 0, 0, 'w');
    await mark(page, 0, 2, 'r');
    await mark(page, 0, 4, 'r');
    await page.click('#hint');
    const pointer = (await hintLines(page))[1];
    assert.match(pointer, /^提示：用「/);
    assert.doesNotMatch(pointer, /A 的第 2 位和第 7 位/);
    await page.click('#hint');
    const marked = ['0,0', '0,2', '0,4'];
    assert.deepEqual((await cellsOf(page, 'hint-changes')).filter((key) => marked.includes(key)), []);
    // Every cell marked as the answer has it: nothing is left to hint.
    const code = '5208146';
    const guesses = await page.$$eval('#board .row', (rows) => rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent)));
    for (const [g, guess] of guesses.entries()) {
      for (const [p, digit] of guess.entries()) await mark(page, g, p, digit === code[p] ? 'r' : 'w');
    }
    await page.click('#hint');
    assert.equal((await hintLines(page)).at(-1), '提示：您的標記已經只剩一個密碼了，請輸入它。');
  });
});

test('a wrong mark left on the board is pointed out once, then the hints move on and are counted as given', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=12345`);
    await mark(page, 0, 0, 'r');
    // Its path has four steps: the wrong mark, then each step in two rungs.
    for (let press = 0; press < 9; press += 1) await page.click('#hint');
    const lines = await hintLines(page);
    assert.equal(lines.length, 9);
    assert.equal(lines.filter((line) => /標了「對」，但它其實不對/.test(line)).length, 1, lines.join('\n'));
    assert.equal(new Set(lines).size, 9, lines.join('\n'));
    // Rungs after it: a pointer, then its whole step, and on.
    assert.match(lines[1], /^提示：用「/);
    assert.match(lines[2], /^提示：步驟 1（/);
    assert.match(lines[8], /^提示：步驟 4（/);
    // Nine hints given, each a new one (seed 12345's code: 2631907).
    await page.fill('#code', '2631907');
    await page.press('#code', 'Enter');
    assert.match(await page.innerText('#finish'), /用了 9 個提示/);
  });
});

test('after the finish the hint aids are gone and a mark the answer contradicts is shown as mistaken', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    // A's 9 at place 1 marked right (the code has 5), A's 0 at place 3 right, B's 3 wrong.
    await mark(page, 0, 0, 'r');
    await mark(page, 0, 2, 'r');
    await mark(page, 1, 0, 'w');
    await page.click('#hint');
    assert.equal(await page.isVisible('#cases'), true);
    await page.fill('#code', '5208146');
    await page.press('#code', 'Enter');
    assert.equal(await page.isVisible('#hint-legend'), false);
    assert.equal(await page.isVisible('#cases'), false);
    assert.deepEqual(await cellsOf(page, 'mistaken'), ['0,0']);
    assert.match(await page.getAttribute('.cell[data-guess="0"][data-position="0"]', 'aria-label'), /，這個標記不對$/);
    assert.equal(await page.$eval('.cell[data-guess="0"][data-position="0"]', (cell) => getComputedStyle(cell, '::before').content), '"✗"');
  });
});

test('a reload replays the game from its actions, hints and highlights included', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await page.click('#hint');
    await page.click('#hint');
    await page.click('#hint');
    const before = { log: await page.innerText('#log'), board: await page.innerHTML('#board'), cases: await page.innerText('#cases') };
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.deepEqual({ log: await page.innerText('#log'), board: await page.innerHTML('#board'), cases: await page.innerText('#cases') }, before);
  });
});

test('a saved game whose actions cannot be replayed starts afresh', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    const marks = '.'.repeat(28);
    for (const actions of [['h', 'zzz'], ['c1123456'], [`h${marks}.`]]) {
      await page.evaluate(([list, blank]) => localStorage.setItem('safe-puzzle.games.3', JSON.stringify([{
        link: '#seed=42', actions: list, marks: blank,
      }])), [actions, marks]);
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      assert.equal(await page.innerText('#log'), '', actions.join(' '));
      await page.click('#hint');
      assert.deepEqual(await hintLines(page), ['提示：用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。']);
    }
  });
});

// The contrast of two CSS colours (rgb() as getComputedStyle gives them), as WCAG counts it.
function contrast(first, second) {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((part) => {
      const channel = Number(part) / 255;
      return channel <= 0.03928 ? channel / 12.92 : ((channel + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [light, dark] = [luminance(first), luminance(second)].sort((a, b) => b - a);
  return (light + 0.05) / (dark + 0.05);
}

test('the hint highlights reach 7:1 in both schemes, and a phone fits the board, daily line and share', async () => {
  for (const colorScheme of ['light', 'dark']) {
    await withPage(async (page) => {
      await goto(page, `${server.origin}/#seed=${SEED}`);
      await page.click('#hint');
      await page.click('#hint');
      for (const kind of ['hint-rests', 'hint-changes']) {
        // The legend shows both kinds; a cell of the step shows the kind it is.
        const swatch = `.${kind === 'hint-rests' ? 'rests-on' : 'changes'} .legend-swatch`;
        const [sign, ground, digit] = await page.$eval(swatch, (node) => [getComputedStyle(node, '::before').color,
          getComputedStyle(node).backgroundColor, getComputedStyle(document.body).color]);
        assert.ok(contrast(sign, ground) >= 7, `${colorScheme} ${kind} sign ${sign} on ${ground}`);
        assert.ok(contrast(digit, ground) >= 7, `${colorScheme} ${kind} digit ${digit} on ${ground}`);
      }
      assert.equal(await page.evaluate(() => document.documentElement.scrollWidth), 320, colorScheme);
      // The daily line and the link's share button are in the tools, shown when asked.
      assert.equal(await page.isVisible('#daily'), false);
      await page.click('#tools > summary');
      for (const target of ['#daily', '#play .share']) {
        const box = await page.$eval(target, (node) => node.getBoundingClientRect().toJSON());
        assert.ok(box.height >= 44 && box.width >= 44 && box.right <= 320, `${colorScheme} ${target} ${JSON.stringify(box)}`);
      }
    }, { viewport: { width: 320, height: 568 }, colorScheme, serviceWorkers: 'block' });
  }
});
