// The development server (`make serve-web`) run as its own process over a folder made for the
// test: it serves the folder's files, refuses what it cannot open and what lies outside the
// folder through a symbolic link, and keeps answering after each.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import {
  chmod, copyFile, mkdir, mkdtemp, rename, rm, symlink, writeFile,
} from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

const serverScript = path.join(path.dirname(fileURLToPath(import.meta.url)), '../serve.mjs');

let work;
let server;
let siteUrl;

// The server runs as an ordinary user, since root opens a file whatever its mode: as `nobody`
// when the test runs as root, from a copy of the script that `nobody` can read.
before(async () => {
  work = await mkdtemp(path.join(tmpdir(), 'xenogen-serve-'));
  const site = path.join(work, 'site');
  await mkdir(site);
  await writeFile(path.join(site, 'index.html'), '<p>the page</p>\n');
  await writeFile(path.join(site, 'rebuilt.js'), 'first();\n');
  await writeFile(path.join(site, 'manifest.webmanifest'), '{}\n');
  await writeFile(path.join(site, 'icon.svg'), '<svg/>\n');
  await writeFile(path.join(site, 'locked.css'), 'p {}\n');
  await chmod(path.join(site, 'locked.css'), 0o000);
  await symlink('/', path.join(site, 'up'));
  await symlink('index.html', path.join(site, 'again.html'));
  await writeFile(path.join(work, 'beside.txt'), 'outside the site\n');
  await symlink('../beside.txt', path.join(site, 'beside.txt'));
  const script = path.join(work, 'serve.mjs');
  await copyFile(serverScript, script);
  await chmod(work, 0o755);
  await chmod(site, 0o755);

  const asNobody = process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
  server = spawn(process.execPath, [script, site, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'], ...asNobody });
  let said = '';
  for await (const chunk of server.stdout) {
    said += chunk;
    const url = said.match(/at (http:\/\/127\.0\.0\.1:\d+\/)/);
    if (url) {
      siteUrl = url[1];
      break;
    }
  }
  assert.ok(siteUrl, `the server did not start: ${said}`);
});

after(async () => {
  if (server && server.exitCode === null) {
    server.kill();
    await once(server, 'exit');
  }
  if (work) await rm(work, { recursive: true, force: true });
});

async function get(address) {
  const response = await fetch(new URL(address, siteUrl));
  return [response.status, await response.text()];
}

test('the server refuses what it cannot open or what lies outside its folder', async () => {
  const cases = [
    ['index.html', 200, '<p>the page</p>\n'],
    ['again.html', 200, '<p>the page</p>\n'],  // a link inside the folder is followed
    ['locked.css', 403],
    ['up/etc/passwd', 404],
    ['up/', 404],
    ['beside.txt', 404],
    ['missing.html', 404],
    ['', 200, '<p>the page</p>\n'],
  ];
  for (const [address, status, body] of cases) {
    const [gotStatus, gotBody] = await get(address);
    assert.equal(gotStatus, status, address);
    if (body !== undefined) assert.equal(gotBody, body, address);
    assert.ok(!gotBody.includes('root:'), address);
  }
  // Again after every refusal: the same process still answers.
  for (let i = 0; i < 3; ++i) assert.deepEqual(await get('locked.css').then(([s]) => s), 403);
  assert.equal(server.exitCode, null);
  assert.deepEqual(await get('index.html'), [200, '<p>the page</p>\n']);
});

// A rebuild replaces files while the server runs: each answer is one whole version of the file,
// its length as sent.
test('a file replaced while it is served comes whole, in one version or the other', async () => {
  const versions = ['first();\n', 'the second version, longer than the first();\n'];
  const site = path.join(work, 'site');
  for (let round = 0; round < 40; ++round) {
    const next = path.join(site, `.rebuilt-${round}`);
    await writeFile(next, versions[round % 2]);
    await chmod(next, 0o644);
    const [[status, body]] = await Promise.all([get('rebuilt.js'),
      rename(next, path.join(site, 'rebuilt.js'))]);
    assert.equal(status, 200);
    assert.ok(versions.includes(body), body);
  }
  assert.equal(server.exitCode, null);
});

// A browser takes the manifest and the service worker only with their own types.
test('the server names the type of each of the site\'s kinds of file', async () => {
  const types = [
    ['index.html', 'text/html; charset=utf-8'],
    ['rebuilt.js', 'text/javascript; charset=utf-8'],
    ['manifest.webmanifest', 'application/manifest+json'],
    ['icon.svg', 'image/svg+xml'],
  ];
  for (const [address, type] of types) {
    const response = await fetch(new URL(address, siteUrl));
    assert.equal(response.headers.get('content-type'), type, address);
  }
});
