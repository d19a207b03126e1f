// Serves a folder of the browser build on 127.0.0.1, on the port given (0:
// any free one).  Run alone (make web-run) it prints the address and serves
// until stopped, or says the port is taken and ends with status 1; the
// browser test imports serveFolder and closes it itself.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
};

// Resolves with the listening server and its address.
export function serveFolder(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = normalize(join(root, path === '/' ? 'index.html' : path));
    if (!file.startsWith(root) || !(extname(file) in kTypes)) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)], 'Cache-Control': 'no-store' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', () => done({ server, address: `http://127.0.0.1:${server.address().port}/` }));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] ?? 'build-web';
  const port = Number(process.argv[3] ?? 8080);
  try {
    const { address } = await serveFolder(folder, port);
    console.log(`KALVOREN in a web browser: open ${address} (Ctrl+C stops the server)`);
  } catch (error) {
    if (error.code !== 'EADDRINUSE') throw error;
    console.error(`kalvoren: port ${port} of 127.0.0.1 is in use; pick another one: make web-run WEB_PORT=${port + 1}`);
    process.exit(1);
  }
}
