// axe-core over every page state in both languages, light colours.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { auditEveryState } from './audit.mjs';
import { useSite } from './look-support.mjs';

useSite();

test('axe-core finds nothing in any state of the light page, in either language', async () => {
  assert.deepEqual(await auditEveryState('light'), []);
});
