// What the tests of how the page reads and looks share: the site served, Chromium started, and
// a page for each test that must end without a console error or a request elsewhere.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { after, before } from 'node:test';
import { ARTIFACTS, NATIVE, launch, openPage, serve } from './support.mjs';

export const site = { server: null, browser: null };

// The server and browser of a test file, started before its first test.
export function useSite() {
  before(async () => {
    site.server = await serve();
    site.browser = await launch();
    mkdirSync(ARTIFACTS, { recursive: true });
  });
  after(async () => {
    await site.browser?.close();
    await site.server?.close();
  });
}

export function native(args, input = '') {
  const run = spawnSync(NATIVE, args, { input, encoding: 'utf8' });
  assert.equal(run.error, undefined, `${NATIVE} could not run: build it first (make)`);
  return run.stdout;
}

export const lines = (text) => text.split('\n').map((line) => line.trimEnd()).filter((line) => line !== '');

export async function withPage(run, options = {}) {
  const { context, page, problems } = await openPage(site.browser, site.server.origin, options);
  try {
    await run(page, context);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
}

export async function typeCode(page, text) {
  await page.fill('#code', text);
  await page.press('#code', 'Enter');
}

export const SEED = '42';
export const CODE = '5208146';
export const README = ['8925407', '0491236', '9463852', '2193580'];
export const PHONE = { width: 320, height: 568 };

export const focused = (page) => page.evaluate(() => {
  const node = document.activeElement;
  return node?.classList.contains('cell') ? `${node.dataset.guess},${node.dataset.position}` : node?.id;
});
