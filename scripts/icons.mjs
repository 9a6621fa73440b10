// Writes the site's PNG icons from icon.svg: 192 and 512 px, and a maskable 512 px one whose
// drawing sits inside the middle 80% circle that every mask keeps, on the page's paper colour.
// Drawn by the browser the tests use: node scripts/icons.mjs (after npm ci).
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const site = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../src/web/site');
const svg = readFileSync(path.join(site, 'icon.svg'), 'utf8');
const PAPER = '#fbfaf7';
const browser = await chromium.launch({ executablePath: process.env.SAFE_PUZZLE_CHROMIUM ?? '/usr/bin/chromium', args: ['--no-sandbox'] });
try {
  for (const [name, size, scale, background] of [['icon-192.png', 192, 1, 'transparent'], ['icon-512.png', 512, 1, 'transparent'],
    ['icon-maskable-512.png', 512, 0.65, PAPER]]) {
    const page = await browser.newPage({ viewport: { width: size, height: size } });
    const side = Math.round(size * scale);
    await page.setContent(`<body style="margin:0;background:${background};display:grid;place-items:center;height:${size}px">`
      + `<div style="width:${side}px;height:${side}px">${svg.replace('<svg ', `<svg width="${side}" height="${side}" `)}</div></body>`);
    writeFileSync(path.join(site, name), await page.screenshot({ omitBackground: background === 'transparent' }));
    await page.close();
  }
} finally {
  await browser.close();
}
