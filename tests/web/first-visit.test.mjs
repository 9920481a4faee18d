// A first visit to the page with an empty cache, the service worker's install included: what crosses the
// network, counted from the browser's own network events. The bytes are a fact of the build (the files as
// compressed, the server's headers), not a timing.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launchBrowser, pageFolder, phone, recordNetwork, startServer, waitFor, waitForGame} from './page.mjs';

const budget = 1.6e6;
// The addresses the service worker caches, as the build stamped them into it.
const cached = JSON.parse(readFileSync(path.join(pageFolder, 'sw.js'), 'utf8').match(/const files = (\[.*\]);/)[1]);
let server;
let browser;
let answers;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
  const page = await browser.newPage();
  await page.setViewport(phone);
  answers = await recordNetwork(browser, page);
  await page.goto(server.url);
  await waitForGame(page);
  await waitFor(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration && registration.active && registration.active.state === 'activated';
  }, 'the service worker to be installed and active');
  // The worker's network events come on a session of their own, maybe after the page saw it active.
  await until(() => cached.every((address) => answers.some((answer) => answer.asker === 'service_worker' &&
                                                           answer.url === new URL(address, server.url).href)),
              'the service worker\'s answers for the files it caches');
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.stop();
});

// The page's file an address names: the page is index.html.
const fileOf = (url) => new URL(url).pathname.replace(/\/$/, '/index.html');

async function until(condition, what) {
  for (const end = Date.now() + 60000; !condition();) {
    if (Date.now() > end) throw new Error(`waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

test('a first visit transfers the page in at most 1.6 MB, its big files gzip-compressed', () => {
  const total = answers.reduce((sum, answer) => sum + answer.bytes, 0);
  assert.ok(total <= budget, `${total} bytes transferred:\n${JSON.stringify(answers, null, 1)}`);
  for (const name of ['/idlefarm.wasm', '/idlefarm.data', '/idlefarm.js', '/index.html']) {
    const sent = answers.filter((answer) => fileOf(answer.url) === name && answer.status === 200);
    assert.deepEqual(sent.map((answer) => answer.encoding), ['gzip'], name);
  }
});

test('no file is sent twice: the service worker caches what the page downloaded without downloading it again',
     () => {
  const sent = new Map();
  for (const answer of answers.filter((each) => each.status === 200)) {
    sent.set(fileOf(answer.url), [...(sent.get(fileOf(answer.url)) || []), answer.asker]);
  }
  const twice = [...sent].filter(([, askers]) => askers.length > 1);
  assert.deepEqual(twice, []);
  assert.ok(sent.has('/icon-512.png'), 'the service worker fetched what the page did not');
});
