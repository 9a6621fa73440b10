// How the page looks: phones of 320 and 390 px and a desktop, light and dark, in both
// languages (screenshots kept in ARTIFACTS); print; the dark switch; the board by keyboard.
import assert from 'node:assert/strict';
import path from 'node:path';
import { test } from 'node:test';
import { ARTIFACTS, goto } from './support.mjs';
import { PHONE, README, SEED, focused, lines, native, site, typeCode, useSite, withPage } from './look-support.mjs';

useSite();

const targets = (page) => page.$$eval('button, input, select, textarea', (nodes) => nodes
  .filter((node) => node.offsetParent !== null)
  .map((node) => {
    const box = node.getBoundingClientRect();
    return { name: node.id || node.getAttribute('aria-label') || node.textContent, width: box.width, height: box.height };
  }));

test('phones and a desktop, light and dark, Chinese and English: no sideways scrolling, 44 px targets', async () => {
  const sizes = [['320', PHONE], ['390', { width: 390, height: 844 }], ['desktop', { width: 1280, height: 900 }]];
  for (const [size, viewport] of sizes) {
    for (const colorScheme of ['light', 'dark']) {
      for (const language of ['zh', 'en']) {
        // Without isMobile: a mobile context widens its layout to fit what overflows.
        await withPage(async (page) => {
          await goto(page, `${site.server.origin}/#seed=${SEED}`);
          if (language === 'en') await page.click('#language');
          await typeCode(page, '0123456');
          await page.click('#hint');
          await page.click('.cell[data-guess="0"][data-position="0"]');
          await page.click('.cell[data-guess="1"][data-position="0"]');
          for (const mode of ['solve', 'make', 'play']) {
            await page.click(`#mode-${mode}`);
            if (mode === 'solve') {
              await page.fill('#solve-guesses', README.join(' '));
              await page.click('#solve-submit');
            }
            if (mode === 'make') {
              await page.fill('#make-code', '3917046');
              await page.click('#make-submit');
            }
            const [scroll, client] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
            assert.ok(scroll <= client, `${size} ${colorScheme} ${language} ${mode}: ${scroll} > ${client}`);
            if (size !== 'desktop') {
              const small = (await targets(page)).filter((box) => box.width < 44 || box.height < 44);
              assert.deepEqual(small, [], `${size} ${language} ${mode}`);
            }
          }
          const board = await page.$eval('#board', (node) => node.getBoundingClientRect().right);
          assert.ok(board <= viewport.width, `${size}: the board ends at ${board}`);
          await page.evaluate(() => window.scrollTo(0, 0));
          await page.screenshot({ path: path.join(ARTIFACTS, `look-${size}-${colorScheme}-${language}.png`) });
        }, { viewport, colorScheme });
      }
    }
  }
});

// One screen of a phone, after two hints: every cell of the board, its column numbers, the
// latest hint, the code field with its keypad and the main actions inside the viewport, with no
// scrolling; the keypad types the code.
test('a phone plays on one screen: board, hint, keypad and actions in sight after two hints', async () => {
  for (const viewport of [PHONE, { width: 390, height: 844 }, { width: 430, height: 932 }]) {
    await withPage(async (page) => {
      await goto(page, `${site.server.origin}/#seed=${SEED}`);
      await page.click('#hint');
      await page.click('#hint');
      assert.equal(await page.evaluate(() => window.scrollY), 0);
      // The columns' corner above the rows' names is left out where the names sit above the rows.
      const outside = await page.$$eval('#board .cell, #board .columns span:not(:empty), #current, #code, #submit, #key-back, #keypad .key, #hint, #give-up, #undo, #redo',
        (nodes, height) => nodes.filter((node) => {
          const box = node.getBoundingClientRect();
          return box.top < 0 || box.bottom > height || box.width === 0;
        }).map((node) => node.id || node.className || node.textContent), viewport.height);
      assert.deepEqual(outside, [], `${viewport.width} px`);
      assert.deepEqual(await page.$$eval('#board .columns span', (spans) => spans.map((span) => span.innerText)), ['', '1', '2', '3', '4', '5', '6', '7']);
      assert.match(await page.innerText('#current'), /^提示：步驟 1（數位置）/);
      // Typed on the keypad, one digit too many taken back, then sent.
      for (const digit of '52081467') await page.click(`#keypad [data-key="${digit}"]`);
      assert.equal(await page.inputValue('#code'), '52081467');
      await page.click('#key-back');
      await page.click('#submit');
      assert.match(await page.innerText('#finish'), /解開了！猜了 1 次，用了 2 個提示/);
    }, { viewport });
  }
});

// The lines a text of the statement's takes on screen: its first line, the puzzle's number.
const firstLineRows = (page) => page.evaluate(() => {
  const text = document.getElementById('statement').firstChild;
  const range = document.createRange();
  range.setStart(text, 0);
  range.setEnd(text, text.textContent.indexOf('\n'));
  return new Set([...range.getClientRects()].map((box) => Math.round(box.top))).size;
});

test('in English at 390 px the header is one line and a number of twenty digits one line', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=18446744073709551615`);
    await page.click('#language');
    const tops = await page.$$eval('header button', (nodes) => nodes.map((node) => Math.round(node.getBoundingClientRect().top)));
    assert.equal(new Set(tops).size, 1, `the header's buttons at ${tops}`);
    assert.match(await page.innerText('#statement'), /^Puzzle 18446744073709551615\n/);
    assert.equal(await firstLineRows(page), 1);
  }, { viewport: { width: 390, height: 844 } });
});

test('the board is one Tab stop, with the arrow keys inside it', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    assert.equal(await page.locator('#board[role="grid"] [role="row"] [role="gridcell"] .cell').count(), 28);
    assert.equal(await page.locator('#board .cell[tabindex="0"]').count(), 1);
    // From the top of the page: a few presses reach the board, one more leaves it.
    const stops = [];
    for (let press = 0; press < 20 && stops.at(-1) !== 'code'; press += 1) {
      await page.keyboard.press('Tab');
      stops.push(await focused(page));
    }
    assert.equal(stops.at(-1), 'code', stops.join(' '));
    assert.deepEqual(stops.filter((stop) => /,/.test(stop)), ['0,0']);
    assert.ok(stops.length <= 10, stops.join(' '));
    await page.focus('.cell[data-guess="0"][data-position="0"]');
    const moves = [['ArrowRight', '0,1'], ['ArrowDown', '1,1'], ['End', '1,6'], ['ArrowRight', '1,6'], ['Home', '1,0'],
      ['ArrowLeft', '1,0'], ['Control+End', '3,6'], ['ArrowDown', '3,6'], ['Control+Home', '0,0'], ['ArrowUp', '0,0'], ['ArrowDown', '1,0']];
    for (const [key, cell] of moves) {
      await page.keyboard.press(key);
      assert.equal(await focused(page), cell, key);
    }
    // A mark keeps the cell focused and the board's one stop; Tab leaves, Shift+Tab comes back to it.
    await page.keyboard.press('r');
    assert.equal(await focused(page), '1,0');
    assert.equal(await page.getAttribute('.cell[data-guess="1"][data-position="0"]', 'data-mark'), 'r');
    assert.equal(await page.locator('#board .cell[tabindex="0"]').count(), 1);
    await page.keyboard.press('Tab');
    assert.notEqual(await focused(page), '1,1');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await focused(page), '1,0');
  });
});

test('a cell\'s name says it is hinted, in conflict or a right place; the live region speaks only what is new', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    assert.equal(await page.getAttribute('#log', 'aria-live'), null);
    await typeCode(page, '0123456');
    // What the live region holds is what is read out: the newest entry alone.
    assert.equal(await page.textContent('#announcer'), await page.textContent('#log li:last-child'));
    assert.match(await page.textContent('#announcer'), /^密碼 0123456 不正確：\n/);
    await page.click('#hint');
    // The pointer: the cells the step rests on say so; then the whole step's settled cells.
    const named = (selector) => page.$$eval(selector, (cells) => cells.map((cell) => cell.getAttribute('aria-label')));
    const rests = await named('.cell.hint-rests');
    assert.ok(rests.length > 0);
    for (const name of rests) assert.match(name, /，提示這一步根據的格子/);
    assert.equal(await page.textContent('#announcer'), '提示：用「數位置」：數一數猜對的位置，只有第 3 位 A 和 D 都猜 0。');
    await page.click('#hint');
    const settled = await named('.cell.hint-changes');
    assert.ok(settled.length > 0);
    for (const name of settled) assert.match(name, /，提示這一步定出對錯的格子/);
    assert.match(await page.textContent('#announcer'), /^提示：步驟 1（數位置）/);
    assert.doesNotMatch(await page.textContent('#announcer'), /不正確/);
    // A conflict: its cells say so and wear a symbol, not only a colour.
    await page.click('.cell[data-guess="0"][data-position="0"]');
    await page.click('.cell[data-guess="1"][data-position="0"]');
    const conflict = '.cell.conflict[data-guess="0"][data-position="0"]';
    assert.match(await page.getAttribute(conflict, 'aria-label'), /標記為對，與其他標記衝突/);
    assert.equal(await page.$eval(conflict, (cell) => getComputedStyle(cell, '::after').content), '"!"');
    // Marking elsewhere leaves the same conflict: its live region is not written again.
    await page.evaluate(() => {
      window.conflictWrites = 0;
      new MutationObserver((records) => { window.conflictWrites += records.length; })
        .observe(document.getElementById('conflicts'), { childList: true, subtree: true, characterData: true });
    });
    await page.click('.cell[data-guess="3"][data-position="3"]');
    assert.equal(await page.evaluate(() => window.conflictWrites), 0);
    await page.click('#give-up');
    await page.click('#confirm-yes');
    const revealed = await page.$$eval('.cell.revealed', (cells) => cells.map((cell) => cell.getAttribute('aria-label')));
    assert.equal(revealed.length, 8);
    for (const name of revealed) assert.match(name, /答案的正確位置/);
    await page.click('#language');
    assert.match(await page.getAttribute('.cell.revealed', 'aria-label'), /a right place of the answer/);
  });
});

test('printing gives the puzzle as a clean sheet, and a sheet of several puzzles with the answers', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await typeCode(page, '0123456');
    await page.click('.cell[data-guess="0"][data-position="0"]');
    await page.emulateMedia({ media: 'print' });
    const visible = (selector) => page.isVisible(selector);
    for (const hidden of ['header', '#code-form', '#hint', '#give-up', '#log', '.link-line', '.sheet-tools', '#notes-help',
      '#cases', '.daily-line']) {
      assert.equal(await visible(hidden), false, hidden);
    }
    for (const shown of ['#statement', '#board', '.answer-line']) assert.equal(await visible(shown), true, shown);
    assert.equal(await page.innerText('#play .answer-line'), '答案：＿＿＿＿＿＿＿');
    assert.equal(await page.$eval('.cell[data-mark="r"]', (cell) => getComputedStyle(cell, '::before').content), 'none');
    await page.screenshot({ path: path.join(ARTIFACTS, 'look-print.png'), fullPage: true });
    await page.emulateMedia({ media: 'screen' });
    assert.equal(await visible('.answer-line'), false);
    // The sheet: three easy puzzles of rising numbers, each its number's own, then their answers.
    await page.fill('#sheet-count', '3');
    await page.selectOption('#sheet-grade', 'easy');
    await page.click('#print-sheet');
    assert.equal(await page.evaluate(() => window.printed), 1);
    await page.emulateMedia({ media: 'print' });
    assert.equal(await visible('#play'), false);
    assert.equal(await visible('#sheet'), true);
    const puzzles = await page.$$eval('.sheet-puzzle', (blocks) => blocks.map((block) => ({
      heading: block.querySelector('h3').innerText,
      rows: [...block.querySelectorAll('tbody tr')].map((row) => row.innerText.replace(/\s+/g, '')),
      answer: block.querySelector('.answer-line').innerText,
    })));
    assert.equal(puzzles.length, 3);
    const key = lines(await page.innerText('.sheet-key'));
    assert.equal(key[0], '答案');
    puzzles.forEach((item, index) => {
      const number = /^第 \d 題（題號 (\d+)）$/.exec(item.heading)[1];
      const expected = native(['random', '--seed', number]);
      assert.match(expected, /\n難度：易\n/);
      // Each puzzle's board as random draws it, a row a person, then the answer line.
      const guesses = [...expected.matchAll(/([A-D]) 猜 (\d{7})/g)].map((match) => match[1] + match[2]);
      assert.deepEqual(item.rows, guesses);
      assert.equal(item.answer, '答案：＿＿＿＿＿＿＿');
      assert.equal(key[index + 1], `第 ${index + 1} 題（題號 ${number}）：${/答案: (\d{7})/.exec(expected)[1]}`);
      if (index > 0) assert.ok(BigInt(number) > BigInt(/題號 (\d+)/.exec(puzzles[index - 1].heading)[1]));
    });
    assert.equal(await page.$eval('.sheet-key', (node) => getComputedStyle(node).breakBefore), 'page');
    await page.screenshot({ path: path.join(ARTIFACTS, 'look-sheet.png'), fullPage: true });
  });
});

test('dark mode follows the system until the switch picks one, which is remembered', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    const background = () => page.$eval('body', (body) => getComputedStyle(body).backgroundColor);
    const dark = await background();
    assert.equal(await page.getAttribute('#theme', 'aria-pressed'), 'true');
    await page.click('#theme');
    assert.equal(await page.getAttribute('#theme', 'aria-pressed'), 'false');
    const light = await background();
    assert.notEqual(light, dark);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await background(), light);
    await page.emulateMedia({ colorScheme: 'light' });
    assert.equal(await background(), light);
    await page.click('#theme');
    assert.equal(await background(), dark);
  }, { colorScheme: 'dark' });
});
