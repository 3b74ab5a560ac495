// A static file server on 127.0.0.1 for the site: `make serve-web` for a look at the page, and
// the browser tests. It serves the files of one folder and nothing outside it; the site itself
// needs no server code and runs from any static host.
//
//   node web/serve.mjs [FOLDER] [--port N]      FOLDER defaults to build/web, N to 8000

import { constants } from 'node:fs';
import { open, realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// The file that a request path names inside `root`, or null for a path that leaves it.
function fileFor(root, requestPath) {
  let relative;
  try {
    relative = decodeURIComponent(requestPath);
  } catch {
    return null;
  }
  if (relative.includes('\0')) return null;
  if (relative.endsWith('/')) relative += 'index.html';
  const file = path.resolve(root, `.${relative}`);
  return file.startsWith(root + path.sep) ? file : null;
}

// Opens the file that a request names, once its real path, links resolved, lies inside the
// real root: a link that leads out of the folder is answered as a file that is not there. The
// file is opened before it is examined, so what is sent is the file that was examined, even
// when a rebuild replaces it meanwhile. Resolves to [status, handle, size].
async function openInside(realRoot, file) {
  const real = await realpath(file).catch(() => null);
  if (!real || !real.startsWith(realRoot + path.sep)) return [404];
  let handle;
  try {
    handle = await open(real, constants.O_RDONLY | constants.O_NOFOLLOW);
  } catch (error) {
    return [error.code === 'EACCES' || error.code === 'EPERM' ? 403 : 404];
  }
  const found = await handle.stat().catch(() => null);
  if (!found || !found.isFile()) {
    await handle.close();
    return [404];
  }
  return [200, handle, found.size];
}

async function answer(realRoot, request, response) {
  const reply = (status, text) => {
    response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end(`${text}\n`);
  };
  if (request.method !== 'GET' && request.method !== 'HEAD') return reply(405, 'only GET and HEAD');
  const file = fileFor(realRoot, new URL(request.url, 'http://localhost').pathname);
  if (!file) return reply(400, 'bad path');
  const [status, handle, size] = await openInside(realRoot, file);
  if (status === 403) return reply(403, 'forbidden');
  if (status !== 200) return reply(404, 'not found');
  response.writeHead(200, {
    'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
    'Content-Length': size,
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') {
    await handle.close();
    return response.end();
  }
  // A read that fails once the headers are out can only cut the answer short.
  const stream = handle.createReadStream();
  stream.on('error', () => response.destroy());
  stream.pipe(response);
}

// Serves `folder` on 127.0.0.1:`port` (0 for any free port); resolves to the server and the
// site's address once it listens.
export async function serveSite(folder, { port = 8000 } = {}) {
  const realRoot = await realpath(folder);
  const server = createServer((request, response) => {
    answer(realRoot, request, response).catch(() => {
      if (!response.headersSent) response.writeHead(500);
      response.end();
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

async function main(args) {
  let folder = 'build/web';
  let port = 8000;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') {
      port = Number(args[++i]);
      if (!Number.isInteger(port) || port < 0 || port > 65535) {
        console.error(`serve: --port needs a port number from 0 to 65535, not '${args[i]}'`);
        return 2;
      }
    } else {
      folder = args[i];
    }
  }
  const index = await stat(path.join(folder, 'index.html')).catch(() => null);
  if (!index) {
    console.error(`serve: no site in ${folder} (no index.html); build it with make web`);
    return 1;
  }
  try {
    const { url } = await serveSite(folder, { port });
    console.log(`Serving ${folder} at ${url} (Ctrl-C stops)`);
  } catch (error) {
    console.error(`serve: cannot listen on 127.0.0.1:${port}: ${error.message}`);
    return 1;
  }
  return 0;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const status = await main(process.argv.slice(2));
  if (status !== 0) process.exit(status);
}
