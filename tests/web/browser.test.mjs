// The browser page in headless Chromium on a phone's viewport (390 x 844, touch): the game starts, a tapped
// plant is sold, the page times its frames, a store row bought, the history's back closes the open screen
// without leaving the page, what the game reports is what the page shows, the save popup exports and imports,
// hiding the page saves, a reload keeps the progress and the settings, and with the server gone and the
// network off the page still starts from its service worker's cache. Run by ./farm test after the browser
// build; screenshots go to build/web-test/, or to the folder IDLEFARM_SCREENSHOTS names (docs/ for the
// README's).
import assert from 'node:assert/strict';
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {findObject, launchBrowser, openGame, phone, root, settledRect, startServer, status,
        tapObject, tapScreen, waitFor, waitForGame} from './page.mjs';

const panel = 'Canvas/SafeAreaPanel';
const farmTab = `${panel}/TabBar/FarmTab`;
const upgradesTab = `${panel}/TabBar/UpgradesTab`;
const upgradesScreen = `${panel}/---Store---/UpgradesScreen/Scroll`;
const amountRow = `${panel}/---Store---/FarmScreen/Scroll/CoinShop/AmountRow(Clone)`;
const store = `${panel}/---Store---`;
const farmScreen = `${store}/FarmScreen/Scroll`;
const redAmount = `${panel}/Coins/RedCoinDisplay/Amount`;
const saveButton = `${panel}/SaveButton`;
const tabBar = `${panel}/TabBar`;
const shots = path.resolve(root, process.env.IDLEFARM_SCREENSHOTS || 'build/web-test');

let server;
let browser;
let page;

before(async () => {
  mkdirSync(shots, {recursive: true});
  server = await startServer();
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.setViewport(phone);
  await openGame(page, server.url);
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.stop();
});

// The coin display catches up with the amount within a few frames: the status and the display are read in
// one turn of the page, so in one frame, until they agree.
const redShownAsAmount = () => waitFor(page, (amountPath) => {
  const find = (objects) => {
    for (const object of objects) {
      if (object.path === amountPath) return object;
      const inside = find(object.children);
      if (inside) return inside;
    }
    return null;
  };
  return find(window.idlefarm.interface().objects).text === window.idlefarm.status().coins.Red.amount;
}, 'the Red coins shown to be the amount', redAmount);

const level = async (id) => (await status(page)).levels[id] || 0;

test('the canvas fills the phone screen in portrait at its pixel ratio, and the coins shown are the game\'s',
     async () => {
  const {screen} = await status(page);
  assert.deepEqual(screen, [phone.width * phone.deviceScaleFactor, phone.height * phone.deviceScaleFactor]);
  await redShownAsAmount();
});

test('a tapped plant is sold, and its coins are added and shown', async () => {
  const tabsRect = await settledRect(page, tabBar);
  const coinsRect = (await findObject(page, `${panel}/Coins`)).rect;
  const before = await status(page);
  // A plant on the open field (the store is closed at the start), between the coins and the tabs; plants
  // roll, so a tap may miss one.
  for (let attempt = 0; attempt < 20; ++attempt) {
    const handle = await waitFor(page, (low, high) => {
      const plant = window.idlefarm.status().field.find(([, y]) => y > low && y < high);
      return plant || false;
    }, 'a plant on the open field', tabsRect.y + tabsRect.height + 40, coinsRect.y - 40);
    const [x, y] = await handle.jsonValue();
    const tapped = (await status(page)).frames;
    await tapScreen(page, x, y);
    // A missed plant shows as no sale within a second and a half of game frames.
    const sold = await waitFor(page, (count, frame) => {
      const now = window.idlefarm.status();
      if (now.plants.sold > count) return 'sold';
      return now.frames > frame + 90 ? 'missed' : false;
    }, 'the tapped plant\'s sale', before.plants.sold, tapped);
    if (await sold.jsonValue() === 'sold') break;
  }
  const after = await status(page);
  assert.ok(after.plants.sold > before.plants.sold, 'no plant was sold');
  await waitFor(page, (amount) => BigInt(window.idlefarm.status().coins.Red.amount) > BigInt(amount),
                'the sale\'s coins', before.coins.Red.amount);
  await redShownAsAmount();
});

// Read in one turn of the page with the frame count, so that no frame runs between the two: every frame that
// ran is in the figures until there are more than the 600 kept. Sane figures, not speeds.
test('the page reports its frames\' work times and draw calls', async () => {
  const {frames, stats} = await page.evaluate(() => ({frames: window.idlefarm.status().frames,
                                                      stats: window.idlefarm.frameStats()}));
  assert.ok(frames > 0, `frames ${frames}`);
  assert.equal(stats.frames, Math.min(frames, 600), JSON.stringify(stats));
  assert.ok(stats.mean >= 0 && stats.mean <= stats.max, JSON.stringify(stats));
  assert.ok(stats.p50 >= 0 && stats.p50 <= stats.p95 && stats.p95 <= stats.max, JSON.stringify(stats));
  assert.ok(stats.drawCalls.mean > 0 && stats.drawCalls.mean <= stats.drawCalls.max, JSON.stringify(stats));
});

// The statistics are stored with the save's folder, as an entry of their own: after a reload the time
// played over all runs goes on from where it was, not from zero. It runs before the import below, after which
// the time played over all runs is no longer known.
test('the statistics are kept across a reload', async () => {
  await storeSave();
  const played = (await status(page)).stats.playedSeconds.all;
  assert.ok(played > 0, `time played ${played}`);
  await page.reload();
  await waitForGame(page);
  await waitFor(page, (before) => window.idlefarm.status().stats.playedSeconds.all > before,
                'the time played to go on past its value before the reload', played);
});

test('the save popup refuses a text that is no save and keeps the farm, and imports another save', async () => {
  await tapObject(page, saveButton);
  await waitFor(page, () => !document.getElementById('transfer').hidden, 'the save popup');
  const levelBefore = await level('CarrotAmount');
  await page.$eval('#transfer-text', (box) => { box.value = '{"storeSaveDatas": "not a list"}'; });
  await page.click('#transfer-import');
  const refusal = await page.$eval('#transfer-message', (message) => [message.className, message.textContent]);
  assert.equal(refusal[0], 'refused');
  assert.match(refusal[1], /not imported, and your farm is as it was: this is not a save of the game/);
  assert.equal(await level('CarrotAmount'), levelBefore);

  await page.click('#transfer-export');
  const exported = await page.$eval('#transfer-text', (box) => box.value);
  const record = JSON.parse(exported);
  assert.ok(Array.isArray(record.storeSaveDatas) && record.savedTime, exported);
  // The same farm having earned 5000 Red coins, which opens the Upgrades screen.
  const earned = {id: 'RedTotalAmount', scoreToString: '5000', earthScore: '5000', achievedScore: '5000',
                  sunScore: '5000'};
  record.flags = record.flags.filter((flag) => flag.id !== earned.id).concat([earned]);
  await page.$eval('#transfer-text', (box, text) => { box.value = text; }, JSON.stringify(record));
  const framesBefore = (await status(page)).frames;
  await page.click('#transfer-import');
  await waitFor(page, () => document.getElementById('transfer').hidden, 'the popup to close');
  await waitFor(page, (frames) => window.idlefarm.status().frames > frames + 10, 'the reloaded game', framesBefore);
  assert.equal(await level('CarrotAmount'), levelBefore);
  await tapObject(page, upgradesTab);
  await settledRect(page, upgradesScreen);
});



test('a store row tapped on the Farm screen buys a level, which the row shows', async () => {
  await tapObject(page, farmTab);
  const levelBefore = await level('CarrotAmount');
  await tapObject(page, `${amountRow}/Button`);
  await waitFor(page, (before) => (window.idlefarm.status().levels.CarrotAmount || 0) > before,
                'the Carrot yield level', levelBefore);
  assert.equal(await level('CarrotAmount'), levelBefore + 1);
  await waitFor(page, (rowPath, wanted) => {
    const texts = [];
    const walk = (object, inside) => {
      const here = inside || object.path === rowPath;
      if (here && object.text) texts.push(object.text);
      object.children.forEach((child) => walk(child, here));
    };
    window.idlefarm.interface().objects.forEach((object) => walk(object, false));
    return texts.some((text) => text.startsWith(`Lv.${wanted}/`));
  }, 'the row to show the new level', amountRow, levelBefore + 1);
  await redShownAsAmount();
  await page.screenshot({path: path.join(shots, 'web-farm.png')});
  await tapObject(page, upgradesTab);
  await settledRect(page, upgradesScreen);
  await page.screenshot({path: path.join(shots, 'web-shop.png')});
  await tapObject(page, farmTab);
});

// Whether the object at this path is shown now.
const shown = (objectPath) => page.evaluate((wanted) => {
  const find = (objects) => objects.some((object) => object.path === wanted || find(object.children));
  return find(window.idlefarm.interface().objects);
}, objectPath);

// Frames the page runs from now on: the game goes on.
const framesLater = async (count) => {
  const {frames} = await status(page);
  await waitFor(page, (from, more) => window.idlefarm.status().frames >= from + more, 'frames', frames, count);
};

// A phone's Back is the history's back: it closes the open screen, and with nothing open it does nothing;
// the page stays either way. The Farm screen, which the test before leaves open, is open again at the end,
// as the next test wants it.
test('the history back closes the open screen and never leaves the page', async () => {
  const address = page.url();
  await settledRect(page, farmScreen);
  await page.evaluate(() => history.back());
  await waitFor(page, (storePath) => {
    const find = (objects) => objects.some((object) => object.path === storePath || find(object.children));
    return !find(window.idlefarm.interface().objects);
  }, 'the store panel to close', store);
  assert.equal(page.url(), address);
  await page.evaluate(() => history.back());
  await framesLater(30);
  assert.equal(page.url(), address);
  assert.ok(await shown(tabBar), 'the farm is still on the page');
  await tapObject(page, farmTab);
  await settledRect(page, farmScreen);
});

// A save that the page has stored in IndexedDB; the export saves the game as it stands.
async function storeSave() {
  const stored = await page.evaluate(() => window.idlefarm.storedSaves());
  await page.evaluate(() => window.idlefarm.exportSave());
  await waitFor(page, (count) => window.idlefarm.storedSaves() > count, 'the save to be stored', stored);
}

// The same page resized as it runs (the viewport keeps its touch, so the page is not reloaded).
test('a page resized wider than 3:4 shows a portrait screen between bars, and a tap reaches its interface',
     async () => {
  await page.setViewport({...phone, width: 1280, height: 800, deviceScaleFactor: 1});
  try {
    await waitFor(page, () => window.idlefarm.status().screen.join() === '600,800', 'a 3:4 screen');
    const farmScreen = `${panel}/---Store---/FarmScreen`;
    assert.ok(await findObject(page, farmScreen), 'the Farm screen is open');
    await tapObject(page, farmTab);
    await waitFor(page, (screenPath) => {
      const find = (objects) => objects.some((object) => object.path === screenPath || find(object.children));
      return !find(window.idlefarm.interface().objects);
    }, 'the Farm screen to close', farmScreen);
  } finally {
    await page.setViewport(phone);
  }
  await waitFor(page, (width) => window.idlefarm.status().screen[0] === width, 'the phone screen again',
                phone.width * phone.deviceScaleFactor);
});

// A hidden page gets no animation frames: the frame that hears of it runs at once, and saves.
test('a page hidden behind another tab saves the game and stores the save at once', async () => {
  const before = await page.evaluate(() => [window.idlefarm.status().savesWritten, window.idlefarm.storedSaves()]);
  const other = await browser.newPage();
  await other.bringToFront();
  try {
    await page.waitForFunction((saves, stored) => document.visibilityState === 'hidden' &&
                                   window.idlefarm.status().savesWritten > saves &&
                                   window.idlefarm.storedSaves() > stored,
                               {timeout: 60000, polling: 100}, ...before);
  } finally {
    await other.close();
    await page.bringToFront();
  }
  await waitForGame(page);
});

// A setting changed in its popup is stored with the save's folder at once, as an entry of its own, and a
// reload starts with it.
test('a setting changed in the popup is kept across a reload', async () => {
  const popup = 'Canvas/Effects/PopupWindowSettings(Clone)';
  await storeSave();
  const stored = await page.evaluate(() => window.idlefarm.storedSaves());
  await tapObject(page, `${panel}/SettingsButton`);
  await settledRect(page, `${popup}/Sound/Previous`);
  await tapObject(page, `${popup}/Sound/Previous`);
  await waitFor(page, () => window.idlefarm.status().settings.sound === 90, 'the sound at 90 %');
  await waitFor(page, (count) => window.idlefarm.storedSaves() > count, 'the settings to be stored', stored);
  await page.reload();
  await waitForGame(page);
  assert.equal((await status(page)).settings.sound, 90);
});

// The level is bought right before the reload, whose save has no time to reach IndexedDB: the page keeps it
// in localStorage while it closes.
test('a reload right after a purchase plays on from it', async () => {
  await tapObject(page, farmTab);
  const levelBefore = await level('CarrotAmount');
  await tapObject(page, `${amountRow}/Button`);
  await waitFor(page, (before) => (window.idlefarm.status().levels.CarrotAmount || 0) > before,
                'the Carrot yield level', levelBefore);
  await page.reload();
  await waitForGame(page);
  assert.equal(await level('CarrotAmount'), levelBefore + 1);
});

// Start over in the page: the farm goes aside in the page's storage under its own name, a new game starts, and
// a reload plays on from the new game.
test('start over sets the farm aside in the page and a reload keeps the new game', async () => {
  const popup = 'Canvas/Effects/PopupWindowSettings(Clone)';
  const confirm = 'Canvas/Effects/PopupWindowStartOverConfirm(Clone)';
  assert.ok(await level('CarrotAmount') > 0, 'a farm with a bought level to lose');
  await tapObject(page, `${panel}/SettingsButton`);
  await settledRect(page, `${popup}/StartOver`);
  await tapObject(page, `${popup}/StartOver`);
  await settledRect(page, `${confirm}/Button1`);
  await tapObject(page, `${confirm}/Button1`);
  await waitFor(page, () => (window.idlefarm.status().levels.CarrotAmount || 0) === 0, 'a new game');
  const setAside = await page.evaluate(
      () => FS.readdir('/save').filter((name) => name.startsWith('data.json.before-start-over-')));
  assert.ok(setAside.length >= 1, `the farm set aside, in ${setAside}`);
  await storeSave();
  await page.reload();
  await waitForGame(page);
  assert.equal(await level('CarrotAmount'), 0);
  const kept = await page.evaluate(
      () => FS.readdir('/save').filter((name) => name.startsWith('data.json.before-start-over-')));
  assert.deepEqual(kept, setAside);
});

test('with the server stopped and the network off, the page starts from its cache and keeps the save',
     async () => {
  await waitFor(page, () => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
                'the service worker to control the page');
  await waitFor(page, async () => {
    const names = (await caches.keys()).filter((name) => name.startsWith('idlefarm-'));
    if (names.length !== 1) return false;
    // The page, its script, wasm and data, the manifest and the two icons.
    return (await (await caches.open(names[0])).keys()).length >= 7;
  }, 'the game\'s files in the cache');
  const levelBefore = await level('CarrotAmount');
  await storeSave();
  await server.stop();
  server = null;
  await page.setOfflineMode(true);
  await page.reload();
  await waitForGame(page);
  assert.equal(await level('CarrotAmount'), levelBefore);
  await page.setOfflineMode(false);
});
