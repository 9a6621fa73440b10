// axe-core over every page state in both languages, dark colours.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { auditEveryState } from './audit.mjs';
import { useSite } from './look-support.mjs';

useSite();

test('axe-core finds nothing in any state of the dark page, in either language', async () => {
  assert.deepEqual(await auditEveryState('dark'), []);
});
