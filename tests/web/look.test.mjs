// How the page reads and types on any screen: what the player sees (innerText, boxes on the
// screen, screenshots), the keyboard, print, dark mode, and axe-core over every state.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { ARTIFACTS, NATIVE, goto, launch, openPage, serve } from './support.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
  mkdirSync(ARTIFACTS, { recursive: true });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

function native(args, input = '') {
  const run = spawnSync(NATIVE, args, { input, encoding: 'utf8' });
  assert.equal(run.error, undefined, `${NATIVE} could not run: build it first (make)`);
  return run.stdout;
}

const lines = (text) => text.split('\n').map((line) => line.trimEnd()).filter((line) => line !== '');

async function withPage(run, options = {}) {
  const { context, page, problems } = await openPage(browser, server.origin, options);
  try {
    await run(page, context);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

async function typeCode(page, text) {
  await page.fill('#code', text);
  await page.press('#code', 'Enter');
}

const SEED = '42';
const CODE = '5208146';
const README = ['8925407', '0491236', '9463852', '2193580'];
const PHONE = { width: 320, height: 568 };

test('the reasoning shows one step a line, after giving up and in Solve', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await page.click('#give-up');
    // As displayed: the heading, one line a step, the grade; what play writes after q.
    const shown = lines(await page.innerText('#path'));
    const played = lines(native(['play', '--seed', SEED], 'q\n'));
    const start = played.indexOf('推理過程：');
    assert.deepEqual(shown, played.slice(start, start + shown.length));
    assert.equal(await page.locator('#path ol > li').count(), shown.length - 2);
    assert.ok(shown.length > 40);
    assert.match(shown[12], /^步驟 12（層級 \d）：/);
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', README.join(' '));
    await page.click('#solve-submit');
    const solved = [...lines(await page.innerText('#solve-output')), ...lines(await page.innerText('#solve-steps'))];
    assert.deepEqual(solved, lines(native(['solve', ...README, '--explain', '--steps'])));
    await page.click('#language');
    const english = lines(await page.innerText('#solve-steps'));
    assert.equal(english[0], 'The reasoning:');
    english.slice(1, -1).forEach((line, index) => assert.match(line, new RegExp(`^Step ${index + 1} \\(level \\d\\): `)));
  }, { viewport: PHONE });
});

test('the log\'s numbers from 10 on are not cut off', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    for (let entry = 0; entry < 12; entry += 1) await page.click('#hint');
    // The marker "12." sits in the list's left padding: its width must fit there.
    const [padding, marker] = await page.$eval('#log', (log) => {
      const probe = document.createElement('span');
      probe.textContent = '12. ';
      probe.style.font = getComputedStyle(log.lastElementChild).font;
      document.body.append(probe);
      const width = probe.getBoundingClientRect().width;
      probe.remove();
      return [log.lastElementChild.getBoundingClientRect().left - log.getBoundingClientRect().left, width];
    });
    assert.ok(padding >= marker, `${padding} < ${marker}`);
  }, { viewport: PHONE });
});

// The boxes of every '^' and of the character above it, in every marks line of `selector`.
const markerBoxes = (page, selector) => page.$eval(selector, (box) => {
  const walker = document.createTreeWalker(box, NodeFilter.SHOW_TEXT);
  const pairs = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.data;
    const rectAt = (index) => {
      const range = document.createRange();
      range.setStart(node, index);
      range.setEnd(node, index + 1);
      return range.getBoundingClientRect();
    };
    let start = 0;
    const textLines = text.split('\n').map((line) => {
      const at = start;
      start += line.length + 1;
      return { line, at };
    });
    textLines.forEach(({ line, at }, index) => {
      if (index === 0 || !/^ *\^[ ^]*$/.test(line)) return;
      const above = textLines[index - 1];
      [...line].forEach((char, column) => {
        if (char !== '^') return;
        const mark = rectAt(at + column);
        const digit = rectAt(above.at + column);
        pairs.push({ digit: above.line[column], mark: [mark.left, mark.right], over: [digit.left, digit.right] });
      });
    });
  }
  return pairs;
});

test('Solve\'s ^ marks stand under the digits they mark', async () => {
  for (const viewport of [PHONE, { width: 1280, height: 900 }]) {
    await withPage(async (page) => {
      await goto(page, `${server.origin}/`);
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', README.join(' '));
      await page.click('#solve-submit');
      const pairs = await markerBoxes(page, '#solve-output');
      assert.equal(pairs.length, 8);
      for (const { digit, mark, over } of pairs) {
        assert.match(digit, /\d/);
        assert.ok(Math.abs(mark[0] - over[0]) < 0.5 && Math.abs(mark[1] - over[1]) < 0.5, JSON.stringify({ mark, over }));
      }
      // And in the log after giving up.
      await page.click('#mode-play');
      await page.click('#give-up');
      assert.equal((await markerBoxes(page, '#log')).length, 8);
    }, { viewport });
  }
});

// Every visible control a finger can aim at, with its box.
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
          await goto(page, `${server.origin}/#seed=${SEED}`);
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

test('full-width digits and any white space are read as ASCII ones', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    // As a Chinese input method types them, between ideographic spaces.
    await typeCode(page, '\u3000５２０８１４７\u3000');
    assert.match(await page.innerText('#log'), /密碼 5208147 不正確：/);
    await typeCode(page, '\u00a0５２０８１４６\u2003');
    assert.match(await page.innerText('#log'), /恭喜！5208146 正是保險箱的密碼。/);
    // Solve: guesses split by ideographic spaces, full-width commas and no-break spaces.
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', `８９２５４０７\u30000491236，9463852\u00a02193580`);
    await page.click('#solve-submit');
    assert.deepEqual(lines(await page.innerText('#solve-output')), lines(native(['solve', ...README, '--explain'])));
    // Make.
    await page.click('#mode-make');
    await page.fill('#make-code', '３９１７０４６');
    await page.click('#make-submit');
    assert.match(await page.innerText('#make-output'), /答案: 3917046/);
  });
  // play on the command line reads them too; the menu's rule is its own.
  assert.match(native(['play', '--seed', SEED], '\u3000５２０８１４６\u3000\n'), /恭喜！5208146 正是保險箱的密碼。您猜了 1 次/);
});

const focused = (page) => page.evaluate(() => {
  const node = document.activeElement;
  return node?.classList.contains('cell') ? `${node.dataset.guess},${node.dataset.position}` : node?.id;
});

test('the board is one Tab stop, with the arrow keys inside it', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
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
    await goto(page, `${server.origin}/#seed=${SEED}`);
    assert.equal(await page.getAttribute('#log', 'aria-live'), null);
    await typeCode(page, '0123456');
    // What the live region holds is what is read out: the newest entry alone.
    assert.equal(await page.textContent('#announcer'), await page.textContent('#log li:last-child'));
    assert.match(await page.textContent('#announcer'), /^密碼 0123456 不正確：\n/);
    await page.click('#hint');
    const hinted = await page.$$eval('.cell.hinted', (cells) => cells.map((cell) => cell.getAttribute('aria-label')));
    assert.ok(hinted.length > 0);
    for (const name of hinted) assert.match(name, /提示所說的格子/);
    assert.match(await page.textContent('#announcer'), /^提示（共 \d+ 步）：\n步驟 1/);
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
    const revealed = await page.$$eval('.cell.revealed', (cells) => cells.map((cell) => cell.getAttribute('aria-label')));
    assert.equal(revealed.length, 8);
    for (const name of revealed) assert.match(name, /答案的正確位置/);
    await page.click('#language');
    assert.match(await page.getAttribute('.cell.revealed', 'aria-label'), /a right place of the answer/);
  });
});

test('solving ends with the board\'s right places and a message that has the focus', async () => {
  await withPage(async (page) => {
    await page.clock.install({ time: new Date('2026-03-01T10:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T10:00:01Z'));
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await typeCode(page, '0123456');
    await page.click('#hint');
    await page.clock.fastForward(75_000);
    await typeCode(page, CODE);
    assert.equal(await focused(page), 'finish');
    assert.equal(await page.innerText('#finish'), '解開了！猜了 2 次，用了 1 個提示，花了 1 分 15 秒。');
    assert.equal(await page.locator('.cell.revealed').count(), 8);
    const places = await page.$$eval('.cell.revealed', (cells) => cells.map((cell) => `${cell.dataset.guess}${cell.dataset.position}`));
    const answer = lines(native(['solve', '9405128', '3248960', '5819076', '8906241', '--explain'])).filter((line) => /^ *\^/.test(line));
    assert.deepEqual(places, answer.flatMap((line, g) => [...line.matchAll(/\^/g)].map((m) => `${g}${m.index - 'A: '.length}`)));
    await page.click('#language');
    assert.equal(await page.innerText('#finish'), 'Solved! 2 tries, 1 hint, 1 min 15 s.');
  });
});

test('printing gives the puzzle as a clean sheet, and a sheet of several puzzles with the answers', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await typeCode(page, '0123456');
    await page.click('.cell[data-guess="0"][data-position="0"]');
    await page.emulateMedia({ media: 'print' });
    const visible = (selector) => page.isVisible(selector);
    for (const hidden of ['header', '#code-form', '#hint', '#give-up', '#log', '.link-line', '.sheet-tools', '#notes-help']) {
      assert.equal(await visible(hidden), false, hidden);
    }
    for (const shown of ['#statement', '#board', '.answer-line']) assert.equal(await visible(shown), true, shown);
    assert.equal(await page.innerText('#play .answer-line'), '答案：＿＿＿＿＿＿＿');
    assert.equal(await page.$eval('.cell[data-mark="r"]', (cell) => getComputedStyle(cell, '::before').content), 'none');
    await page.screenshot({ path: path.join(ARTIFACTS, 'look-print.png'), fullPage: true });
    await page.emulateMedia({ media: 'screen' });
    assert.equal(await visible('.answer-line'), false);
    // The sheet: three easy puzzles from consecutive numbers, then their answers.
    await page.fill('#sheet-count', '3');
    await page.selectOption('#sheet-grade', 'easy');
    await page.click('#print-sheet');
    assert.equal(await page.evaluate(() => window.printed), 1);
    await page.emulateMedia({ media: 'print' });
    assert.equal(await visible('#play'), false);
    assert.equal(await visible('#sheet'), true);
    const puzzles = await page.$$eval('.sheet-puzzle', (blocks) => blocks.map((block) => block.innerText));
    assert.equal(puzzles.length, 3);
    const key = lines(await page.innerText('.sheet-key'));
    assert.equal(key[0], '答案');
    puzzles.forEach((text, index) => {
      const number = /^第 \d 題（題號 (\d+)）/.exec(text)[1];
      const expected = native(['random', '--seed', number, '--difficulty', 'easy']);
      // Each puzzle as random writes it, under its own name for the seed, then the answer line.
      assert.deepEqual(lines(text).slice(1, -1), [`題號: ${number}`, ...lines(expected.slice(expected.indexOf('\n') + 1, expected.indexOf('\n答案:')))]);
      assert.equal(lines(text).at(-1), '答案：＿＿＿＿＿＿＿');
      assert.equal(key[index + 1], `第 ${index + 1} 題（題號 ${number}）：${/答案: (\d{7})/.exec(expected)[1]}`);
      if (index > 0) assert.equal(BigInt(number), BigInt(/題號 (\d+)/.exec(puzzles[0])[1]) + BigInt(index));
    });
    assert.equal(await page.$eval('.sheet-key', (node) => getComputedStyle(node).breakBefore), 'page');
    await page.screenshot({ path: path.join(ARTIFACTS, 'look-sheet.png'), fullPage: true });
  });
});

test('dark mode follows the system until the switch picks one, which is remembered', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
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

test('the page\'s own words: a puzzle number, a made puzzle\'s grade', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    assert.equal(lines(await page.innerText('#statement'))[0], `題號: ${SEED}`);
    await goto(page, `${server.origin}/#seed=12ab`);
    assert.match(await page.innerText('#notice'), /^連結中的題號「12ab」不正確/);
    await page.click('#mode-make');
    await page.fill('#make-code', '3917046');
    await page.click('#make-submit');
    const guesses = (await page.getAttribute('#make-link', 'href')).slice('#guesses='.length).split(',');
    const grade = lines(native(['solve', ...guesses, '--steps'])).at(-1);
    assert.match(grade, /^難度: /);
    assert.equal(lines(await page.innerText('#make-output'))[0], grade);
    await page.click('#language');
    assert.match(lines(await page.innerText('#make-output'))[0], /^Grade: (easy|medium|hard|expert)$/);
    assert.match(await page.innerText('#notes-help'), /^Tap or click/);
  });
});

// axe-core's rules for WCAG 2.2 A and AA, and the AAA contrast rule.
async function violations(page) {
  await page.addScriptTag({ content: AXE });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
      rules: { 'color-contrast-enhanced': { enabled: true } },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
}

test('axe-core finds nothing in any state, language or colour scheme', async () => {
  // Each state from a fresh page: what a player does to reach it.
  const states = {
    play: async () => {},
    hint: async (page) => {
      await typeCode(page, '0123456');
      await page.click('#hint');
      await page.click('.cell[data-guess="0"][data-position="0"]');
      await page.click('.cell[data-guess="1"][data-position="0"]');
      await page.focus('.cell[data-guess="2"][data-position="0"]');
      await page.keyboard.press('w');
    },
    'given up': async (page) => page.click('#give-up'),
    finished: async (page) => typeCode(page, CODE),
    solve: async (page) => {
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', README.join(' '));
      await page.click('#solve-submit');
    },
    'solve error': async (page) => {
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', '1234567 12');
      await page.click('#solve-submit');
    },
    make: async (page) => {
      await page.click('#mode-make');
      await page.fill('#make-code', '3917046');
      await page.click('#make-submit');
    },
    notice: async (page) => goto(page, `${server.origin}/#seed=12ab`),
    'not playable': async (page) => goto(page, `${server.origin}/#guesses=1234567,2345678,3456789,4567890`),
  };
  const found = [];
  for (const colorScheme of ['light', 'dark']) {
    await withPage(async (page) => {
      await goto(page, `${server.origin}/`);
      for (const language of ['zh', 'en']) {
        for (const [name, reach] of Object.entries(states)) {
          await page.evaluate((lang) => {
            localStorage.clear();
            if (lang === 'en') localStorage.setItem('safe-puzzle.language', 'en');
          }, language);
          await page.goto('about:blank');
          await goto(page, `${server.origin}/#seed=${SEED}`);
          await reach(page);
          for (const violation of await violations(page)) found.push(`${colorScheme} ${language} ${name}: ${violation}`);
        }
      }
    }, { colorScheme, bypassCSP: true });
  }
  assert.deepEqual(found, []);
});
