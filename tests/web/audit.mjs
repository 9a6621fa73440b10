// axe-core over every state a player reaches, in both languages: WCAG 2.2 A and AA, and the
// AAA contrast rule. Each colour scheme has its test file, so the two run side by side.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { goto } from './support.mjs';
import { CODE, README, SEED, site, typeCode, withPage } from './look-support.mjs';

const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's rules for WCAG 2.2 A and AA, and the AAA contrast rule.
async function violations(page) {
  await page.addScriptTag({ content: AXE });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
      rules: { 'color-contrast-enhanced': { enabled: true } },
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
}

// What axe-core finds in each state in `colorScheme`, as "<scheme> <language> <state>: <rule>: <nodes>".
export async function auditEveryState(colorScheme) {
  // Each state from a fresh page: what a player does to reach it.
  const states = {
    play: async () => {},
    hint: async (page) => {
      await typeCode(page, '0123456');
      await page.click('#hint');
      await page.click('.cell[data-guess="0"][data-position="0"]');
      await page.click('.cell[data-guess="1"][data-position="0"]');
      await page.focus('.cell[data-guess="2"][data-position="0"]');
      await page.keyboard.press('w');
    },
    'given up': async (page) => { await page.click('#give-up'); await page.click('#confirm-yes'); },
    finished: async (page) => typeCode(page, CODE),
    solve: async (page) => {
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', README.join(' '));
      await page.click('#solve-submit');
    },
    'solve error': async (page) => {
      await page.click('#mode-solve');
      await page.fill('#solve-guesses', '1234567 12');
      await page.click('#solve-submit');
    },
    make: async (page) => {
      await page.click('#mode-make');
      await page.fill('#make-code', '3917046');
      await page.click('#make-submit');
    },
    // A phone's one screen after two hints, its tools opened, a code typed on the keypad.
    phone: async (page) => {
      await page.setViewportSize({ width: 390, height: 844 });
      await page.reload();
      await page.waitForSelector('body[data-ready="true"]');
      await page.click('#hint');
      await page.click('#hint');
      await page.click('#keypad [data-key="5"]');
      await page.click('#tools > summary');
      if (!(await page.$eval('#tools', (tools) => tools.open))) throw new Error('the tools did not open');
    },
    'how to play': async (page) => {
      await page.$eval('#tools', (tools) => { tools.open = true; });
      await page.click('#how-to-open');
      await page.waitForSelector('#how-to[open]');
    },
    notice: async (page) => goto(page, `${site.server.origin}/#seed=12ab`),
    'not playable': async (page) => goto(page, `${site.server.origin}/#guesses=1234567,2345678,3456789,4567890`),
  };
  const found = [];
  await withPage(async (page) => {
    await goto(page, `${site.server.origin}/`);
    for (const language of ['zh', 'en']) {
      for (const [name, reach] of Object.entries(states)) {
        await page.evaluate((lang) => {
          localStorage.clear();
          if (lang === 'en') localStorage.setItem('safe-puzzle.language', 'en');
        }, language);
        await page.goto('about:blank');
        await page.setViewportSize({ width: 1280, height: 720 });
        await goto(page, `${site.server.origin}/#seed=${SEED}`);
        await reach(page);
        for (const violation of await violations(page)) found.push(`${colorScheme} ${language} ${name}: ${violation}`);
      }
    }
  }, { colorScheme, bypassCSP: true });
  return found;
}
