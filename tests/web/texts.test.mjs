// The page's own Chinese is written with full-width punctuation (，：；？！ and 「」): every text of
// the page's, called with sample arguments of its own, and every Chinese literal of the binding's
// page-only texts. The program's statement (the core's catalogue) is not the page's and is not
// checked here: the menu writes it byte for byte as it is.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { WORDS as hintWords } from '../../src/web/site/hints.js';
import { keepingTexts } from '../../src/web/site/keeping_texts.js';
import { WORDS as noteWords } from '../../src/web/site/notes.js';
import { playTexts } from '../../src/web/site/play_texts.js';
import { returnTexts } from '../../src/web/site/return_texts.js';
import { pageTexts } from '../../src/web/site/texts.js';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// A half-width mark in Chinese text, or a straight quote. A colon or comma between two ASCII
// letters or digits is a clock's or a number's (0:05:09), not punctuation.
const HALF_WIDTH = /["']|(?<![0-9A-Za-z])[,:;?!]|[,:;?!](?![0-9A-Za-z])/g;
const CJK = /[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]/;

const offences = (text) => [...text.matchAll(HALF_WIDTH)].map((match) =>
  text.slice(Math.max(0, match.index - 6), match.index + 7));

// What the binding hands a text: Chinese where it is a sentence of the core's, so that a mark
// next to it is next to Chinese as on the page.
const error = {
  error: 'guess', index: 1, item: '12a4', text: '輸入不合法，請只輸入數字。', value: '12ab',
  digits: 12, people: 3, names: ['易', '中'], length: 7, fewest: 3, most: 7, count: 9, english: 'may hold digits only.',
};
// Sample arguments of each text that takes some; a text not listed is called with small numbers.
const SAMPLES = {
  sizeOption: [[7]],
  cell: [['A', 2, '5', 'r', { conflict: true, hinted: 'rests', revealed: true }], ['B', 0, '3', 'w', { hinted: 'changes' }],
    ['C', 1, '4', '', {}]],
  seedLine: [[12345]],
  badSeed: [[error]],
  badGuesses: [[error], [{ ...error, error: 'count', text: '7 位數的猜測必須有 3 到 7 個，這裡有 9 個。' }]],
  badSize: [[error]],
  badMakeSize: [[error]],
  noGrade: [[error]],
  badLink: [['#abc']],
  badGrade: [[error]],
  gradeOption: [[{ difficulty: 'easy', difficultyLabel: '易' }]],
  guessError: [[error]],
  finished: [[{ tries: 3, hints: 2, seconds: 3725 }], [{ tries: 1, hints: 0 }]],
  answerLine: [[7]],
  sheetTitle: [[3, '易'], [1, '']],
  sheetItem: [[1, 12345]],
  sheetKeyLine: [[1, 12345, '5208146']],
  dailyOf: [['2026年12月15日']],
  streak: [[3]],
  badDaily: [[error]],
  finishGrade: [['難']],
  setAside: [['#seed=42&digits=7']],
  shorten: [['#seed=42']],
  statsPlayed: [[{ played: 5, solved: 3 }]],
  statsStreak: [[{ current: 2, best: 4 }]],
  statsGrade: [['易', { played: 5, solved: 3 }]],
  dailyName: [['2026年12月15日']],
  pastTitle: [[3]],
  pastSeed: [[42, '易'], [42, '']],
  pastLine: [['題號 42', '解開了', '2026年12月15日']],
  nextDaily: [[3725]],
  shareText: [['2026-12-15', '✗◆✓', true], ['2026-12-01', '✗▢', false]],
  hint: [['數一數猜對的位置，只有第 3 位。']],
  caseCount: [['A', 3]],
  digit: [[2, 5, true, true], [0, 1, false, false]],
};

// The English samples of a text that passes the core's sentence on.
const ENGLISH_SAMPLES = { ...SAMPLES, hint: [['Count the right places: only place 3 is left.']] };

// Every text a value gives, with its name: a function's for each of its samples.
function* texts(name, value, samples = SAMPLES) {
  if (typeof value === 'string') yield [name, value];
  else if (Array.isArray(value)) for (const [index, item] of value.entries()) yield* texts(`${name}[${index}]`, item, samples);
  else if (typeof value === 'function') {
    for (const args of samples[name] ?? [[1, 2, 3, 4]]) yield* texts(`${name}(${JSON.stringify(args)})`, value(...args), samples);
  } else if (value && typeof value === 'object') for (const [key, item] of Object.entries(value)) yield* texts(`${name}.${key}`, item, samples);
}

const SETS = {
  'texts.js': pageTexts({ minDigits: 4, maxDigits: 10, largestSeed: 18446744073709551615n, englishNumbers: [] }),
  'play_texts.js': playTexts,
  'keeping_texts.js': keepingTexts,
  'return_texts.js': returnTexts,
  'hints.js': hintWords,
  'notes.js': noteWords,
};

test('the page\'s Chinese texts use full-width punctuation', () => {
  const found = [];
  for (const [file, set] of Object.entries(SETS)) {
    assert.ok(set['zh-Hant'], `${file} has Chinese texts`);
    for (const [key, value] of Object.entries(set['zh-Hant'])) {
      for (const [name, text] of texts(key, value)) {
        for (const place of offences(text)) found.push(`${file} ${name}: …${place}…`);
      }
    }
  }
  assert.deepEqual(found, []);
});

// English keeps ASCII punctuation (and its typographic quotes and apostrophe): no full-width
// mark, and no space inside a word's apostrophe ("safe’ s").
test('the page\'s English texts use no full-width punctuation', () => {
  const found = [];
  for (const [file, set] of Object.entries(SETS)) {
    for (const [key, value] of Object.entries(set.en)) {
      for (const [name, text] of texts(key, value, ENGLISH_SAMPLES)) {
        if (/[，：；？！「」『』（）、。]|’ | ’/.test(text)) found.push(`${file} ${name}: ${text}`);
      }
    }
  }
  assert.deepEqual(found, []);
});

test('the binding\'s Chinese literals use full-width punctuation', () => {
  const folder = path.join(root, 'src/web');
  const found = [];
  for (const file of readdirSync(folder).filter((name) => name.endsWith('.cpp'))) {
    const source = readFileSync(path.join(folder, file), 'utf8');
    for (const [literal, body] of source.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) {
      if (CJK.test(body)) for (const place of offences(body)) found.push(`${file} ${literal}: …${place}…`);
    }
  }
  assert.deepEqual(found, []);
});

// The check itself: the marks it exists for are caught, a clock and an English word are not.
test('the check of punctuation catches half-width marks and straight quotes', () => {
  for (const text of ['題號: 12345', 'A 猜 9851427, B 猜 1', '你好!', '說："對"', "「對'", '對; 錯', '好嗎?']) {
    assert.notDeepEqual(offences(text), [], text);
  }
  for (const text of ['題號：12345', '下一道每日題目：0:05:09 後', 'r、w 標記，Delete 清除。', 'A，B']) {
    assert.deepEqual(offences(text), [], text);
  }
});
