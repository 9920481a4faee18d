// What the browser tests and the benchmark share: the static server of the built page, headless Chromium
// driven through the DevTools protocol (puppeteer-core), and the game's view on the page (window.idlefarm).
// Every wait is for a condition, with a time limit only to fail rather than hang.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const pageFolder = process.env.IDLEFARM_WEB_PAGE || path.join(root, 'build/web');
export const phone = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const limit = 60000;

// tools/serve-web.py serving the folder (the built page unless told) on a free port of this machine only;
// resolves to its address and a stop function.
export function startServer(folder = pageFolder) {
  const server = spawn('python3', [path.join(root, 'tools/serve-web.py'), folder, '--port', '0', '--local'],
                       {stdio: ['ignore', 'pipe', 'ignore']});
  return new Promise((resolve, reject) => {
    let output = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
    server.stdout.on('data', (chunk) => {
      output += chunk;
      const found = output.match(/(http:\/\/localhost:\d+\/)/);
      if (!found) return;
      server.removeAllListeners('exit');
      resolve({url: found[1], stop: () => new Promise((done) => {
        if (server.exitCode !== null) return done();
        server.on('exit', () => done());
        server.kill();
      })});
    });
  });
}

// Debian's Chromium, headless, WebGL on SwiftShader (there is no GPU), with a profile of its own; or on the
// given profile folder, which the caller keeps and removes (a browser started again on it finds its storage).
export async function launchBrowser(keptProfile) {
  const profile = keptProfile || mkdtempSync(path.join(tmpdir(), 'idlefarm-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--autoplay-policy=no-user-gesture-required'],
  });
  if (keptProfile) return browser;
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

export async function waitFor(page, predicate, what, ...args) {
  try {
    return await page.waitForFunction(predicate, {timeout: limit, polling: 'raf'}, ...args);
  } catch (error) {
    throw new Error(`waiting for ${what}: ${error.message}`);
  }
}

// The page open, its errors passed on, and its game past its first frames.
export async function openGame(page, url) {
  page.on('console', (message) => {
    if (message.type() === 'error') console.error(`page: ${message.text()}`);
  });
  page.on('pageerror', (error) => console.error(`page: ${error.message}`));
  await page.goto(url);
  await waitForGame(page);
}

export async function waitForGame(page) {
  await waitFor(page, () => window.idlefarm && window.idlefarm.ready && window.idlefarm.status().frames > 3,
                'the game to start');
}

export const status = (page) => page.evaluate(() => window.idlefarm.status());

// The interface's objects as a flat list, each with its path.
export async function interfaceObjects(page) {
  const dump = await page.evaluate(() => window.idlefarm.interface());
  const all = [];
  const walk = (object) => {
    all.push(object);
    object.children.forEach(walk);
  };
  dump.objects.forEach(walk);
  return all;
}

export async function findObject(page, objectPath) {
  return (await interfaceObjects(page)).find((object) => object.path === objectPath);
}

// A screen pixel of the game (origin bottom left) as a point of the page (CSS pixels, origin top left): the
// screen sits letterboxed in the canvas, which has the page's pixel ratio.
export async function pagePoint(page, screenX, screenY) {
  const {screen} = await status(page);
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    return {width: element.width, height: element.height, ratio: element.width / element.clientWidth};
  });
  const scale = Math.min(canvas.width / screen[0], canvas.height / screen[1]);
  const left = (canvas.width - screen[0] * scale) / 2;
  const top = (canvas.height - screen[1] * scale) / 2;
  return {x: (left + screenX * scale) / canvas.ratio, y: (top + (screen[1] - screenY) * scale) / canvas.ratio};
}

export async function tapScreen(page, screenX, screenY) {
  const point = await pagePoint(page, screenX, screenY);
  await page.touchscreen.tap(point.x, point.y);
}

// Taps the middle of the object once it has stood still for a few frames (a panel slides in).
export async function tapObject(page, objectPath) {
  const rect = await settledRect(page, objectPath);
  await tapScreen(page, rect.x + rect.width / 2, rect.y + rect.height / 2);
}

export async function settledRect(page, objectPath) {
  const handle = await waitFor(page, (wanted) => {
    const find = (objects) => {
      for (const object of objects) {
        if (object.path === wanted) return object;
        const inside = find(object.children);
        if (inside) return inside;
      }
      return null;
    };
    const status = window.idlefarm.status();
    const found = find(window.idlefarm.interface().objects);
    if (!found || !found.rect) return false;
    const seen = window.idlefarmSettling || (window.idlefarmSettling = {});
    const key = JSON.stringify(found.rect);
    const before = seen[wanted];
    if (!before || before.key !== key) {
      seen[wanted] = {key, frame: status.frames};
      return false;
    }
    return status.frames - before.frame >= 10 ? found.rect : false;
  }, `${objectPath} to stand still`, objectPath);
  return handle.jsonValue();
}

// Every answer the browser receives over the network from now on, for the page and for the service workers
// (which puppeteer leaves unwatched: a browser-wide session attaches to each before it runs): the URL, who
// asked, the status the server sent (a 304 sends no body), the encoding and the bytes transferred, headers
// included.
export async function recordNetwork(browser, page) {
  const answers = [];
  const watch = async (session, asker) => {
    const responses = new Map();
    const note = (requestId, what) => responses.set(requestId, {...responses.get(requestId), ...what});
    session.on('Network.requestWillBeSent', ({requestId, request}) => note(requestId, {url: request.url}));
    session.on('Network.responseReceived', ({requestId, response}) => {
      note(requestId, {encoding: response.headers['Content-Encoding'] || null});
    });
    // The status as sent: for a revalidated file, responseReceived gives the cached answer's 200.
    session.on('Network.responseReceivedExtraInfo', ({requestId, statusCode}) => {
      note(requestId, {status: statusCode});
    });
    session.on('Network.loadingFinished', ({requestId, encodedDataLength}) => {
      const response = responses.get(requestId);
      if (response && response.url) answers.push({...response, asker, bytes: encodedDataLength});
    });
    await session.send('Network.enable');
  };
  const browserSession = await browser.target().createCDPSession();
  browserSession.on('Target.attachedToTarget', async ({sessionId, targetInfo}) => {
    const session = browserSession.connection().session(sessionId);
    await watch(session, targetInfo.type);
    await session.send('Runtime.runIfWaitingForDebugger');
  });
  await browserSession.send('Target.setAutoAttach', {autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
                                                     filter: [{type: 'service_worker'}]});
  await watch(await page.createCDPSession(), 'page');
  return answers;
}
