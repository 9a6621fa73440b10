// What the browser tests share: the built site served on a free port, and Debian's Chromium
// started headless through playwright-core, with nothing reaching past the machine.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.SAFE_PUZZLE_SITE ?? path.join(root, 'build-web/site');
export const NATIVE = process.env.SAFE_PUZZLE_BIN ?? path.join(root, 'build/safe-puzzle');
export const ARTIFACTS = process.env.SAFE_PUZZLE_ARTIFACTS ?? path.join(root, 'build-web/artifacts');
// Debian's by default; another browser or Python from the environment.
const CHROMIUM = process.env.SAFE_PUZZLE_CHROMIUM ?? '/usr/bin/chromium';
const PYTHON = process.env.SAFE_PUZZLE_PYTHON ?? '/usr/bin/python3';

export const CHROMIUM_FLAGS = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// python3's static server on a port the system picks; resolves once it says where it listens.
export async function serve(folder = SITE) {
  const server = spawn(PYTHON, ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
    // Its log of requests goes to stderr: a pipe nobody read would fill and stall the server.
    { stdio: ['ignore', 'pipe', 'ignore'] });
  let seen = '';
  const port = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const match = /port (\d+)/.exec(seen);
      if (match) resolve(Number(match[1]));
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}: ${seen}`)));
  });
  return {
    origin: `http://127.0.0.1:${port}`,
    async close() {
      server.kill();
      await once(server, 'exit');
    },
  };
}

// Playwright gives each launch a new empty profile (--user-data-dir) of its own.
export function launch() {
  return chromium.launch({ executablePath: CHROMIUM, args: CHROMIUM_FLAGS });
}

// Until the page's worker has no work on hand (body[data-busy] not "true"), checked at the next
// frame, after any event the last action queued (a changed address's) has run.
export const settled = (page) =>
  page.waitForFunction(() => document.body?.dataset.busy !== 'true', null, { polling: 'raf' });

// What a test reads of a page is what the player sees once the page has done the work the
// last action asked of it (a puzzle made, a solve): each read waits for that first.
const READS = ['$eval', '$$eval', 'innerText', 'textContent', 'getAttribute', 'isHidden', 'isVisible',
  'isDisabled', 'isEnabled', 'inputValue', 'evaluate', 'screenshot', 'title'];
export function readingSettled(page) {
  if (page.readsSettled) return page;
  page.readsSettled = true;
  for (const name of READS) {
    const read = page[name].bind(page);
    page[name] = async (...args) => {
      await settled(page);
      return read(...args);
    };
  }
  return page;
}

// A page that records every console error, page error and request to another origin. How to
// play, which a first visit shows over the page, counts as seen unless `firstRun` is asked for.
export async function openPage(browser, origin, { firstRun = false, ...options } = {}) {
  const context = await browser.newContext(options);
  if (!firstRun) {
    await context.addInitScript(() => {
      try {
        localStorage.setItem('safe-puzzle.how-to', 'seen');
      } catch {
        // about:blank has no storage.
      }
    });
  }
  context.setDefaultTimeout(5000);
  context.on('page', readingSettled);
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    // A context made with serviceWorkers: 'block' says so itself: the harness's word, not the page's.
    if (message.text() === 'Service Worker registration blocked by Playwright') return;
    if (message.type() === 'error' || message.type() === 'warning') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.origin !== origin && url.protocol !== 'data:') problems.push(`request to ${request.url()}`);
  });
  return { context, page, problems };
}

export async function goto(page, url) {
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]');
  await settled(page);
}

// Solve's guesses as the page draws them, one row a guess: its name, digits, the places marked
// right, and the words for them under it.
export const solveBoard = (page) => page.$$eval('#solve-board .row', (rows) => rows.map((row) => ({
  label: row.querySelector('.row-label').innerText,
  digits: [...row.querySelectorAll('.cell')].map((cell) => cell.innerText).join(''),
  marked: [...row.querySelectorAll('.cell')].flatMap((cell, place) => (cell.classList.contains('revealed') ? [place] : [])),
  places: row.querySelector('.row-places')?.innerText ?? '',
})));

// The same rows as `solve --explain` writes them when one code fits: "A: 8925407  第 3、5 位"
// with a line of ^ under the places, which stand under the digits' characters.
export function explainedRows(text) {
  const all = text.split('\n');
  return all.flatMap((line, index) => {
    const match = /^([A-Z]+): (\d+) {2}(.+)$/.exec(line);
    if (!match) return [];
    const start = match[1].length + 2;
    const marks = all[index + 1] ?? '';
    const marked = [...match[2]].flatMap((_, place) => (marks[start + place] === '^' ? [place] : []));
    return [{ label: match[1], digits: match[2], marked, places: match[3] }];
  });
}

// The verdict of `solve --explain`: its line that names the one code.
export const verdictLine = (text) => text.split('\n').find((line) => /^(唯一可能的密碼是|The one code that fits): /.test(line));
