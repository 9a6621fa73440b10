// The site a phone loads before its first puzzle stays small: 300 KiB at most, every file of it.
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { SITE } from './support.mjs';

const LIMIT = 300 * 1024;

test('the whole site is at most 300 KiB', () => {
  const files = readdirSync(SITE).filter((name) => statSync(path.join(SITE, name)).isFile());
  const total = files.reduce((sum, name) => sum + statSync(path.join(SITE, name)).size, 0);
  assert.ok(files.includes('safe-puzzle.wasm'));
  assert.ok(total <= LIMIT, `${(total / 1024).toFixed(1)} KiB`);
});
