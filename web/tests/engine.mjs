// Where the tests find the built site and the native program, and the engine module loaded
// under Node.js from the site's own xenogen.js and xenogen.wasm.
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const sourceRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const siteFolder = process.env.XENOGEN_SITE ?? path.join(sourceRoot, 'build/web');
export const nativeProgram =
  process.env.XENOGEN_NATIVE ?? path.join(sourceRoot, 'build/default/xenogen');

// Both tests need both builds; `make test-web` makes them.
for (const [built, how] of [[path.join(siteFolder, 'xenogen.wasm'), 'make web'],
  [nativeProgram, 'make build']]) {
  if (!existsSync(built)) throw new Error(`${built} is missing: ${how} builds it`);
}

export function loadEngine() {
  const createXenogen = createRequire(import.meta.url)(path.join(siteFolder, 'xenogen.js'));
  // Handing over the bytes keeps the loader from fetching a file path, which Node.js refuses.
  return createXenogen({ wasmBinary: readFileSync(path.join(siteFolder, 'xenogen.wasm')) });
}
