// The browser page's benchmark (./farm bench, or node tests/web/bench.mjs after ./farm web --build): in
// headless Chromium (WebGL on SwiftShader: no GPU here), on a 540 x 960 page like the native draw benchmark's
// window, with 300 plants kept on the field and the Farm screen open. Prints the frames per second as the
// page's animation frames pace them; the time of one frame unpaced, the frame loop's own work (the game's step,
// the draw list and its WebGL calls) and then with its picture finished, against the native build's
// (bench_interface's FrameWithPlants/1, the step without drawing, and bench_draw's AcceleratedRenderer/300, a
// drawn and presented frame, when build/release has them); the page's files and their gzip copies, the bytes a
// first visit transfers (the service worker's install included), and the time from the navigation to the
// first frame, with an empty cache and from the service worker's. Then a table of the page's own frame figures
// (window.idlefarm.frameStats(): the work in the game's frame function over the last 600 paced frames) with the
// CPU slowed as a phone's through the DevTools protocol (x1, x4, x6) at pixel ratios 1 and 3, and the native
// figures under them.
import {spawnSync} from 'node:child_process';
import {existsSync, readdirSync, statSync} from 'node:fs';
import path from 'node:path';

import {launchBrowser, pageFolder, recordNetwork, root, startServer, status, tapObject, waitFor,
        waitForGame} from './page.mjs';

const plants = 300;
const window540 = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true};
const cpuSlowdowns = [1, 4, 6];
const pixelRatios = [1, 3];
const keptFrames = 600;
const settleMilliseconds = 3000;

// Each file of the page, and its gzip copy as the build wrote it (what the server sends a browser).
function compressedSizes() {
  const sizes = {};
  for (const name of readdirSync(pageFolder).sort()) {
    const file = path.join(pageFolder, name);
    if (!statSync(file).isFile() || name.startsWith('idlefarm-headless') || name.endsWith('.gz')) continue;
    const compressed = `${file}.gz`;
    sizes[name] = {bytes: statSync(file).size, gzip: existsSync(compressed) ? statSync(compressed).size : null};
  }
  return sizes;
}

// A native benchmark's real time per iteration in ms, when the release build has it and a display is there
// (xvfb-run, as for the accelerated renderer; its server kept across the benchmark's windows, as ./farm bench
// runs it).
function nativeMilliseconds(program, filter) {
  const file = path.join(root, 'build/release/bench', program);
  if (!existsSync(file)) return null;
  const display = ['-a', '-s', '-noreset -screen 0 1280x1024x24'];
  const run = spawnSync('xvfb-run', [...display, file, `--benchmark_filter=${filter}`, '--benchmark_format=json',
                                     '--benchmark_min_time=2'], {encoding: 'utf8'});
  if (run.status !== 0) return null;
  const found = JSON.parse(run.stdout).benchmarks.find((each) => each.run_type === 'iteration' && !each.error_occurred);
  return found && found.real_time > 0 ? found.real_time : null;
}

async function measure(page) {
  return page.evaluate(async () => {
    const paced = await new Promise((resolve) => {
      const first = window.idlefarm.status().frames;
      const started = performance.now();
      setTimeout(() => resolve((window.idlefarm.status().frames - first) * 1000 / (performance.now() - started)),
                 5000);
    });
    // Frames back to back, each forced: the frame loop's work without the display's pacing.
    const count = 120;
    const started = performance.now();
    for (let i = 0; i < count; ++i) Module._farm_frame(performance.now(), 1);
    const unpaced = (performance.now() - started) / count;
    // The same, each frame's picture finished too (a pixel read back waits for the GPU process), as the
    // native figure includes SwiftShader's and llvmpipe's rasterising.
    const gl = document.getElementById('canvas').getContext('webgl');
    const pixel = new Uint8Array(4);
    const rasterStarted = performance.now();
    for (let i = 0; i < count; ++i) {
      Module._farm_frame(performance.now(), 1);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    }
    const rastered = (performance.now() - rasterStarted) / count;
    let drawCalls = 0;
    let quads = 0;
    const drawArrays = WebGLRenderingContext.prototype.drawArrays;
    WebGLRenderingContext.prototype.drawArrays = function(...args) {
      ++drawCalls;
      quads += args[2] / 6;
      return drawArrays.apply(this, args);
    };
    Module._farm_frame(performance.now(), 1);
    WebGLRenderingContext.prototype.drawArrays = drawArrays;
    return {paced, unpaced, rastered, drawCalls, quads};
  });
}

// What a 2D canvas would take for the same number of quads: as many turned Carrot sprites drawn with
// drawImage on a canvas of the page's size, each frame finished by a pixel read back. It leaves out what a 2D
// canvas cannot do as a GPU does (tinting a texture by a colour), so it is the 2D canvas's best case.
async function canvas2dMilliseconds(page, quads) {
  return page.evaluate(async (count) => {
    const bytes = FS.readFile('/data/sprites/Carrot.png');
    const image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
    const canvas = document.createElement('canvas');
    canvas.width = 540;
    canvas.height = 960;
    const context = canvas.getContext('2d');
    const frames = 120;
    const started = performance.now();
    for (let frame = 0; frame < frames; ++frame) {
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = '#000';
      context.fillRect(0, 0, 540, 960);
      for (let i = 0; i < count; ++i) {
        const angle = (i * 37 + frame) % 360 * Math.PI / 180;
        context.setTransform(Math.cos(angle), Math.sin(angle), -Math.sin(angle), Math.cos(angle),
                             (i * 53) % 540, (i * 97) % 960);
        context.drawImage(image, -12, -24, 24, 48);
      }
      context.getImageData(0, 0, 1, 1);
    }
    return (performance.now() - started) / frames;
  }, quads);
}

// The page's figures of its last 600 frames, all run at the CPU slowdown (the DevTools protocol's
// Emulation.setCPUThrottlingRate) after a few seconds to settle at it. The frame count is polled once a second
// from a timer, so that the wait adds next to nothing to the page's work.
async function lastFrames(page, slowdown) {
  await page.emulateCPUThrottling(slowdown);
  await new Promise((resolve) => setTimeout(resolve, settleMilliseconds));
  return page.evaluate((count) => new Promise((resolve) => {
    const from = window.idlefarm.status().frames;
    const check = () => {
      if (window.idlefarm.status().frames >= from + count) return resolve(window.idlefarm.frameStats());
      setTimeout(check, 1000);
    };
    check();
  }), keptFrames);
}

// The page reloaded at each pixel ratio, as a phone's page starts at its own (the canvas and the game's screen
// are 540 x 960 times it), and measured at each CPU slowdown.
async function frameFigures(page) {
  const rows = [];
  for (const pixelRatio of pixelRatios) {
    await page.setViewport({...window540, deviceScaleFactor: pixelRatio});
    await page.reload();
    await waitForGame(page);
    await openFarmWithPlants(page);
    for (const slowdown of cpuSlowdowns) rows.push({slowdown, pixelRatio, stats: await lastFrames(page, slowdown)});
  }
  await page.emulateCPUThrottling(1);
  return rows;
}

async function openFarmWithPlants(page) {
  await tapObject(page, 'Canvas/SafeAreaPanel/TabBar/FarmTab');
  await page.evaluate((count) => window.idlefarm.keepPlants(count), plants);
  await waitFor(page, (count) => window.idlefarm.status().plants.onField >= count, 'the plants', plants);
}

// One line a measure, the native figures (unslowed, a mean a frame) in the mean's column under the page's.
function printFrameTable(rows, interfaceNative, drawNative) {
  const cell = (value, width) => String(value).padStart(width);
  const milliseconds = (value) => (value === null ? '-' : value.toFixed(2));
  const line = (name, mean, p50, p95, max, drawCalls) =>
    console.log(`${name.padEnd(44)}${cell(mean, 8)}${cell(p50, 8)}${cell(p95, 8)}${cell(max, 8)}  ${drawCalls}`
                    .trimEnd());
  console.log(`\nThe frame's own work, ${plants} plants, the Farm screen open (ms; the page's last ${keptFrames} frames)`);
  line('', 'mean', 'p50', 'p95', 'max', 'draw calls a frame (max)');
  for (const {slowdown, pixelRatio, stats} of rows) {
    line(`page, CPU x${slowdown}, pixel ratio ${pixelRatio} (${stats.frames} frames)`, milliseconds(stats.mean),
         milliseconds(stats.p50), milliseconds(stats.p95), milliseconds(stats.max),
         `${stats.drawCalls.mean.toFixed(1)} (${stats.drawCalls.max})`);
  }
  line('native, FrameWithPlants/1 (without drawing)', milliseconds(interfaceNative), '', '', '', '');
  line('native, AcceleratedRenderer/300 (drawn)', milliseconds(drawNative), '', '', '', '');
}

async function main() {
  const server = await startServer();
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.setViewport(window540);
    const answers = await recordNetwork(browser, page);
    await page.goto(server.url);
    await waitForGame(page);
    const coldFirstFrame = await page.evaluate(() => window.idlefarm.firstFrameMilliseconds);
    await waitFor(page, () => navigator.serviceWorker.controller !== null, 'the service worker');
    const firstVisit = {
      bytes: answers.reduce((sum, answer) => sum + answer.bytes, 0),
      requests: answers.length,
      filesSent: answers.filter((answer) => answer.status === 200).length,
    };
    await page.reload();
    await waitForGame(page);
    const cachedFirstFrame = await page.evaluate(() => window.idlefarm.firstFrameMilliseconds);

    await openFarmWithPlants(page);
    const frame = await measure(page);
    const onField = (await status(page)).plants.onField;
    const canvas2d = await canvas2dMilliseconds(page, frame.quads);
    const frameRows = await frameFigures(page);
    const drawNative = nativeMilliseconds('bench_draw', `AcceleratedRenderer/${plants}`);
    const interfaceNative = nativeMilliseconds('bench_interface', 'FrameWithPlants/1');
    const report = {
      plantsOnField: onField,
      pacedFramesPerSecond: Number(frame.paced.toFixed(1)),
      unpacedFrameMilliseconds: Number(frame.unpaced.toFixed(2)),
      unpacedFrameWithPictureMilliseconds: Number(frame.rastered.toFixed(2)),
      drawCallsPerFrame: frame.drawCalls,
      quadsPerFrame: frame.quads,
      canvas2dSameQuadsMilliseconds: Number(canvas2d.toFixed(2)),
      nativeDrawnFrameMilliseconds: drawNative && Number(drawNative.toFixed(2)),
      nativeFrameWithoutDrawingMilliseconds: interfaceNative && Number(interfaceNative.toFixed(2)),
      // The drawn frames against each other, and the frame loop's own work against the native game step.
      drawnFrameRatio: drawNative && Number((frame.rastered / drawNative).toFixed(2)),
      frameWorkRatio: interfaceNative && Number((frame.unpaced / interfaceNative).toFixed(2)),
      firstFrameMilliseconds: {emptyCache: Math.round(coldFirstFrame), serviceWorkerCache: Math.round(cachedFirstFrame)},
      firstVisit,
      files: compressedSizes(),
    };
    report.totalGzip = Object.values(report.files).reduce((sum, file) => sum + (file.gzip ?? file.bytes), 0);
    console.log(JSON.stringify(report, null, 2));
    printFrameTable(frameRows, interfaceNative, drawNative);
  } finally {
    await browser.close();
    await server.stop();
  }
}

await main();
