// The short notation in the page: chosen in the settings popup, then a late game imported (the storm's save,
// every screen open, with every coin far past the short scale's first names), and every screen and popup
// opened in turn. No text the page shows is in the myriad form, and each shows amounts in the short one. The
// absence popup, which only a real half minute away would bring here, is checked by the program's own test
// of the notation, headless and in the window, on the same code.
// A browser of its own, so that the late game stays away from the other tests' farm.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {interfaceObjects, launchBrowser, openGame, phone, root, settledRect, startServer, tapObject,
        waitFor} from './page.mjs';

const panel = 'Canvas/SafeAreaPanel';
const store = `${panel}/---Store---`;
const settingsPopup = 'Canvas/Effects/PopupWindowSettings(Clone)';
const sunPopup = 'Canvas/Effects/PopupWindowSun(Clone)';
const sunAscendButton = `${store}/SunScreen/Scroll/CoinShop/SunAscensionRow(Clone)/Button`;
const tab = (name) => `${panel}/TabBar/${name}Tab`;
const shortAmount = /[0-9]+\.[0-9]{2}(K|M|B|T|[a-z]{2})/;

// The myriad form's units as the notation code lists them.
function myriadUnits() {
  const source = readFileSync(path.join(root, 'game/economy/NumberFormat.cpp'), 'utf8');
  const list = source.match(/kUnits = \{([^}]*)\}/)[1];
  return [...list.matchAll(/"([^"]+)"/g)].map((found) => found[1].trim());
}

function lateGameSave() {
  const save = JSON.parse(readFileSync(path.join(root, 'tests/app/saves/storm.json'), 'utf8'));
  save.coinDatas.forEach((coin, index) => { coin.amount = '123456789' + '0'.repeat(16 + 5 * index); });
  // The Diamond tab keeps its unlock by the diamonds ever earned, which the storm's save leaves empty.
  save.flags.find((flag) => flag.id === 'DiamondTotalAmount').achievedScore = '500';
  return JSON.stringify(save);
}

let server;
let browser;
let page;

before(async () => {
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

async function expectShortNotation(what, units) {
  const texts = (await interfaceObjects(page)).map((object) => object.text).filter((text) => text);
  for (const text of texts) {
    const unit = units.find((each) => text.includes(each));
    assert.equal(unit, undefined, `${what}: "${text}" is in the myriad form`);
  }
  assert.ok(texts.some((text) => shortAmount.test(text)), `${what}: no amount in the short notation`);
}

test('a late game chosen in the short notation shows it on every screen and popup', async () => {
  const units = myriadUnits();
  assert.ok(units.length > 10, 'the units are read from the notation code');
  await tapObject(page, `${panel}/SettingsButton`);
  await tapObject(page, `${settingsPopup}/Notation/Next`);
  await waitFor(page, () => window.idlefarm.status().settings.notation === 'short', 'the short notation');
  await tapObject(page, `${settingsPopup}/Button2`);

  assert.equal(await page.evaluate((text) => window.idlefarm.importSave(text), lateGameSave()), '');

  for (const name of ['Farm', 'Sun', 'Earth', 'Upgrades', 'Diamond', 'Achievements']) {
    await tapObject(page, tab(name));
    await settledRect(page, `${store}/${name}Screen`);
    await expectShortNotation(`the ${name} screen`, units);
    if (name !== 'Sun') continue;
    await tapObject(page, sunAscendButton);
    await settledRect(page, `${sunPopup}/Button2`);
    await expectShortNotation('the Sun popup', units);
    await tapObject(page, `${sunPopup}/Button2`);
  }
  await tapObject(page, tab('Achievements'));
  await waitFor(page, (screenPath) => {
    const find = (objects) => objects.some((object) => object.path === screenPath || find(object.children));
    return !find(window.idlefarm.interface().objects);
  }, 'the store panel to close', `${store}/AchievementsScreen`);
  await tapObject(page, `${panel}/SettingsButton`);
  await settledRect(page, `${settingsPopup}/Notation/Value`);
  await expectShortNotation('the settings popup', units);
});
