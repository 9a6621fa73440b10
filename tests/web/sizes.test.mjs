// The page at every size: seed links of other sizes equal the core's puzzles, old links open the
// same puzzles, the size is chosen in New puzzle and Make and read from Solve's guesses, the
// board fits a phone, and a game of another size is played and kept.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { ARTIFACTS, NATIVE, goto, launch, openPage, serve } from './support.mjs';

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

const boardGuesses = (page) => page.$$eval('#board .row', (rows) =>
  rows.map((row) => [...row.querySelectorAll('.cell')].map((cell) => cell.textContent).join('')));
const seen = (page, selector) => page.$eval(selector, (node) => node.innerText);

// The puzzles of random_puzzle_of_seed (the core's one way from a seed and size to a puzzle),
// as `random --seed S --digits N --people P` prints them.
const SEEDED = [
  { seed: '5', digits: 6, people: 3, code: '483257', guesses: ['834297', '493785', '987053'] },
  { seed: '9', digits: 10, people: 7, code: '6932104785',
    guesses: ['2089364175', '7095132486', '6428790135', '8430615792', '3762814950', '4853129706', '6128043975'] },
];
const FIVE = { seed: '3', digits: 5, people: 3, code: '38062', guesses: ['97012', '35469', '58160'] };

// The command line's guesses for a seed and size.
function nativeGuesses({ seed, digits, people }) {
  const run = spawnSync(NATIVE, ['random', '--seed', seed, '--digits', String(digits), '--people', String(people), '--json'], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout).guesses;
}

test('a seed link of another size shows the core\'s puzzle of that seed and size', async () => {
  await withPage(async (page) => {
    for (const puzzle of SEEDED) {
      const link = `#seed=${puzzle.seed}&digits=${puzzle.digits}&people=${puzzle.people}`;
      await goto(page, `${server.origin}/${link}`);
      assert.deepEqual(await boardGuesses(page), puzzle.guesses, link);
      assert.deepEqual(nativeGuesses(puzzle), puzzle.guesses, `the command line, ${link}`);
      // The link keeps its size, and the story counts this size's people and digits.
      assert.equal(new URL(page.url()).hash, link);
      const statement = await seen(page, '#statement');
      assert.match(statement, new RegExp(`題號：${puzzle.seed}`));
      assert.match(statement, new RegExp(`密碼為 ${puzzle.digits} 個不同的數字`), statement);
      // The answer is the core's code: giving up shows it.
      await page.click('#give-up');
      await page.click('#confirm-yes');
      assert.match(await seen(page, '#log'), new RegExp(puzzle.code));
    }
  });
});

test('old links open the puzzles they always opened, and the daily puzzle stays seven and four', async () => {
  await withPage(async (page) => {
    const old = ['9405128', '3248960', '5819076', '8906241'];
    for (const link of ['#seed=42', '#seed=42&digits=7&people=4', '#seed=42&people=4', '#seed=42&digits=7']) {
      await goto(page, `${server.origin}/${link}`);
      assert.deepEqual(await boardGuesses(page), old, link);
      // Seven and four is the size a link leaves out: every spelling becomes the old link.
      assert.equal(new URL(page.url()).hash, '#seed=42', link);
    }
    await goto(page, `${server.origin}/#daily=2026-12-15`);
    const daily = await boardGuesses(page);
    assert.equal(daily.length, 4);
    assert.ok(daily.every((guess) => guess.length === 7), daily.join(' '));
  });
});

test('New puzzle makes a puzzle of the chosen size, whose link opens it again', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    const options = (id) => page.$$eval(`#${id} option`, (list) => list.map((option) => option.value));
    assert.deepEqual(await options('digits'), ['4', '5', '6', '7', '8', '9', '10']);
    assert.equal(await page.inputValue('#digits'), '7');
    assert.equal(await page.inputValue('#people'), '4');
    // Five digits: from the fewest people a five-digit code takes to five, three by default.
    await page.selectOption('#digits', '5');
    assert.equal((await options('people')).at(-1), '5');
    assert.equal(await page.inputValue('#people'), '3');
    await page.click('#new-puzzle');
    const made = await boardGuesses(page);
    assert.equal(made.length, 3);
    assert.ok(made.every((guess) => guess.length === 5), made.join(' '));
    const link = new URL(page.url()).hash;
    assert.match(link, /^#seed=\d+&digits=5&people=3$/);
    // The size stays chosen for the next one; the link alone opens the same puzzle.
    assert.equal(await page.inputValue('#digits'), '5');
    await goto(page, `${server.origin}/#seed=1`);
    await goto(page, `${server.origin}/${link}`);
    assert.deepEqual(await boardGuesses(page), made);
    // Six digits and four people, and a grade: the link carries both.
    await page.selectOption('#digits', '6');
    await page.selectOption('#people', '4');
    await page.selectOption('#grade', 'medium');
    await page.click('#new-puzzle');
    assert.deepEqual((await boardGuesses(page)).map((guess) => guess.length), [6, 6, 6, 6]);
    assert.match(new URL(page.url()).hash, /^#seed=\d+&difficulty=medium&digits=6&people=4$/);
    assert.equal(await page.$eval('#statement', (node) => node.dataset.difficulty), 'medium');
    // The grade menu offers the grades each length has, as the core says; a grade chosen that
    // the new length lacks becomes any grade.
    const offered = { 4: ['easy'], 5: ['easy', 'medium'], 6: ['medium', 'hard'], 7: ['easy', 'medium', 'hard', 'expert'],
      8: ['easy', 'medium', 'hard', 'expert'], 9: ['easy', 'medium', 'hard', 'expert'], 10: ['medium', 'hard', 'expert'] };
    for (const [digits, grades] of Object.entries(offered)) {
      await page.selectOption('#digits', digits);
      assert.deepEqual(await options('grade'), ['', ...grades], digits);
    }
    await page.selectOption('#digits', '6');
    await page.selectOption('#grade', 'hard');
    await page.selectOption('#digits', '4');
    assert.equal(await page.inputValue('#grade'), '');
    assert.equal(await page.inputValue('#people'), '2');
    // Four digits are all easy: a link asking for an expert one is told the grades the length
    // has, and the page gives a puzzle of any grade.
    await goto(page, `${server.origin}/#seed=3&difficulty=expert&digits=4&people=2`);
    assert.equal(await seen(page, '#notice'),
      '4 位數的密碼沒有難度為「極難」的題目；它有的難度：easy（易）。已換上任何難度的新題目。');
    assert.deepEqual((await boardGuesses(page)).map((guess) => guess.length), [4, 4]);
    assert.match(new URL(page.url()).hash, /^#seed=\d+&digits=4&people=2$/);
    // Ten digits and ten people: a draw takes longer there (README, the page's speed per size).
    await page.selectOption('#grade', '');
    await page.selectOption('#digits', '10');
    await page.selectOption('#people', '10');
    await page.click('#new-puzzle', { timeout: 30000 });
    await page.waitForFunction(() => document.querySelectorAll('#board .row').length === 10, null, { timeout: 30000 });
    assert.match(new URL(page.url()).hash, /^#seed=\d+&digits=10&people=10$/);
  });
});

test('a size that makes no puzzle, in a link, is said plainly and a new puzzle shown', async () => {
  await withPage(async (page) => {
    const cases = [
      ['#seed=5&digits=6&people=2', /大小「6 個數字、2 人」不能出題：6 個數字的密碼可有 3 到 6 人/],
      ['#seed=5&digits=11&people=3', /大小「11 個數字、3 人」不能出題：密碼可有 4 到 10 個數字/],
      ['#seed=5&digits=7&people=8', /7 個數字的密碼可有 4 到 7 人/],
      ['#seed=5&digits=x', /大小「x 個數字」不能出題：密碼可有 4 到 10 個數字/],
      ['#seed=5&digits=6&digits=6', /看不懂這個連結/],
    ];
    for (const [link, message] of cases) {
      await goto(page, `${server.origin}/${link}`);
      assert.match(await seen(page, '#notice'), message, link);
      assert.ok((await boardGuesses(page)).length > 0, link);
    }
    await page.click('#language');
    await goto(page, `${server.origin}/#seed=5&digits=6&people=2`);
    assert.match(await seen(page, '#notice'), /size \(6 digits, 2 people\) makes no puzzle: people for 6 digits: 3 to 6/);
  });
});

test('Solve reads the size from the guesses, and says when their lengths differ', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    await page.click('#mode-solve');
    await page.fill('#solve-guesses', '891735 517384 721846');
    await page.click('#solve-submit');
    assert.match(await seen(page, '#solve-output'), /597836/);
    assert.equal(await page.getAttribute('#solve-link', 'href'), '#guesses=891735,517384,721846');
    assert.match(await seen(page, '#solve-steps'), /步驟 1（數位置）：3 人各猜對 2 位，共 6 個，分在 6 位上/);
    await page.fill('#solve-guesses', '891735 5173840 721846');
    await page.click('#solve-submit');
    assert.equal(await seen(page, '#solve-output'), '第 2 個猜測「5173840」：第 1 個猜測有 6 個數字，第 2 個猜測卻有 7 個；每個猜測的數字個數必須相同。');
    await page.fill('#solve-guesses', '891735 517');
    await page.click('#solve-submit');
    assert.match(await seen(page, '#solve-output'), /必須為 6 個數字/);
    await page.click('#language');
    await page.fill('#solve-guesses', '891735 5173840 721846');
    await page.click('#solve-submit');
    assert.equal(await seen(page, '#solve-output'), 'Guess 1 has 6 digits but guess 2 has 7; all guesses must have one length.');
    // The solved guesses' link plays them: a six-digit board of three rows.
    await page.fill('#solve-guesses', '891735,517384,721846');
    await page.click('#solve-submit');
    await page.click('#solve-link');
    await page.waitForFunction(() => location.hash === '#guesses=891735,517384,721846' && document.querySelectorAll('#board .row').length === 3);
    assert.deepEqual(await boardGuesses(page), ['891735', '517384', '721846']);
  });
});

test('Make takes the size from the code typed and the people chosen', async () => {
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    await page.click('#mode-make');
    await page.fill('#make-code', '597836');
    const options = await page.$$eval('#make-people option', (list) => list.map((option) => option.value));
    assert.deepEqual(options, ['3', '4', '5', '6']);
    assert.equal(await page.inputValue('#make-people'), '3');
    await page.selectOption('#make-people', '4');
    await page.click('#make-submit');
    const link = await page.getAttribute('#make-link', 'href');
    const guesses = link.replace('#guesses=', '').split(',');
    assert.equal(guesses.length, 4);
    assert.ok(guesses.every((guess) => guess.length === 6), link);
    assert.match(await seen(page, '#make-output'), /597836/);
    // A code of no length the puzzle comes in: every length is named, as the command line does.
    await page.fill('#make-code', '123');
    await page.click('#make-submit');
    assert.match(await seen(page, '#make-output'), /需要 4 到 10 個不同的數字/);
    await page.fill('#make-code', '0123');
    assert.equal(await page.inputValue('#make-people'), '2');
  });
});

// The board at a width: no sideways scroll, every cell inside the page and at least `narrowest`
// px wide and 44 px high.
async function checkBoard(page, width, narrowest, what) {
  const layout = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    cells: [...document.querySelectorAll('#board .cell')].map((cell) => cell.getBoundingClientRect().toJSON()),
  }));
  assert.ok(layout.scroll <= width, `${what}: the page is ${layout.scroll} px wide`);
  for (const cell of layout.cells) {
    assert.ok(cell.left >= 0 && cell.right <= width, `${what}: a cell at ${cell.left}..${cell.right}`);
    assert.ok(cell.width >= narrowest && cell.height >= 44, `${what}: a cell of ${cell.width}x${cell.height}`);
  }
}

test('a board of ten digits and ten people fits 320 px, 390 px and a desktop', async () => {
  mkdirSync(ARTIFACTS, { recursive: true });
  // Not a mobile context: one would widen its viewport to the content (see the notes).
  for (const [width, narrowest] of [[320, 29], [390, 29], [1280, 44]]) {
    await withPage(async (page) => {
      await goto(page, `${server.origin}/#seed=9&digits=10&people=10`);
      assert.equal(await page.locator('#board .cell').count(), 100);
      await checkBoard(page, width, narrowest, `${width} px`);
      // A cell still takes its marks by tap.
      await page.click('#board .cell[data-guess="9"][data-position="9"]');
      assert.equal(await page.getAttribute('#board .cell[data-guess="9"][data-position="9"]', 'data-mark'), 'r');
      await page.screenshot({ path: path.join(ARTIFACTS, `sizes-board-10x10-${width}.png`), fullPage: true });
    }, { viewport: { width, height: 900 } });
  }
  // Seven digits keep their 44 px cells at 320 px.
  await withPage(async (page) => {
    await goto(page, `${server.origin}/#seed=42`);
    await checkBoard(page, 320, 44, 'seven digits at 320 px');
  }, { viewport: { width: 320, height: 900 } });
});

test('a five-digit game is played to the end, kept, and a broken save of another size is set aside', async () => {
  await withPage(async (page) => {
    const link = `#seed=${FIVE.seed}&digits=${FIVE.digits}&people=${FIVE.people}`;
    await goto(page, `${server.origin}/${link}`);
    assert.deepEqual(await boardGuesses(page), FIVE.guesses);
    // Marks: one a cell, people x digits of them.
    await page.click('#board .cell[data-guess="2"][data-position="4"]');
    await page.click('#board .cell[data-guess="0"][data-position="0"]');
    await page.click('#board .cell[data-guess="0"][data-position="0"]');
    const marks = () => page.evaluate((key) => JSON.parse(localStorage.getItem(`safe-puzzle.game.4:${key}`)).marks, link);
    assert.equal(await marks(), `w${'.'.repeat(13)}r`);
    await page.click('#hint');
    await page.fill('#code', '1234567');
    await page.press('#code', 'Enter');
    assert.match(await seen(page, '#log'), /必須為 5 個數字|需要 5 個不同的數字/);
    await page.fill('#code', '12345');
    await page.press('#code', 'Enter');
    await page.fill('#code', FIVE.code);
    await page.press('#code', 'Enter');
    assert.match(await seen(page, '#finish'), /解開了！猜了 2 次，用了 1 個提示/);
    // Reopened, the game is replayed from what was kept: finished, the marks in place.
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.match(await seen(page, '#finish'), /解開了！猜了 2 次，用了 1 個提示/);
    assert.equal(await page.getAttribute('#board .cell[data-guess="2"][data-position="4"]', 'data-mark'), 'r');
    // Saved data of the classic size under this link: set aside, a fresh game of five digits.
    await page.evaluate((key) => {
      localStorage.setItem('safe-puzzle.games.3', JSON.stringify([{ link: key, marks: '.'.repeat(28), actions: ['c5208146', `h${'r'.repeat(28)}`] }]));
    }, link);
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]');
    assert.match(await seen(page, '#notice'), /存檔無法還原/);
    assert.deepEqual(await boardGuesses(page), FIVE.guesses);
    assert.equal(await page.isHidden('#finish'), true);
  });
});
