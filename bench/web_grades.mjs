// The page's time to build a puzzle of each grade a size offers, on a processor slowed 4 times
// (as a phone's), in the core the page's worker runs: per size (usual people) and grade, the
// median and 95th percentile over seeds 0..N-1 of one call of web_graded_puzzle, and the same
// at ten digits and six people. Run after `make web`:
// SAFE_PUZZLE_SITE=build-web/site node bench/web_grades.mjs [N (20)]; SAFE_PUZZLE_SIZES="10/6"
// measures only those sizes.
import { launch, openPage, serve, goto } from '../tests/web/support.mjs';

const SEEDS = Number(process.argv[2] ?? 20);
const ALL_SIZES = [[4, 2], [5, 3], [6, 3], [7, 4], [8, 5], [9, 6], [10, 7], [10, 6]];
const chosen = process.env.SAFE_PUZZLE_SIZES?.split(',');
const SIZES = chosen ? ALL_SIZES.filter(([digits, people]) => chosen.includes(`${digits}/${people}`)) : ALL_SIZES;
const quantile = (values, share) => [...values].sort((a, b) => a - b)[Math.round(share * (values.length - 1))];

const server = await serve();
const browser = await launch();
try {
  const { page, context } = await openPage(browser, server.origin);
  context.setDefaultTimeout(600000);
  await goto(page, `${server.origin}/#seed=1`);
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const grades = await page.evaluate(async () => {
    const { default: create } = await import('./safe-puzzle.js');
    globalThis.benchCore = await create();
    return JSON.parse(globalThis.benchCore.ccall('web_grades', 'string', [], []));
  });
  console.log(`ms to build a puzzle of a grade in the page's core, 4x slowed processor, seeds 0-${SEEDS - 1}:`);
  console.log('| size | grade | found | median | 95th percentile |\n|---|---|---|---|---|');
  for (const [digits, people] of SIZES) {
    const offered = grades.offered[digits - 4];  // from four digits, the shortest code
    for (const grade of offered) {
      const times = [];
      let found = 0;
      for (let seed = 0; seed < SEEDS; seed += 1) {
        const [ms, ok] = await page.evaluate(([s, g, d, p]) => {
          const start = performance.now();
          const answer = JSON.parse(globalThis.benchCore.ccall('web_graded_puzzle', 'string',
            ['string', 'string', 'string', 'string'], [s, g, d, p]));
          return [performance.now() - start, answer.ok !== false];
        }, [String(seed), grade, String(digits), String(people)]);
        times.push(ms);
        found += ok ? 1 : 0;
      }
      console.log(`| ${digits}/${people} | ${grade} | ${found} of ${SEEDS} | ${quantile(times, 0.5).toFixed(0)} ms | ${quantile(times, 0.95).toFixed(0)} ms |`);
    }
  }
} finally {
  await browser.close();
  await server.close();
}
