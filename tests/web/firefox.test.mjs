// The game played in Firefox ESR as a player plays it, driven by puppeteer-core over WebDriver
// BiDi (playwright-core drives no stock Firefox): a seven-digit puzzle from its link, codes typed
// on the keyboard, marks, a hint, the right code; what the page shows is what play writes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { after, before, test } from 'node:test';
import puppeteer from 'puppeteer-core';
import { NATIVE, serve } from './support.mjs';

// Debian's by default; another Firefox from the environment.
const FIREFOX = process.env.SAFE_PUZZLE_FIREFOX ?? '/usr/bin/firefox-esr';
const SEED = '42';
const CODE = '5208146';

let server;
let browser;
before(async () => {
  if (!existsSync(FIREFOX)) {
    throw new Error(`Firefox ESR is needed at ${FIREFOX} (scripts/need web installs firefox-esr; SAFE_PUZZLE_FIREFOX names another)`);
  }
  server = await serve();
  browser = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi', executablePath: FIREFOX, headless: true });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const lines = (text) => text.split('\n').map((line) => line.trimEnd()).filter((line) => line !== '');

// What play answers to each line of `input`, as lines: the blocks between its prompts.
function playAnswers(input) {
  const run = spawnSync(NATIVE, ['play', '--seed', SEED], { input, encoding: 'utf8' });
  assert.equal(run.error, undefined, `${NATIVE} could not run: build it first (make)`);
  return run.stdout.split('請輸入密碼（輸入 h 取得提示，或輸入 q 放棄並查看答案）：').slice(1).map(lines);
}

test('a whole game in Firefox: a wrong code, marks, a hint and the right code, as play answers them', async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  // Once the page has done what the last action asked of its worker.
  const settled = () => page.waitForFunction(() => document.body.dataset.busy !== 'true');
  const text = async (selector) => {
    await settled();
    return page.$eval(selector, (node) => node.innerText);
  };
  const typeCode = async (code) => {
    await page.focus('#code');
    await page.keyboard.type(code);
    await page.keyboard.press('Enter');
  };
  try {
    await page.goto(`${server.origin}/#seed=${SEED}`);
    await page.waitForSelector('body[data-ready="true"]');
    // A first visit: how to play, closed as a player closes it.
    assert.match(await text('#how-to'), /怎麼玩/);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('how-to').open);
    const statement = lines(await text('#statement'));
    assert.equal(statement[0], `題號：${SEED}`);
    assert.match(statement.join('\n'), /A 猜 9405128, B 猜 3248960, C 猜 5819076, D 猜 8906241/);
    await settled();
    assert.deepEqual(await page.$$eval('#board .row', (rows) => rows.map((row) => row.innerText.replace(/\s+/g, ''))),
      ['A9405128', 'B3248960', 'C5819076', 'D8906241']);
    assert.equal((await text('#board .columns')).replace(/\s+/g, ''), '1234567');

    const answers = playAnswers(`0123456\nh\n${CODE}\n`);
    await typeCode('0123456');
    assert.deepEqual(lines(await text('#log li:last-child')), answers[0]);
    assert.equal(await page.$eval('#code', (field) => field.value), '');
    // A hint, as play's h gives it (but for "type h again": the button is in sight).
    await page.click('#hint');
    assert.deepEqual(lines(await text('#log li:last-child')), answers[1].map((line) => line.replace('再輸入 h 看完整的一步。', '')));
    assert.match(await text('#current'), /數位置/);

    // Marks: a tap marks a cell right; three right in one guess break the rule of two, and the
    // page says so at once. On the board's keys, Delete clears a mark and w marks one wrong.
    for (const place of [2, 4, 0]) await page.click(`.cell[data-guess="0"][data-position="${place}"]`);
    assert.match(await text('#conflicts'), /A/);
    await page.keyboard.press('Delete');
    assert.equal(await text('#conflicts'), '');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('w');
    await settled();
    const marks = await page.$$eval('#board .cell', (cells) => cells.filter((cell) => cell.dataset.mark).map((cell) => `${cell.dataset.guess},${cell.dataset.position},${cell.dataset.mark}`));
    assert.deepEqual(marks, ['0,2,r', '0,4,r', '1,0,w']);
    assert.match(await page.$eval('.cell[data-guess="1"][data-position="0"]', (cell) => cell.getAttribute('aria-label')), /B/);

    await typeCode(CODE);
    assert.deepEqual(lines(await text('#log li:last-child')), answers[2]);
    await page.waitForSelector('#finish:not([hidden])');
    assert.match(await text('#finish-text'), /^解開了！猜了 2 次，用了 1 個提示/);
    assert.equal(await page.$eval('#code', (field) => field.disabled), true);
    assert.deepEqual(problems, []);
  } finally {
    await page.close();
  }
});
