// How the page reads and takes what is typed: steps one to a line, marks under their digits,
// full-width input, the finish, the page's own words.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { explainedRows, goto, solveBoard, verdictLine } from './support.mjs';
import { CODE, PHONE, README, SEED, focused, lines, native, site, typeCode, useSite, withPage } from './look-support.mjs';

useSite();

test('the reasoning shows one step a line, after giving up and in Solve', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await page.click('#give-up');
    await page.click('#confirm-yes');
    // As displayed: the heading, one line a step, the grade; what play writes after q.
    const shown = lines(await page.innerText('#path'));
    const played = lines(native(['play', '--seed', SEED], 'q\n'));
    const start = played.indexOf('推理過程：');
    assert.deepEqual(shown, played.slice(start, start + shown.length));
    assert.equal(await page.locator('#path ol > li').count(), shown.length - 2);
    assert.ok(shown.length > 5);
    assert.match(shown[1], /^步驟 1（數位置）：/);
    // What follows from a step stands on lines of its own, under it.
    assert.ok(shown.some((line) => line.startsWith('  - ')), shown.join('\n'));
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', README.join(' '));
    await page.click('#solve-submit');
    // The guesses as a board's rows, then the verdict, the steps and the grade, as the command
    // line writes them.
    const written = native(['solve', ...README, '--explain', '--steps']);
    assert.deepEqual(await solveBoard(page), explainedRows(written));
    const solved = [...lines(await page.innerText('#solve-output')), ...lines(await page.innerText('#solve-steps'))];
    assert.equal(solved[0], verdictLine(written));
    assert.deepEqual(solved.slice(1), lines(written).slice(lines(written).length - solved.length + 1));
    await page.click('#language');
    const english = lines(await page.innerText('#solve-steps'));
    assert.equal(english[0], 'The reasoning:');
    english.slice(1, -1).filter((line) => !line.startsWith('  - '))
      .forEach((line, index) => assert.match(line, new RegExp(`^Step ${index + 1} \\([^)]+\\): `)));
  }, { viewport: PHONE });
});

test('the log\'s numbers from 10 on are not cut off', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    // Wrong codes: the hints of a short path end the game before twelve entries.
    for (let entry = 0; entry < 12; entry += 1) {
      await page.fill('#code', '0123456');
      await page.press('#code', 'Enter');
    }
    assert.equal(await page.locator('#log li').count(), 12);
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

test('Solve\'s right places are cells of its board; the ^ marks of a game given up stand under their digits', async () => {
  for (const viewport of [PHONE, { width: 1280, height: 900 }]) {
    await withPage(async (page) => {
      await goto(page, `${site.server.origin}/`);
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', README.join(' '));
      await page.click('#solve-submit');
      assert.equal((await markerBoxes(page, '#solve-output')).length, 0);
      const rows = await solveBoard(page);
      assert.deepEqual(rows.map((row) => row.marked.length), [2, 2, 2, 2]);
      // Every cell of the board inside the viewport's width.
      const right = await page.$$eval('#solve-board .cell', (cells) => Math.max(...cells.map((cell) => cell.getBoundingClientRect().right)));
      assert.ok(right <= viewport.width, `${right}`);
      // In the log after giving up, the answer's marks stand under its digits.
      await page.click('#mode-play');
      await page.click('#give-up');
      await page.click('#confirm-yes');
      const pairs = await markerBoxes(page, '#log');
      assert.equal(pairs.length, 8);
      for (const { digit, mark, over } of pairs) {
        assert.match(digit, /\d/);
        assert.ok(Math.abs(mark[0] - over[0]) < 0.5 && Math.abs(mark[1] - over[1]) < 0.5, JSON.stringify({ mark, over }));
      }
    }, { viewport });
  }
});


test('full-width digits and any white space are read as ASCII ones', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    // As a Chinese input method types them, between ideographic spaces.
    await typeCode(page, '\u3000５２０８１４７\u3000');
    assert.match(await page.innerText('#log'), /密碼 5208147 不正確：/);
    await typeCode(page, '\u00a0５２０８１４６\u2003');
    assert.match(await page.innerText('#log'), /恭喜！5208146 正是保險箱的密碼。/);
    // Solve: guesses split by ideographic spaces, full-width commas and no-break spaces.
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', `８９２５４０７\u30000491236，9463852\u00a02193580`);
    await page.click('#solve-submit');
    assert.deepEqual(await solveBoard(page), explainedRows(native(['solve', ...README, '--explain'])));
    // Make.
    await page.click('#mode-make');
    await page.fill('#make-code', '３９１７０４６');
    await page.click('#make-submit');
    assert.match(await page.innerText('#make-output'), /答案: 3917046/);
  });
  // play on the command line reads them too; the menu's rule is its own.
  assert.match(native(['play', '--seed', SEED], '\u3000５２０８１４６\u3000\n'), /恭喜！5208146 正是保險箱的密碼。您猜了 1 次/);
});

test('solving ends with the board\'s right places and a message that has the focus', async () => {
  await withPage(async (page) => {
    await page.clock.install({ time: new Date('2026-03-01T10:00:00Z') });
    await page.clock.pauseAt(new Date('2026-03-01T10:00:01Z'));
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await typeCode(page, '0123456');
    await page.click('#hint');
    await page.clock.fastForward(75_000);
    // A reload mid-game keeps when the game began.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await typeCode(page, CODE);
    assert.equal(await focused(page), 'finish');
    assert.equal(await page.innerText('#finish-text'), '解開了！猜了 2 次，用了 1 個提示，花了 1 分 15 秒。');
    assert.equal(await page.locator('.cell.revealed').count(), 8);
    const places = await page.$$eval('.cell.revealed', (cells) => cells.map((cell) => `${cell.dataset.guess}${cell.dataset.position}`));
    const answer = lines(native(['solve', '9405128', '3248960', '5819076', '8906241', '--explain'])).filter((line) => /^ *\^/.test(line));
    assert.deepEqual(places, answer.flatMap((line, g) => [...line.matchAll(/\^/g)].map((m) => `${g}${m.index - 'A: '.length}`)));
    await page.click('#language');
    assert.equal(await page.innerText('#finish-text'), 'Solved! 2 tries, 1 hint, 1 min 15 s.');
  });
});

test('the page\'s own words: a puzzle number, a made puzzle\'s grade', async () => {
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    assert.equal(lines(await page.innerText('#statement'))[0], `題號：${SEED}`);
    await goto(page, `${site.server.origin}/#seed=12ab`);
    assert.match(await page.innerText('#notice'), /^連結中的題號「12ab」不正確/);
    await page.click('#mode-make');
    await page.fill('#make-code', '3917046');
    await page.click('#make-submit');
    const guesses = (await page.getAttribute('#make-link', 'href')).slice('#guesses='.length).split(',');
    const grade = lines(native(['solve', ...guesses, '--steps'])).at(-1);
    assert.match(grade, /^難度：/);
    assert.equal(lines(await page.innerText('#make-output'))[0], grade);
    await page.click('#language');
    assert.match(lines(await page.innerText('#make-output'))[0], /^Grade: (easy|medium|hard|expert)$/);
    assert.match(await page.innerText('#notes-help'), /^Tap or click/);
  });
});

