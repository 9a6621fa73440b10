import { goto, launch, openPage, serve } from './support.mjs';
const server = await serve(); const browser = await launch();
const [w, h, scheme, name, hints] = process.argv.slice(2);
const { page } = await openPage(browser, server.origin, { viewport: { width: Number(w), height: Number(h) }, colorScheme: scheme });
await goto(page, `${server.origin}/#seed=42`);
for (let i = 0; i < Number(hints ?? 0); i++) await page.click('#hint');
await page.screenshot({ path: `/tmp/shot-${name}.png`, fullPage: process.env.FULL === '1' });
console.log(await page.evaluate(() => document.documentElement.scrollHeight));
await browser.close(); await server.close();
