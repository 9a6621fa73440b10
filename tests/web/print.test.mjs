// Printing as a player does, read from the PDF Chromium makes of the page on A4 (pdftotext of
// Debian's poppler-utils): a puzzle prints without what was played on it unless asked, and a
// sheet of puzzles gives its boards four to a page, their numbers once, then the answers.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { ARTIFACTS, goto } from './support.mjs';
import { CODE, SEED, lines, native, site, typeCode, useSite, withPage } from './look-support.mjs';

useSite();

const folder = mkdtempSync(path.join(tmpdir(), 'safe-puzzle-print-'));

// The PDF of the page as printed on A4, and its pages' text as pdftotext lays it out.
async function printed(page, name) {
  const file = path.join(folder, `${name}.pdf`);
  writeFileSync(file, await page.pdf({ format: 'A4' }));
  const run = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  assert.equal(run.error, undefined, 'pdftotext (poppler-utils) is needed: scripts/need web installs it');
  assert.equal(run.status, 0, run.stderr);
  return { file, pages: run.stdout.split('\f').filter((text) => text.trim() !== '') };
}

// A page's text with the spaces between a grid's cells left out, so a row reads as its digits.
const squeezed = (text) => text.replace(/[ \t]+/g, '');

// The seven-digit runs of a text.
const runs = (text, digits) => text.match(new RegExp(`(?<!\\d)\\d{${digits}}(?!\\d)`, 'g')) ?? [];

test('a puzzle prints without the answer, the marks or the hints unless the player asks for them', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => { window.print = () => {}; });
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await typeCode(page, '0123456');
    await page.click('#hint');
    // A right mark and a wrong one, then the answer shown: the board marks the answer's places
    // and the wrong mark as mistaken.
    await page.click('.cell[data-guess="0"][data-position="0"]');
    await page.click('.cell[data-guess="1"][data-position="1"]');
    await page.click('.cell[data-guess="1"][data-position="1"]');
    await page.click('#give-up');
    await page.click('#confirm-yes');
    assert.ok(await page.$('.cell.revealed'));
    await page.emulateMedia({ media: 'print' });
    const cells = () => page.$$eval('#board .cell', (nodes) => nodes.map((cell) => {
      const style = getComputedStyle(cell);
      return `${style.fontWeight} ${style.color} ${style.borderStyle} ${getComputedStyle(cell, '::before').content}`;
    }));
    assert.deepEqual([...new Set(await cells())], ['400 rgb(0, 0, 0) solid none']);
    const clean = await printed(page, 'given-up');
    assert.equal(clean.pages.length, 1);
    assert.doesNotMatch(squeezed(clean.pages[0]), new RegExp(CODE));
    assert.match(squeezed(clean.pages[0]), /答案：＿＿＿＿＿＿＿/);
    // Asked for, the board keeps its marks and the answer's places, and the reasoning prints.
    await page.emulateMedia({ media: 'screen' });
    await page.$eval('#tools', (tools) => { tools.open = true; });
    await page.check('#print-marks');
    await page.emulateMedia({ media: 'print' });
    const marked = await cells();
    assert.ok(marked.some((style) => style.startsWith('700')), marked.join('\n'));
    assert.ok(marked.some((style) => style.endsWith('"✗"')), marked.join('\n'));
    const full = await printed(page, 'given-up-marks');
    assert.match(squeezed(full.pages.join('')), new RegExp(CODE));
    // Unticked, it is clean again.
    await page.emulateMedia({ media: 'screen' });
    await page.uncheck('#print-marks');
    await page.emulateMedia({ media: 'print' });
    assert.doesNotMatch(squeezed((await printed(page, 'given-up-again')).pages.join('')), new RegExp(CODE));
  });
});

test('a sheet of eight seven-digit puzzles: two pages of four boards, then the answers on a page of their own', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await page.$eval('#tools', (tools) => { tools.open = true; });
    await page.fill('#sheet-count', '8');
    await page.fill('#sheet-seed', '1000');
    await page.click('#print-sheet');
    await page.waitForFunction(() => window.printed === 1);
    const sheet = await printed(page, 'sheet');
    assert.equal(sheet.pages.length, 3, sheet.pages.join('\n----\n'));
    const [first, second, key] = sheet.pages;
    assert.match(first, /姓名：＿+\s+日期：＿+/);
    const numbers = Array.from({ length: 8 }, (_, index) => String(1000 + index));
    const answers = [];
    numbers.forEach((number, index) => {
      const expected = native(['random', '--seed', number]);
      const guesses = runs(expected.slice(0, expected.indexOf('答案')), 7);
      const code = /答案: (\d{7})/.exec(expected)[1];
      answers.push(code);
      const puzzlePage = index < 4 ? first : second;
      // Its number once, on its own page only; each row of its board, a person's guess.
      const heading = `第 ${index + 1} 題（題號 ${number}）`;
      assert.equal(puzzlePage.split(heading).length, 2, `${heading}\n${puzzlePage}`);
      assert.equal((index < 4 ? second : first).includes(`題號 ${number}`), false);
      guesses.forEach((guess, row) => assert.match(squeezed(puzzlePage), new RegExp(`${'ABCD'[row]}${guess}`), guess));
      assert.match(key, new RegExp(`第 ${index + 1} 題（題號 ${number}）：${code}`));
    });
    assert.equal(first.match(/答案：＿{7}/g).length, 4);
    assert.equal(second.match(/答案：＿{7}/g).length, 4);
    for (const text of [first, second]) {
      for (const code of answers) assert.doesNotMatch(squeezed(text), new RegExp(code));
    }
    assert.match(key, /再印同一份：起始題號 1000、7 位數、4 人、任何難度、8 題。/);
    assert.equal(await page.inputValue('#sheet-seed'), '1000');
    // One page to look at, as a small image.
    const image = spawnSync('pdftoppm', ['-png', '-r', '50', '-f', '1', '-l', '1', sheet.file, path.join(ARTIFACTS, 'print-sheet')]);
    assert.equal(image.status, 0, String(image.stderr));
  });
});

// In English, with the worked solutions: the key gives each answer, then its steps as
// `solve --steps` writes them and the grade.
test('a sheet in English with the worked solutions in the key', async () => {
  await withPage(async (page) => {
    await page.addInitScript(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    await goto(page, `${site.server.origin}/#seed=${SEED}`);
    await page.click('#language');
    await page.$eval('#tools', (tools) => { tools.open = true; });
    await page.fill('#sheet-count', '2');
    await page.fill('#sheet-seed', '1000');
    await page.check('#sheet-solutions');
    await page.click('#print-sheet');
    await page.waitForFunction(() => window.printed === 1);
    const sheet = await printed(page, 'sheet-english');
    assert.match(sheet.pages[0], /Name: _+\s+Date: _+/);
    const solutions = await page.$$eval('.sheet-key > ol > li', (items) => items.map((item) => ({
      answer: item.querySelector('.sheet-answer').innerText,
      steps: [...item.querySelectorAll('.sheet-steps li')].map((line) => line.innerText),
      grade: item.querySelector('.sheet-grade').innerText,
    })));
    ['1000', '1001'].forEach((number, index) => {
      const guesses = runs(native(['random', '--seed', number]).split('答案')[0], 7);
      const solved = lines(native(['solve', '--steps', '--lang', 'en', ...guesses]));
      const code = /The one code that fits: (\d{7})/.exec(solved.join('\n'))[1];
      const steps = solved.slice(solved.indexOf('The reasoning:') + 1, -1).map((line) => line.trim());
      assert.deepEqual(solutions[index], { answer: `Puzzle ${index + 1} (number ${number}): ${code}`, steps, grade: solved.at(-1) });
      assert.doesNotMatch(squeezed(sheet.pages[0]), new RegExp(code));
      assert.match(sheet.pages.slice(1).join(''), new RegExp(`Puzzle ${index + 1} \\(number ${number}\\): ${code}`));
    });
    assert.match(sheet.pages.at(-1), /To print this sheet again: first number 1000, 7 digits, 4 people, any grade, 2 puzzles\./);
  });
});

// Larger boards take more room: eight people's rows still leave four boards to a page, ten
// people's two; no board is split across pages.
test('sheets of larger puzzles: four boards to a page up to eight people, two for nine or ten', async () => {
  for (const { digits, people, count, perPage } of [
    { digits: 8, people: 8, count: 5, perPage: 4 },
    { digits: 10, people: 10, count: 3, perPage: 2 },
  ]) {
    await withPage(async (page) => {
      await page.addInitScript(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
      await goto(page, `${site.server.origin}/#seed=${SEED}`);
      await page.$eval('#tools', (tools) => { tools.open = true; });
      await page.fill('#sheet-count', String(count));
      await page.selectOption('#sheet-digits', String(digits));
      await page.selectOption('#sheet-people', String(people));
      if (digits === 10) {
        assert.deepEqual(await page.$$eval('#sheet-grade option', (options) => options.map((option) => option.value)), ['', 'medium', 'hard', 'expert']);
      }
      await page.fill('#sheet-seed', '7');
      await page.click('#print-sheet');
      await page.waitForFunction(() => window.printed === 1, null, { timeout: 60000 });
      const sheet = await printed(page, `sheet-${digits}`);
      const puzzlePages = Math.ceil(count / perPage);
      assert.equal(sheet.pages.length, puzzlePages + 1, sheet.pages.join('\n----\n'));
      const key = sheet.pages.at(-1);
      const labels = 'ABCDEFGHIJ';
      Array.from({ length: count }, (_, index) => String(7 + index)).forEach((number, index) => {
        const expected = native(['random', '--seed', number, '--digits', String(digits), '--people', String(people)]);
        const code = new RegExp(`答案: (\\d{${digits}})`).exec(expected)[1];
        const puzzlePage = sheet.pages[Math.floor(index / perPage)];
        assert.match(puzzlePage, new RegExp(`第 ${index + 1} 題（題號 ${number}）`));
        runs(expected.split('答案')[0], digits).forEach((guess, row) => assert.match(squeezed(puzzlePage), new RegExp(labels[row] + guess)));
        for (const text of sheet.pages.slice(0, -1)) assert.doesNotMatch(squeezed(text), new RegExp(code));
        assert.match(key, new RegExp(`第 ${index + 1} 題（題號 ${number}）：${code}`));
      });
      assert.match(key, new RegExp(`再印同一份：起始題號 7、${digits} 位數、${people} 人、任何難度、${count} 題。`));
      if (digits === 10) {
        const image = spawnSync('pdftoppm', ['-png', '-r', '50', '-f', '1', '-l', '1', sheet.file, path.join(ARTIFACTS, 'print-sheet-ten')]);
        assert.equal(image.status, 0, String(image.stderr));
      }
    });
  }
});
