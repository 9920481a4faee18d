// The save across a browser that stops without closing the page. A purchase survives the browser being killed
// a few seconds after it, the page still visible: a kill runs no page event (no hiding, no closing), so only
// a save that followed the purchase by itself and reached the browser's storage can keep it. And the copy of
// a save that the page keeps in localStorage, which Chromium writes to disk seconds or a minute late, does not
// replace a newer save stored since. Each test has its own browser on a profile folder of its own, started
// again on that folder.
import assert from 'node:assert/strict';
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {launchBrowser, openGame, phone, startServer, status, tapObject, waitFor} from './page.mjs';

const panel = 'Canvas/SafeAreaPanel';
const farmTab = `${panel}/TabBar/FarmTab`;
const amountRow = `${panel}/---Store---/FarmScreen/Scroll/CoinShop/AmountRow(Clone)`;
const store = 'CarrotAmount';
const red = 2;
const keptCopyKey = 'idlefarm-unstored-save';
// The game saves within 2 s of a purchase; the page stores the save right after.
const killedAfterMilliseconds = 3000;

async function openFarm(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(phone);
  await openGame(page, url);
  return page;
}

// Resolves once a save has been written since the given count of saves and all saves are stored in IndexedDB:
// the copy the page keeps in localStorage until then is gone.
async function waitForStored(page, savesBefore, what) {
  await waitFor(page, (saves, key) => window.idlefarm.status().savesWritten > saves &&
                                      localStorage.getItem(key) === null, what, savesBefore, keptCopyKey);
}

// The farm as it stands with coins enough for a few levels of the store, imported and stored in IndexedDB.
async function giveCoins(page) {
  const record = JSON.parse(await page.evaluate(() => window.idlefarm.exportSave()));
  record.coinDatas = record.coinDatas.filter((coin) => coin.type !== red)
                         .concat([{type: red, amount: '100000', unlock: true}]);
  const saves = (await status(page)).savesWritten;
  assert.equal(await page.evaluate((text) => window.idlefarm.importSave(text), JSON.stringify(record)), '');
  await waitForStored(page, saves, 'the imported save to be stored');
}

// The processes whose command line names the profile folder: the browser and all it started.
function processesOf(profile) {
  return readdirSync('/proc').filter((entry) => /^\d+$/.test(entry)).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(profile);
    } catch {
      return false;
    }
  });
}

// SIGKILL to the browser and, at the same instant, to every process it started (puppeteer makes it the leader
// of a process group of its own): none of them runs another instruction, so nothing is saved or flushed on
// the way out.
async function kill(browser, profile) {
  const browserProcess = browser.process();
  const exited = new Promise((resolve) => browserProcess.once('exit', (code, signal) => resolve(signal)));
  process.kill(-browserProcess.pid, 'SIGKILL');
  assert.equal(await exited, 'SIGKILL');
  await waitUntil(() => processesOf(profile).length === 0, 'the browser\'s processes to be gone');
}

// A condition of this machine rather than of a page, polled until it holds or a minute has passed.
async function waitUntil(condition, what) {
  for (const started = Date.now(); !condition(); await sleep(50)) {
    if (Date.now() - started > 60000) throw new Error(`waiting for ${what}: a minute passed`);
  }
}

// Taps the store's row on the Farm screen; once the level is bought, resolves to the store's level before,
// the time of the tap (the purchase is made in the game's next frame) and the saves written when the level
// was first seen, a second before the purchase's save.
async function buy(page) {
  const levelBefore = (await status(page)).levels[store] || 0;
  await tapObject(page, farmTab);
  await tapObject(page, `${amountRow}/Button`);
  const tapped = Date.now();
  const seen = await waitFor(page, (id, before) => {
    const now = window.idlefarm.status();
    return (now.levels[id] || 0) > before ? {saves: now.savesWritten} : false;
  }, 'the purchase', store, levelBefore);
  return {levelBefore, tapped, saves: (await seen.jsonValue()).saves};
}

// Runs `body` with a page server and a profile folder of its own; `session.browser` is what body started on
// that profile, closed afterwards if it still runs, and the folder is removed.
async function onAProfileOfItsOwn(body) {
  const profile = mkdtempSync(path.join(tmpdir(), 'idlefarm-killed-'));
  const server = await startServer();
  const session = {browser: null};
  try {
    await body(profile, server, session);
  } finally {
    if (session.browser && session.browser.connected) await session.browser.close();
    await server.stop();
    rmSync(profile, {recursive: true, force: true});
  }
}

test('a browser killed 3 s after a purchase keeps it', async () => {
  await onAProfileOfItsOwn(async (profile, server, session) => {
    session.browser = await launchBrowser(profile);
    let page = await openFarm(session.browser, server.url);
    await giveCoins(page);
    const {levelBefore, tapped} = await buy(page);
    await sleep(killedAfterMilliseconds - (Date.now() - tapped));
    assert.equal(await page.evaluate(() => document.visibilityState), 'visible');
    await kill(session.browser, profile);

    session.browser = await launchBrowser(profile);
    page = await openFarm(session.browser, server.url);
    const after = await status(page);
    assert.ok(BigInt(after.coins.Red.amount) >= 99000n, 'the farm stored before the purchase is lost too');
    assert.equal(after.levels[store] || 0, levelBefore + 1, 'the purchase is lost');
  });
});

// A copy kept while IndexedDB stored its save reaches the disk with localStorage's next write; when that
// write comes before the removal of the copy and the browser then dies, the disk holds the copy beside a
// newer stored save. Here that state is made on purpose: the copy kept for the imported save is put back in
// localStorage after the purchase's save was stored, and the browser is closed, which writes it to disk.
test('a save kept in localStorage older than the stored save does not replace it at the next start', async () => {
  await onAProfileOfItsOwn(async (profile, server, session) => {
    session.browser = await launchBrowser(profile);
    let page = await openFarm(session.browser, server.url);
    await page.evaluate((key) => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function(name, value) {
        if (name === key) window.idlefarmKeptCopy = value;
        return setItem.call(this, name, value);
      };
    }, keptCopyKey);
    await giveCoins(page);
    const olderCopy = await page.evaluate(() => window.idlefarmKeptCopy);
    const {levelBefore, saves} = await buy(page);
    await waitForStored(page, saves, 'the purchase\'s save to be stored');
    await page.goto(`${server.url}sw.js`);
    await page.evaluate((key, value) => localStorage.setItem(key, value), keptCopyKey, olderCopy);
    await session.browser.close();

    session.browser = await launchBrowser(profile);
    page = await openFarm(session.browser, server.url);
    assert.equal((await status(page)).levels[store] || 0, levelBefore + 1, 'the older copy replaced the save');
  });
});
