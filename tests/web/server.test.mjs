// tools/serve-web.py on a folder of its own: a file's gzip copy is sent to a browser that accepts gzip, with
// the plain file's type and the copy's length; the plain file otherwise; and nothing outside the folder.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync} from 'node:fs';
import {get} from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {gunzipSync, gzipSync} from 'node:zlib';

import {startServer} from './page.mjs';

const wasm = Buffer.from('wasm '.repeat(400));
let folder;
let server;

before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'idlefarm-serve-'));
  const served = path.join(folder, 'page');
  mkdirSync(served);
  const write = (name, bytes) => writeFileSync(path.join(served, name), bytes);
  write('game.wasm', wasm);
  write('game.wasm.gz', gzipSync(wasm));
  write('index.html', '<!doctype html>'.repeat(20));
  write('index.html.gz', gzipSync('<!doctype html>'.repeat(20)));
  write('plain.js', 'let a = 1;');
  write('stale.js', 'let b = 2;');
  write('stale.js.gz', gzipSync('let old = 0;'));
  const past = new Date(Date.now() - 3600e3);
  utimesSync(path.join(served, 'stale.js.gz'), past, past);
  writeFileSync(path.join(folder, 'secret.txt'), 'not served');
  writeFileSync(path.join(folder, 'secret.txt.gz'), gzipSync('not served'));
  symlinkSync(path.join(folder, 'secret.txt'), path.join(served, 'link.txt'));
  write('outside.txt', 'the plain file');
  symlinkSync(path.join(folder, 'secret.txt.gz'), path.join(served, 'outside.txt.gz'));
  server = await startServer(served);
});

after(async () => {
  if (server) await server.stop();
  rmSync(folder, {recursive: true, force: true});
});

// The address is sent as it is written (a URL object would resolve its "..").
function fetchRaw(address, headers = {}) {
  const {hostname, port} = new URL(server.url);
  return new Promise((resolve, reject) => {
    get({hostname, port, path: address, headers}, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

test('a file with a fresh gzip copy is sent compressed, with its own type, the copy\'s length and Vary', async () => {
  const answer = await fetchRaw('/game.wasm', {'Accept-Encoding': 'gzip, deflate, br'});
  assert.equal(answer.status, 200);
  assert.equal(answer.headers['content-encoding'], 'gzip');
  assert.equal(answer.headers['content-type'], 'application/wasm');
  assert.equal(answer.headers.vary, 'Accept-Encoding');
  assert.equal(answer.headers['cache-control'], 'no-cache');
  assert.equal(Number(answer.headers['content-length']), answer.body.length);
  assert.ok(gunzipSync(answer.body).equals(wasm));
  const page = await fetchRaw('/', {'Accept-Encoding': 'gzip'});
  assert.equal(page.headers['content-encoding'], 'gzip');
  assert.match(page.headers['content-type'], /^text\/html/);
});

test('the gzip copy only where the browser accepts gzip', async () => {
  const cases = [
    ['gzip', true], ['br, gzip;q=0.5', true], ['*', true], ['GZIP', true], ['deflate, *;q=0.1', true],
    [undefined, false], ['identity', false], ['br', false], ['gzip;q=0', false], ['gzip;q=0, *', false],
    ['deflate, *;q=0', false], ['gzip;q=nonsense', false],
  ];
  for (const [accepted, compressed] of cases) {
    const answer = await fetchRaw('/game.wasm', accepted === undefined ? {} : {'Accept-Encoding': accepted});
    assert.equal(answer.headers['content-encoding'], compressed ? 'gzip' : undefined, `Accept-Encoding: ${accepted}`);
    assert.ok((compressed ? gunzipSync(answer.body) : answer.body).equals(wasm), `Accept-Encoding: ${accepted}`);
    assert.equal(answer.headers.vary, 'Accept-Encoding');
    assert.equal(Number(answer.headers['content-length']), answer.body.length);
  }
});

test('a file without a gzip copy, or with one older than itself, is sent as it is', async () => {
  for (const [name, text] of [['/plain.js', 'let a = 1;'], ['/stale.js', 'let b = 2;']]) {
    const answer = await fetchRaw(name, {'Accept-Encoding': 'gzip'});
    assert.equal(answer.status, 200, name);
    assert.equal(answer.headers['content-encoding'], undefined, name);
    assert.equal(answer.body.toString(), text, name);
    assert.match(answer.headers['content-type'], /^text\/javascript/, name);
  }
});

test('a gzip copy not changed since the browser\'s is answered 304, as a plain file is', async () => {
  const first = await fetchRaw('/game.wasm', {'Accept-Encoding': 'gzip'});
  const since = {'Accept-Encoding': 'gzip', 'If-Modified-Since': first.headers['last-modified']};
  assert.equal((await fetchRaw('/game.wasm', since)).status, 304);
  const before = {'Accept-Encoding': 'gzip', 'If-Modified-Since': new Date(0).toUTCString()};
  assert.equal((await fetchRaw('/game.wasm', before)).status, 200);
});

test('nothing outside the served folder is sent, through a link or a path that climbs out', async () => {
  for (const address of ['/link.txt', '/../secret.txt', '/%2e%2e/secret.txt']) {
    const answer = await fetchRaw(address, {'Accept-Encoding': 'gzip'});
    assert.equal(answer.status, 404, address);
  }
  const linkedCopy = await fetchRaw('/outside.txt', {'Accept-Encoding': 'gzip'});
  assert.equal(linkedCopy.headers['content-encoding'], undefined);
  assert.equal(linkedCopy.body.toString(), 'the plain file');
});
