// A static file server on 127.0.0.1 for the site: `make serve-web` for a look at the page, and
// the browser tests. It serves the files of one folder and nothing outside it; the site itself
// needs no server code and runs from any static host.
//
//   node web/serve.mjs [FOLDER] [--port N]      FOLDER defaults to build/web, N to 8000

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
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

async function answer(root, request, response) {
  const reply = (status, text) => {
    response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end(`${text}\n`);
  };
  if (request.method !== 'GET' && request.method !== 'HEAD') return reply(405, 'only GET and HEAD');
  const file = fileFor(root, new URL(request.url, 'http://localhost').pathname);
  if (!file) return reply(400, 'bad path');
  const found = await stat(file).catch(() => null);
  if (!found || !found.isFile()) return reply(404, 'not found');
  response.writeHead(200, {
    'Content-Type': contentTypes[path.extname(file)] ?? 'application/octet-stream',
    'Content-Length': found.size,
    'Cache-Control': 'no-cache',
    'X-Content-Type-Options': 'nosniff',
  });
  if (request.method === 'HEAD') return response.end();
  createReadStream(file).pipe(response);
}

// Serves `folder` on 127.0.0.1:`port` (0 for any free port); resolves to the server and the
// site's address once it listens.
export function serveSite(folder, { port = 8000 } = {}) {
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    answer(root, request, response).catch(() => {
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
