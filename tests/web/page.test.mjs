// The web page in headless Chromium, against the native program's own output.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { ARTIFACTS, NATIVE, explainedRows, goto, launch, openPage, serve, solveBoard, verdictLine } from './support.mjs';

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

function native(args, input = '') {
  const run = spawnSync(NATIVE, args, { input, encoding: 'utf8' });
  assert.equal(run.error, undefined, `${NATIVE} could not run: build it first (make)`);
  return run.stdout;
}

// Lines with text, without the blank ones between paragraphs.
const lines = (text) => text.split('\n').map((line) => line.trimEnd()).filter((line) => line !== '');

// A page that must end the test without a console error or a request to another origin.
async function withPage(run, options) {
  const { context, page, problems } = await openPage(browser, server.origin, options);
  try {
    await run(page);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

const boardGuesses = (page) => page.$$eval('#board .row', (rows) =>
  rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent).join('')));
const logText = (page) => page.$eval('#log', (log) => log.innerText);

async function typeCode(page, text) {
  await page.fill('#code', text);
  await page.press('#code', 'Enter');
}

// The reasoning the compiled core gives for some guesses, asked of it inside the page.
const corePath = (page, guesses, language = 'zh-Hant') => page.evaluate(async ([list, lang]) => {
  const { default: create } = await import('./safe-puzzle.js');
  const core = await create();
  return JSON.parse(core.ccall('web_path', 'string', ['string', 'string'], [list, lang]));
}, [guesses.join(','), language]);

// What a core function answers, asked inside the page with text arguments as the page gives them.
const coreCall = (page, name, ...args) => page.evaluate(async ([fn, list]) => {
  const { default: create } = await import('./safe-puzzle.js');
  const core = await create();
  return JSON.parse(core.ccall(fn, 'string', list.map(() => 'string'), list));
}, [name, args]);

// `lines` shown as one run somewhere in `within`.
function assertRunOf(lines, within) {
  const start = within.indexOf(lines[0]);
  assert.ok(start >= 0, `${lines[0]} is not in\n${within.join('\n')}`);
  assert.deepEqual(within.slice(start, start + lines.length), lines);
}

// What play answers to each line of `input`, as lines: the blocks between its prompts.
function playAnswers(seed, input) {
  const prompt = '請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：';
  return native(['play', '--seed', seed], input).split(prompt).slice(1).map(lines);
}

const GRADE_LINE = /^難度：(易|中|難|極難)$/;

// seed 42's puzzle: code 5208146.
const SEED = '42';
const CODE = '5208146';

test('a seed link shows the statement and guesses of random --seed', async () => {
  for (const seed of ['0', '42', '18446744073709551615']) {
    const expected = native(['random', '--seed', seed]);
    await withPage(async (page) => {
      await goto(page, `${server.origin}/#seed=${seed}`);
      // The seed line (under the page's name for it), the grade line and the story, as random
      // writes them.
      const statement = lines(await page.innerText('#statement'));
      const written = lines(expected.slice(0, expected.indexOf('\n答案:')));
      assert.deepEqual(statement, [`題號：${seed}`, ...written.slice(1)]);
      assert.equal(written[0], `種子：${seed}`);
      assert.match(statement[1], GRADE_LINE);
      const guesses = [...expected.matchAll(/[ABCD] 猜 (\d{7})/g)].map((match) => match[1]);
      assert.deepEqual(await boardGuesses(page), guesses);
      assert.equal(await page.getAttribute('#puzzle-link', 'href'), `#seed=${seed}`);
    });
  }
});

test('wrong codes and the right code answer as play does, hints counted', async () => {
  const entries = ['0123456', '1234', '  5208147 ', `\u3000${CODE} `];
  const expected = native(['play', '--seed', SEED], `${entries.join('\n')}\n`);
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    for (const entry of entries) {
      if (entry === entries.at(-1)) await page.click('#hint');
      await typeCode(page, entry);
    }
    const shown = await page.$$eval('#log li:not(.hint)', (items) => items.map((item) => item.innerText).join('\n'));
    const spoken = lines(expected).filter((line) => !line.startsWith('請輸入密碼'));
    // What the page logged is what play wrote after the statement, in the same order, but for
    // the count of hints.
    const congratulation = /^恭喜！5208146 正是保險箱的密碼。您猜了 3 次，用了 (\d) 個提示。$/;
    assert.deepEqual(lines(shown).slice(0, -1), spoken.slice(spoken.length - lines(shown).length, -1));
    assert.match(spoken.at(-1), congratulation);
    assert.equal(congratulation.exec(lines(shown).at(-1))?.[1], '1');
    assert.equal(await page.isDisabled('#code'), true);
    assert.equal(await page.isDisabled('#hint'), true);
  });
});

test('hints give each step in two rungs as play does, then the answer ends the game', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    const path = await corePath(page, await boardGuesses(page));
    const presses = 2 * path.steps.length + 1;
    // Each press as play answers h: a pointer, then the whole step; past the last, the answer.
    // The page leaves out play's "type h again", its button being in sight.
    const answers = playAnswers(SEED, 'h\n'.repeat(presses)).slice(0, presses)
      .map((answer) => answer.map((line) => line.replace('再輸入 h 看完整的一步。', '')));
    const rests = () => page.$$eval('.cell.hint-rests', (cells) => cells.map((cell) => `${cell.dataset.guess},${cell.dataset.position}`));
    await page.click('#hint');
    assert.deepEqual(lines(await logText(page)), answers[0]);
    assert.deepEqual(await rests(), path.steps[0].cells.map(String));
    for (let press = 1; press < presses - 1; press += 1) await page.click('#hint');
    const hints = await page.$$eval('#log li.hint', (items) => items.map((item) => item.innerText));
    assert.deepEqual(hints.map(lines), answers.slice(0, -1));
    // Past the last step, the answer; the board shows every guess's right places; the game is over.
    await page.click('#hint');
    assert.deepEqual(lines(await page.innerText('#log li.answer')), answers.at(-1));
    assert.equal(await page.locator('.cell.revealed').count(), 8);
    assert.equal(await page.isDisabled('#hint'), true);
    assert.equal(await page.isDisabled('#code'), true);
    assert.equal(await page.isHidden('#path'), false);
  });
});

test('giving up shows the answer and every guess\'s right places as play does', async () => {
  const expected = native(['play', '--seed', SEED], 'q\n');
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await page.click('#give-up');
    await page.click('#confirm-yes');
    // The answer, then every guess's right places as solve --explain marks them.
    const guesses = await boardGuesses(page);
    const shown = lines(await logText(page));
    assert.equal(shown[0], `答案: ${CODE}`);
    assert.ok(lines(expected).includes(shown[0]));
    assertRunOf(shown.slice(1), lines(native(['solve', ...guesses, '--explain'])));
    assert.equal(await page.locator('.cell.revealed').count(), 8);
    assert.equal(await page.isDisabled('#hint'), true);
    // And the whole path to it, then the grade, as play writes them when the player gives up.
    const path = lines(await page.innerText('#path'));
    assert.equal(path[0], '推理過程：');
    assert.match(path.at(-1), GRADE_LINE);
    assertRunOf(path, lines(expected));
  });
});

test('notes that break a rule are shown at once with their cells', async () => {
  // seed 42: A 9405128, B 3248960, C 5819076, D 8906241.
  const cases = [
    { marks: [[0, 0], [0, 2], [0, 4]], kind: /A 標了 3 個「對」/, cells: 3 },
    { marks: [[1, 2], [1, 3]], kind: /B 第 3、4 位都標了「對」/, cells: 2 },
    { marks: [[0, 0], [1, 0]], kind: /A 與 B 在第 1 位的數字不同/, cells: 2 },
    { marks: [[0, 6], [3, 0]], kind: /同一個數字在 A 第 7 位與 D 第 1 位/, cells: 2 },
    // Wrong at places 1, 4, 5, 6 and 7 leaves 2 and 3, which are neighbours.
    { marks: [[0, 0], [0, 3], [0, 4], [0, 5], [0, 6]].map((cell) => [...cell, 'w']), kind: /依 A 的標記，找不到 2 個互不相鄰的位置/, cells: 5 },
    { marks: [[0, 2], [3, 2, 'w']], kind: /A 與 D 第 3 位是同一個數字，一個標「對」一個標「錯」/, cells: 2 },
  ];
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    for (const { marks, kind, cells } of cases) {
      await page.click('#clear-marks');
      assert.equal(await page.textContent('#conflicts'), '');
      for (const [guess, position, mark = 'r'] of marks) {
        await page.focus(`.cell[data-guess="${guess}"][data-position="${position}"]`);
        await page.keyboard.press(mark);
      }
      assert.match(await page.textContent('#conflicts'), kind);
      assert.equal(await page.locator('.cell.conflict').count(), cells);
    }
    // Marks that fit the rules: two right places of A apart, a wrong one.
    await page.click('#clear-marks');
    await page.click('.cell[data-guess="0"][data-position="1"]');
    await page.click('.cell[data-guess="0"][data-position="5"]');
    await page.focus('.cell[data-guess="0"][data-position="3"]');
    await page.keyboard.press('w');
    assert.equal(await page.textContent('#conflicts'), '');
    assert.equal(await page.getAttribute('.cell[data-guess="0"][data-position="3"]', 'data-mark'), 'w');
    // In English, the core's English sentence.
    await page.focus('.cell[data-guess="0"][data-position="3"]');
    await page.keyboard.press('r');
    await page.click('#language');
    assert.equal(await page.textContent('#conflicts'), 'A has 3 cells marked right, but each person has exactly 2.');
  });
});

test('a reload keeps the game: its puzzle, entries, hints and marks', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=7`);
    await typeCode(page, '0123456');
    await page.click('#hint');
    await page.click('.cell[data-guess="2"][data-position="4"]');
    // The board as drawn, but for which cell is its tab stop (the focus is not kept).
    const board = () => page.$eval('#board', (node) => node.innerHTML.replace(/ tabindex="-?\d"/g, ''));
    const before = { log: await logText(page), board: await board() };
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await logText(page), before.log);
    assert.equal(await board(), before.board);
    // Without the link, the saved game comes back too.
    await goto(page, `${server.origin}/`);
    assert.equal(await page.getAttribute('#puzzle-link', 'href'), '#seed=7');
    assert.equal(await logText(page), before.log);
  });
});

test('solve mode says what solve --explain says', async () => {
  const cases = [
    ['8925407 0491236 9463852 2193580'],
    ['9017264, 8964721, 7210645, 1340687, 3176529'],
    ['0123456'],
  ];
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    await page.click('#mode-solve');
    for (const [typed] of cases) {
      const expected = native(['solve', ...typed.split(/[ ,]+/), '--explain']);
      await page.fill('#solve-guesses', typed);
      await page.click('#solve-submit');
      if (verdictLine(expected)) {
        // One code: the guesses as a board's rows with their right places, then the verdict;
        // no "Guess #1" and no line of ^ marks.
        assert.deepEqual(await solveBoard(page), explainedRows(expected));
        assert.deepEqual(lines(await page.innerText('#solve-output')), [verdictLine(expected)]);
        assert.doesNotMatch(await page.innerText('#solve'), /Guess #|\^/);
      } else {
        assert.deepEqual(lines(await page.textContent('#solve-output')), lines(expected));
      }
    }
    assert.equal(await page.isHidden('#solve-steps'), true);
    await page.fill('#solve-guesses', '8925407 0491236 9463852 219358');
    await page.click('#solve-submit');
    // Six digits after seven: another size, which the message names.
    assert.match(await page.textContent('#solve-output'), /第 4 個猜測「219358」：第 1 個猜測有 7 個數字，第 4 個猜測卻有 6 個；每個猜測的數字個數必須相同。/);
    await page.fill('#solve-guesses', '8925407 0491236 9463852 219');
    await page.click('#solve-submit');
    assert.match(await page.textContent('#solve-output'), /第 4 個猜測「219」：輸入不合法，必須為 7 個數字/);
  });
});

test('solve mode shows the steps and the grade of the README\'s example', async () => {
  const guesses = ['8925407', '0491236', '9463852', '2193580'];
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', guesses.join(' '));
    await page.click('#solve-submit');
    const path = await corePath(page, guesses);
    // What solve --explain --steps writes: the guesses with their right places, the verdict,
    // then the steps and grade.
    const written = native(['solve', ...guesses, '--explain', '--steps']);
    assert.deepEqual(await solveBoard(page), explainedRows(written));
    const shown = [...lines(await page.innerText('#solve-output')), ...lines(await page.innerText('#solve-steps'))];
    assert.equal(shown[0], verdictLine(written));
    const steps = lines(written);
    assert.deepEqual(shown.slice(1), steps.slice(steps.length - shown.length + 1));
    assert.ok(shown.includes(`步驟 1（${path.steps[0].name}）：${path.steps[0].text}`));
    assert.equal(shown.at(-1), `難度：${path.difficultyLabel}`);
    // The same steps in English under the English switch.
    await page.click('#language');
    const english = await corePath(page, guesses, 'en');
    assert.equal(lines(await page.innerText('#solve-steps'))[1], `Step 1 (${english.steps[0].name}): ${english.steps[0].text}`);
    assert.equal(lines(await page.innerText('#solve-steps')).at(-1), `Grade: ${path.difficulty}`);
  });
});

// A link holds a puzzle of four guesses: five guesses with one answer are solved but get no
// link; a link's puzzle shows its grade as a seed's puzzle does.
test('only guesses of a puzzle\'s size get a link, and a guesses link shows its grade', async () => {
  const readme = ['8925407', '0491236', '9463852', '2193580'];
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    await page.click('#mode-solve');
    // Seven digits take four to seven people: five guesses make a puzzle, eight do not.
    const more = ['0729815', '9143780', '7826415', '1203859'];
    for (const [guesses, linked] of [[readme, true], [[...readme, more[0]], true], [[...readme, ...more], false]]) {
      await page.fill('#solve-guesses', guesses.join(' '));
      await page.click('#solve-submit');
      assert.match(await page.innerText('#solve-output'), /0123456/);
      assert.equal(await page.isVisible('#solve-link'), linked, guesses.join(' '));
    }
    await goto(page, `${server.origin}/#guesses=${readme.join(',')}`);
    const grade = lines(native(['solve', ...readme, '--steps'])).at(-1);
    assert.match(grade, GRADE_LINE);
    assert.ok(lines(await page.innerText('#statement')).includes(grade));
  });
});

test('a graded link opens the first puzzle of that grade its seed draws, its grade shown', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    const own = await page.getAttribute('#statement', 'data-difficulty');
    const guesses = await boardGuesses(page);
    // The seed's first draw has its own grade: asked for that grade, the seed gives that puzzle.
    await goto(page, `${server.origin}/#seed=${SEED}&difficulty=${own}`);
    assert.deepEqual(await boardGuesses(page), guesses);
    for (const [grade, label] of [['easy', '易'], ['medium', '中'], ['hard', '難'], ['expert', '極難']]) {
      const link = `#seed=${SEED}&difficulty=${grade}`;
      await goto(page, `${server.origin}/${link}`);
      assert.equal(await page.getAttribute('#puzzle-link', 'href'), link);
      const statement = lines(await page.innerText('#statement'));
      assert.deepEqual(statement.slice(0, 2), [`題號：${SEED}`, `難度：${label}`]);
      const shown = await boardGuesses(page);
      if (grade !== own) assert.notDeepEqual(shown, guesses);
      // The grade of its reasoning, as solve mode gives it too.
      assert.equal((await corePath(page, shown)).difficulty, grade);
      const expected = native(['random', '--seed', SEED, '--difficulty', grade]);
      assert.deepEqual(statement.slice(1), lines(expected.slice(0, expected.indexOf('\n答案:'))).slice(1));
      await page.evaluate(() => localStorage.clear());
    }
    // 新題目 with a chosen grade.
    await page.selectOption('#grade', 'hard');
    await page.click('#new-puzzle');
    assert.match(await page.getAttribute('#puzzle-link', 'href'), /^#seed=\d+&difficulty=hard$/);
    assert.equal(lines(await page.textContent('#statement'))[1], '難度：難');
  });
});

test('make mode gives a link without the code that opens the puzzle to play', async () => {
  const code = '3917046';
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    await page.click('#mode-make');
    // What the page asks of the core's worker: a made puzzle comes with its grade, in one question.
    await page.evaluate(() => {
      window.asked = [];
      const post = Worker.prototype.postMessage;
      Worker.prototype.postMessage = function record(message, ...rest) {
        window.asked.push(message.name);
        return post.call(this, message, ...rest);
      };
    });
    await page.fill('#make-code', ` ${code} `);
    await page.press('#make-code', 'Enter');
    assert.match(await page.textContent('#make-output'), new RegExp(`答案: ${code}`));
    assert.deepEqual(await page.evaluate(() => window.asked), ['web_make']);
    const link = await page.getAttribute('#make-link', 'href');
    assert.match(link, /^#guesses=\d{7},\d{7},\d{7},\d{7}$/);
    assert.doesNotMatch(link, new RegExp(code));
    const guesses = link.slice('#guesses='.length).split(',');
    assert.match(native(['solve', ...guesses]), new RegExp(`唯一可能的密碼是: ${code}`));
    await goto(page, `${server.origin}/${link}`);
    assert.equal(await page.isHidden('#play'), false);
    assert.deepEqual(await boardGuesses(page), guesses);
    await typeCode(page, code);
    assert.match(await logText(page), /恭喜！/);
    // A code with a repeated digit is refused in the program's words.
    await page.click('#mode-make');
    await page.fill('#make-code', '1123456');
    await page.click('#make-submit');
    assert.equal(await page.textContent('#make-output'), '密碼格式不正確！每個數字必須不同。');
    // Why no puzzle was made is asked again in the other language.
    await page.click('#language');
    assert.equal(await page.textContent('#make-output'), 'That is no code: it may not repeat a digit.');
  });
});

test('malformed links say what is wrong and give a fresh puzzle', async () => {
  const cases = [
    ['#seed=18446744073709551616', /題號「18446744073709551616」不正確/],
    ['#seed=12ab', /題號「12ab」不正確/],
    ['#seed=-1', /題號「-1」不正確/],
    ['#seed=', /題號「」不正確/],
    ['#guesses=8925407,0491236,9463852', /7 位數的猜測必須有 4 到 7 個，這裡有 3 個/],
    ['#guesses=8925407,0491236,9463852,2193588', /第 4 個猜測「2193588」不正確：輸入不合法，不能有重複的數字/],
    ['#guesses=8925407,0491236,946385x,2193580', /第 3 個猜測「946385x」不正確/],
    ['#colour=blue', /看不懂這個連結/],
    ['#seed=5&difficulty=impossible', /難度「impossible」不正確：必須是 easy、medium、hard、expert 之一/],
    ['#seed=5&difficulty=', /難度「」不正確/],
    ['#seed=5x&difficulty=hard', /題號「5x」不正確/],
    // Broken % escapes: shown as they stand.
    ['#foo=%', /看不懂這個連結「foo=%」/],
    ['#%E0%A4%A', /看不懂這個連結「%E0%A4%A」/],
    ['#seed=%E0%A4%A', /題號「\uFFFD%A」不正確/],
    // No length at all: the nearest a guess can have is named.
    ['#guesses=%', /第 1 個猜測「%」不正確：輸入不合法，必須為 4 到 10 個數字。已換上新題目。/],
  ];
  await withPage(async (page) => {
    for (const [hash, message] of cases) {
      await goto(page, `${server.origin}/${hash}`);
      assert.match(await page.textContent('#notice'), message, hash);
      assert.equal((await boardGuesses(page)).length, 4);
      assert.match(await page.getAttribute('#puzzle-link', 'href'), /^#seed=\d+$/);
      assert.equal(await page.isDisabled('#code'), false);
      await page.evaluate(() => localStorage.clear());
    }
  });
});

test('the core refuses counts, actions and marks that a tampered saved game could hold', async () => {
  const guesses = '9405128,3248960,5819076,8906241';
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    // An entry is only read: the counts and whether a code is right come from the game's actions.
    assert.deepEqual(await coreCall(page, 'web_judge', CODE, '7'), { ok: true, kind: 'code', code: CODE });
    // A game's actions: the core's words, at most 1,000, none after the game's end.
    for (const bad of [Array(1001).fill('h').join(' '), 'q h', `c${CODE} h`, 'c 5208146', 'h'.repeat(2)]) {
      assert.equal((await coreCall(page, 'web_play', guesses, bad, 'en')).ok, false, bad.slice(0, 20));
    }
    assert.equal((await coreCall(page, 'web_play', guesses, `h h c0123456 c${CODE}`, 'en')).state, 'solved');
    for (const marks of ['r'.repeat(27), 'r'.repeat(29), `${'.'.repeat(27)}x`]) {
      assert.equal((await coreCall(page, 'web_conflicts', guesses, marks, 'en')).ok, false, marks);
    }
    // A saved game edited by hand is left behind for a fresh one, without an error.
    await page.evaluate(() => localStorage.setItem('safe-puzzle.games.3',
      JSON.stringify([{ link: '#seed=42', tries: -1, hints: 'x', actions: [7], entries: [{ kind: 'hint', step: 99 }], marks: '' }])));
    await goto(page, `${server.origin}/#seed=42`);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    await typeCode(page, CODE);
    assert.match(await logText(page), /您猜了 1 次，用了 0 個提示/);
  });
});

test('guesses past Z are named as the program names them', async () => {
  const four = '8925407 0491236 9463852 2193580';
  const typed = Array(7).fill(four).join(' ');
  await withPage(async (page) => {
    await goto(page, `${server.origin}/`);
    await page.click('#mode-solve');
    await page.click('#language');
    await page.fill('#solve-guesses', typed);
    await page.click('#solve-submit');
    const rows = await solveBoard(page);
    assert.ok(rows.some((row) => row.label === 'Z' && row.digits === '0491236' && row.places === 'places 1, 7'), JSON.stringify(rows));
    // As solve --explain --lang en writes it: the last guess, its places marked.
    assert.deepEqual(rows.at(-1), { label: 'AB', digits: '2193580', marked: [1, 3], places: 'places 2, 4' });
    const nativeLabels = [...native(['solve', ...typed.split(' '), '--explain']).matchAll(/^([A-Z]+): /gm)].map((m) => m[1]);
    assert.deepEqual(rows.map((row) => row.label), nativeLabels);
  });
});

test('a link whose guesses fit several codes or none says so and is not played', async () => {
  const cases = [
    ['9405128,3248960,5819076,9405128', '這些猜測無法得出唯一解！'],
    ['1234567,2345678,3456789,4567890', '找不到符合條件的密碼！'],
  ];
  await withPage(async (page) => {
    for (const [guesses, outcome] of cases) {
      const expected = lines(native(['solve', ...guesses.split(','), '--explain']));
      await goto(page, `${server.origin}/#guesses=${guesses}`);
      const statement = lines(await page.textContent('#statement'));
      assert.ok(statement.includes(outcome), statement.join('\n'));
      assert.deepEqual(statement.slice(statement.length - expected.length), expected);
      assert.equal(await page.isDisabled('#code'), true);
      await page.evaluate(() => localStorage.clear());
    }
  });
});

test('the English switch changes the page and is remembered', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    await page.click('#language');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.textContent('#hint'), 'Hint');
    assert.match(await page.textContent('#statement'), /A guesses 9405128, B guesses 3248960/);
    await typeCode(page, '0123456');
    assert.match(await logText(page), /Code 0123456 is not right:/);
    await page.click('#hint');
    await page.click('#hint');
    const english = await corePath(page, await boardGuesses(page), 'en');
    // The count opens the path; the whole step is its line as the path writes it, with what it
    // settles beneath when it settles something.
    assert.deepEqual(await page.$$eval('#log li.hint', (items) => items.map((item) => item.innerText)), [
      'Hint: Use \u201cCounting places\u201d: count the right places; guesses agree only at place 3 (A and D on 0).',
      `Hint: ${english.steps[0].line.replace(/\n$/, '')}`]);
    assert.match(english.steps[0].text, /^[\x20-\x7e]+$/);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    assert.equal(await page.textContent('label[for="code"]'), 'Code');
    await page.click('#language');
    assert.equal(await page.textContent('#hint'), '提示');
    assert.match(await logText(page), /密碼 0123456 不正確：/);
    assert.match(await page.innerText('#log li.hint:nth-child(3)'), /^提示：步驟 1（[^）]+）：/);
  });
});

test('every control has an accessible name and the keyboard reaches it', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=${SEED}`);
    const unnamed = await page.$$eval('button, input, select, textarea, a[href]', (nodes) =>
      nodes.filter((node) => !node.hidden && node.offsetParent !== null).filter((node) => {
        const labelled = node.id && document.querySelector(`label[for="${node.id}"]`);
        return !(node.getAttribute('aria-label') || labelled || node.textContent.trim());
      }).map((node) => node.outerHTML));
    assert.deepEqual(unnamed, []);
    // The code field by Tab alone, then Enter submits.
    let reached = false;
    for (let step = 0; step < 60 && !reached; step += 1) {
      await page.keyboard.press('Tab');
      reached = await page.evaluate(() => document.activeElement?.id === 'code');
    }
    assert.ok(reached);
    await page.keyboard.type('0123456');
    await page.keyboard.press('Enter');
    assert.match(await logText(page), /密碼 0123456 不正確/);
  });
});

test('phone and desktop show every mode without sideways scrolling', async () => {
  mkdirSync(ARTIFACTS, { recursive: true });
  const sizes = [['phone', { width: 390, height: 844 }], ['desktop', { width: 1280, height: 900 }]];
  for (const [name, viewport] of sizes) {
    await withPage(async (page) => {
      await goto(page, `${server.origin}/#seed=${SEED}`);
      await typeCode(page, '0123456');
      await page.click('#hint');
      await page.click('.cell[data-guess="0"][data-position="0"]');
      await page.click('.cell[data-guess="1"][data-position="0"]');
      for (const mode of ['solve', 'make', 'play']) {
        await page.click(`#mode-${mode}`);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
        assert.ok(widths[0] <= widths[1], `${name} ${mode}: ${widths}`);
      }
      await page.screenshot({ path: path.join(ARTIFACTS, `${name}.png`), fullPage: true });
    }, { viewport, deviceScaleFactor: name === 'phone' ? 2 : 1, isMobile: name === 'phone', hasTouch: name === 'phone' });
  }
});
