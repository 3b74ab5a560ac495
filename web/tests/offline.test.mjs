// The page offline and installable, in Debian's Chromium: after one visit the service worker
// serves the site with the network gone, and a new build of the site replaces the old one on the
// next visit. Each test serves a site of its own, so that it can stop its server or rebuild it,
// and has a profile of its own, an ordinary one, in which Chromium would install the site.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { launchChromiumProfile } from '../chromium.mjs';
import { serveSite } from '../serve.mjs';
import { nativeProgram, siteFolder } from './engine.mjs';

const stampScript =
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../stamp_service_worker.cmake');
const workerSource = path.join(path.dirname(stampScript), 'site/service_worker.js');

let work;
const contexts = [];

before(async () => {
  work = await mkdtemp(path.join(tmpdir(), 'xenogen-offline-'));
});

after(async () => {
  await Promise.all(contexts.map((context) => context.close()));
  if (work) await rm(work, { recursive: true, force: true });
});

// A browser with a fresh profile, whose pages fail the test on any script error.
async function openContext() {
  const context = await launchChromiumProfile(await mkdtemp(path.join(work, 'profile-')));
  contexts.push(context);
  const errors = [];
  const watch = (page) => page.on('pageerror', (error) => errors.push(error.message));
  context.pages().forEach(watch);
  context.on('page', watch);
  const page = context.pages()[0] ?? await context.newPage();
  return { context, page, errors };
}

async function showsCard(page) {
  await page.waitForSelector('#card > :not(noscript)');
}

const controlled = (page) =>
  page.waitForFunction(() => navigator.serviceWorker.controller !== null);

// Stops a server and every connection it holds: the network is gone for the page.
function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

// The site's files that the build's worker keeps, and the name of its cache, as it states them.
async function workerFacts(folder) {
  const worker = await readFile(path.join(folder, 'service_worker.js'), 'utf8');
  return {
    cacheName: worker.match(/const cacheName = '([^']+)'/)[1],
    files: JSON.parse(worker.match(/const siteFiles = (\[[^\]]*\])/)[1].replaceAll("'", '"')),
  };
}

// Writes the service worker into `folder` as the build does.
function stamp(folder, files) {
  execFileSync('cmake', [`-DSITE_DIR=${folder}`, `-DWORKER=${workerSource}`,
    `-DFILES=${files.join(',')}`, '-P', stampScript]);
}

test('after one visit the page opens and makes species with the network gone', async () => {
  const { server, url } = await serveSite(siteFolder, { port: 0 });
  const { context, page, errors } = await openContext();
  await page.goto(`${url}#seed=7`);
  await showsCard(page);
  await controlled(page);

  // Installable: the manifest reads without a fault, and Chromium finds nothing in the way.
  const cdp = await context.newCDPSession(page);
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  await stop(server);
  await context.setOffline(true);
  await page.reload();
  await showsCard(page);
  await page.locator('#seed').fill('42');
  await page.locator('#name').fill('Offline');
  await page.locator('#name').press('Enter');
  await page.waitForURL((address) => address.hash === '#seed=42&name=Offline');
  const native = String(execFileSync(nativeProgram,
    ['--seed', '42', '--name', 'Offline', '--format', 'html', '--stdout']));
  const expected = await page.evaluate(
    (html) => new DOMParser().parseFromString(html, 'text/html').body.innerHTML.trim(), native);
  assert.equal((await page.locator('#card').innerHTML()).trim(), expected);

  // The search's worker loads from the kept files too.
  await page.locator('select[data-key="diet"]').selectOption('Herbivore');
  await page.getByRole('button', { name: 'Find' }).click();
  await page.locator('#search-status').filter({ hasText: /^Found at seed \d+/ }).waitFor();
  assert.deepEqual(errors, []);
  await context.close();
});

test('a new build replaces the old files on the next visit, offline too', async () => {
  const folder = path.join(work, 'site');
  await cp(siteFolder, folder, { recursive: true });
  const first = await workerFacts(folder);
  // Building again with nothing changed keeps the worker, so no visit fetches the site again.
  stamp(folder, first.files);
  assert.deepEqual(await workerFacts(folder), first);

  const { server, url } = await serveSite(folder, { port: 0 });
  const { context, page, errors } = await openContext();
  await page.goto(`${url}#seed=7`);
  await showsCard(page);
  await controlled(page);
  const kept = () => page.evaluate(() => caches.keys());
  assert.deepEqual(await kept(), [first.cacheName]);

  const index = path.join(folder, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8'))
    .replace('<head>', '<head>\n<meta name="build" content="second">'));
  stamp(folder, first.files);
  const second = await workerFacts(folder);
  assert.notEqual(second.cacheName, first.cacheName);

  // The visit after the build, in a new tab: the page reloads itself into the new build, whose
  // cache is the only one left.
  await page.close();
  const next = await context.newPage();
  await next.goto(`${url}#seed=8`);
  await next.waitForSelector('meta[name="build"]', { state: 'attached' });
  await showsCard(next);
  await next.waitForFunction((name) => caches.keys().then((names) => names.join() === name),
    second.cacheName);

  await stop(server);
  await context.setOffline(true);
  await next.reload();
  await showsCard(next);
  assert.equal(await next.locator('meta[name="build"]').getAttribute('content'), 'second');
  assert.deepEqual(errors, []);
  await context.close();
});
