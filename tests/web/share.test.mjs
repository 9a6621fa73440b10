// The copy/share button beside each link: the system's share sheet where there is one, the
// clipboard otherwise, and a confirmation the player reads.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { goto, launch, openPage, serve } from './support.mjs';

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

const shown = (page, selector) => page.$eval(selector, (node) => node.innerText);

// The link, its button and the confirmation of each mode, after what makes the link appear.
const MODES = [
  { mode: 'play', link: '#puzzle-link', expected: '/#seed=42', prepare: async () => {} },
  {
    mode: 'solve',
    link: '#solve-link',
    expected: '/#guesses=9405128,3248960,5819076,8906241',
    prepare: async (page) => {
      await page.fill('#solve-guesses', '9405128 3248960 5819076 8906241');
      await page.click('#solve-submit');
    },
  },
  {
    mode: 'make',
    link: '#make-link',
    expected: /^\/#guesses=(\d{7},){3}\d{7}$/,
    prepare: async (page) => {
      await page.fill('#make-code', '5208146');
      await page.click('#make-submit');
    },
  },
];

async function clickShare(page, { mode, link, prepare }) {
  await page.click(`#mode-${mode}`);
  await prepare(page);
  const button = page.locator(`button[data-share="${link.slice(1)}"]`);
  await button.click();
  return { button, status: page.locator(`button[data-share="${link.slice(1)}"] + .share-status`) };
}

function assertLink(url, expected) {
  const { pathname, hash } = new URL(url);
  if (typeof expected === 'string') assert.equal(`${pathname}${hash}`, expected);
  else assert.match(`${pathname}${hash}`, expected);
}

test('without a share sheet each link is copied, with a confirmation in both languages', async () => {
  const { context, page, problems } = await openPage(browser, server.origin);
  try {
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: server.origin });
    // Chromium on Linux has no share sheet; made sure of here, as on most desktops.
    await page.addInitScript(() => { delete Navigator.prototype.share; });
    await goto(page, `${server.origin}/#seed=42`);
    for (const [language, label, confirmation] of [['zh-Hant', '複製連結', '已複製連結。'], ['en', 'Copy link', 'Link copied.']]) {
      if (language === 'en') await page.click('#language');
      for (const mode of MODES) {
        await page.evaluate(() => navigator.clipboard.writeText(''));
        const { button, status } = await clickShare(page, mode);
        assert.equal(await button.innerText(), label);
        await assert.doesNotReject(status.filter({ hasText: confirmation }).waitFor());
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        assert.equal(copied, await page.$eval(mode.link, (anchor) => anchor.href));
        assertLink(copied, mode.expected);
      }
    }
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});

test('where there is a share sheet the link goes to it; closing it says nothing', async () => {
  const { context, page, problems } = await openPage(browser, server.origin);
  try {
    await page.addInitScript(() => {
      window.shared = [];
      Navigator.prototype.share = async function share(data) {
        if (window.closeSheet) throw new DOMException('closed', 'AbortError');
        window.shared.push(data);
      };
    });
    await goto(page, `${server.origin}/#seed=42`);
    await page.evaluate(() => { window.closeSheet = true; });
    const { button, status } = await clickShare(page, MODES[0]);
    assert.equal(await button.innerText(), '分享連結');
    await page.waitForTimeout(200);
    assert.equal(await status.innerText(), '');

    await page.evaluate(() => { window.closeSheet = false; });
    await button.click();
    await status.filter({ hasText: '已分享連結。' }).waitFor();
    const [data] = await page.evaluate(() => window.shared);
    assertLink(data.url, '/#seed=42');
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
  }
});
