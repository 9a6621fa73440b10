// What a phone downloads before its first puzzle stays small: every file the page asks for
// until the puzzle is on screen, at most 150 KiB compressed (gzip -9, each file) and 450 KiB
// as they are. The files are those the browser really asked for, not a list kept by hand.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { gzipSync } from 'node:zlib';
import { SITE, goto, launch, openPage, serve } from './support.mjs';

const COMPRESSED = 150 * 1024;
const UNCOMPRESSED = 450 * 1024;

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

test('the files of the first puzzle are at most 150 KiB compressed and 450 KiB as they are', async () => {
  const { context, page, problems } = await openPage(browser, server.origin, { serviceWorkers: 'block' });
  try {
    const asked = new Set();
    page.on('request', (request) => {
      const url = new URL(request.url());
      if (url.origin === server.origin) asked.add(url.pathname === '/' ? '/index.html' : url.pathname);
    });
    await goto(page, `${server.origin}/#seed=42`);
    await page.waitForLoadState('networkidle');
    const files = [...asked].map((name) => readFileSync(path.join(SITE, name)));
    assert.ok(asked.has('/safe-puzzle.wasm'), [...asked].join(' '));
    const raw = files.reduce((sum, file) => sum + file.length, 0);
    const compressed = files.reduce((sum, file) => sum + gzipSync(file, { level: 9 }).length, 0);
    const sizes = `${asked.size} files: ${(compressed / 1024).toFixed(1)} KiB compressed, ${(raw / 1024).toFixed(1)} KiB as they are`;
    console.log(sizes);
    assert.ok(compressed <= COMPRESSED, sizes);
    assert.ok(raw <= UNCOMPRESSED, sizes);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
