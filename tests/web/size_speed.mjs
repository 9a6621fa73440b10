// The page's time per random puzzle at each size's usual number of people, against the native
// program's for the same seeds, in one run: the page should stay within 2x of native. Run by
// `make bench-web-sizes` after `make web` and `make`. The native column needs a command line
// that takes --digits and --people; without it, only the page's times are shown.
import { spawnSync } from 'node:child_process';
import { performance } from 'node:perf_hooks';
import { NATIVE, goto, launch, openPage, serve } from './support.mjs';

const FIRST_SEED = 1000;
// Per size, enough puzzles for about a second of work natively (a draw costs far more at ten
// digits than at four).
// SAFE_PUZZLE_SIZES ("7/4,6/3") measures only those.
const ALL_SIZES = [[4, 2, 2000], [5, 3, 2000], [6, 3, 200], [7, 4, 500], [8, 5, 100], [9, 6, 20], [10, 7, 8]];
const chosen = process.env.SAFE_PUZZLE_SIZES?.split(',');
const SIZES = chosen ? ALL_SIZES.filter(([digits, people]) => chosen.includes(`${digits}/${people}`)) : ALL_SIZES;
const RUNS = 3;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The native program's time for `count` puzzles on one thread, less its time for one: what is
// left is the making and writing of the others. Null when it does not take the size options.
function nativeMilliseconds(digits, people, count) {
  const time = (puzzles) => {
    const start = performance.now();
    const run = spawnSync(NATIVE, ['random', '--seed', String(FIRST_SEED), '--count', String(puzzles), '--jobs', '1',
      '--digits', String(digits), '--people', String(people)], { stdio: 'ignore' });
    return run.status === 0 ? performance.now() - start : null;
  };
  const runs = [];
  for (let run = 0; run < RUNS; run += 1) {
    const [all, one] = [time(count), time(1)];
    if (all === null || one === null) return null;
    runs.push((all - one) / (count - 1));
  }
  return median(runs);
}

const server = await serve();
const browser = await launch();
try {
  const { page, context } = await openPage(browser, server.origin);
  context.setDefaultTimeout(120000);
  await goto(page, `${server.origin}/#seed=${FIRST_SEED}`);
  console.log('ms per random puzzle (graded, as a seed link makes it), median of 3 runs, one thread:');
  console.log('size     page (WebAssembly)   native    ratio');
  for (const [digits, people, count] of SIZES) {
    const runs = [];
    for (let run = 0; run < RUNS; run += 1) {
      runs.push(await page.evaluate(async ([first, puzzles, size]) => {
        const { default: create } = await import('./safe-puzzle.js');
        const core = await create();
        const start = performance.now();
        const sum = core.ccall('web_bench_size', 'number', ['string', 'number', 'string', 'string'], [String(first), puzzles, ...size]);
        if (sum < 0) throw new Error(`the core refused the size ${size.join('/')}`);
        return (performance.now() - start) / puzzles;
      }, [FIRST_SEED, count, [String(digits), String(people)]]));
    }
    const wasm = median(runs);
    const native = nativeMilliseconds(digits, people, count);
    const nativeText = native === null ? 'n/a' : native.toFixed(3);
    const ratio = native === null ? '' : `${(wasm / native).toFixed(2)}x`;
    console.log(`${`${digits}/${people}`.padEnd(8)} ${wasm.toFixed(3).padStart(12)}   ${nativeText.padStart(12)}    ${ratio}`);
  }
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
