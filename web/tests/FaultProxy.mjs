// A proxy on 127.0.0.1 in front of a WebDAV server for the desktop's class folder checks: it
// passes every request through, unless a fault is set, and then answers as a failing server or
// network would. It is started and stopped by the check that uses it.
//
//   proxy.fault = { status: 507, when: (req) => req.method === 'PUT' }   answers 507 instead
//   proxy.fault = { offline: true }   the server cannot be reached: every connection drops
//   proxy.fault = { listing: (xml) => xml }   a folder listing as the function rewrites it
//   proxy.fault = { noEtags: true }   the server as one without locks or ETags: no ETag headers,
//                                     no getetag in listings, DAV: 1
//   proxy.fault = { loseReply: (req) => ..., once: true }   the request reaches the server, its
//                                     answer is lost on the way back (the connection drops)
//   proxy.fault = { after: (req) => ..., then: async () => ... }   runs `then` once the server
//                                     answered such a request, before the answer is passed on
//
// Each fault counts the requests it changed in `proxy.faulted`; `proxy.requested` lists every
// request's method and path.
import http from 'node:http';

export async function startFaultProxy(target) {
  const to = new URL(target);
  const proxy = { fault: null, faulted: 0, requested: [] };
  const server = http.createServer((req, res) => {
    proxy.requested.push(`${req.method} ${req.url}`);
    const fault = proxy.fault;
    if (fault?.offline) {
      proxy.faulted += 1;
      req.socket.destroy();
      return;
    }
    const body = [];
    req.on('data', (part) => body.push(part));
    req.on('end', () => {
      if (fault?.status && fault.when(req)) {
        proxy.faulted += 1;
        const headers = fault.status === 401 ? { 'WWW-Authenticate': 'Basic realm="Lexova"' } : {};
        res.writeHead(fault.status, headers);
        res.end();
        return;
      }
      const headers = { ...req.headers, host: to.host };
      const upstream = http.request(
        { host: to.hostname, port: to.port, method: req.method, path: req.url, headers },
        (answer) => {
          const parts = [];
          answer.on('data', (part) => parts.push(part));
          answer.on('end', async () => {
            let bytes = Buffer.concat(parts);
            const out = { ...answer.headers };
            if (fault?.loseReply?.(req)) {
              proxy.faulted += 1;
              if (fault.once) proxy.fault = null;
              res.socket.destroy();
              return;
            }
            if (fault?.after?.(req)) {
              proxy.faulted += 1;
              proxy.fault = null;
              await fault.then();
              res.socket.destroy();
              return;
            }
            if (fault?.listing && answer.statusCode === 207) {
              proxy.faulted += 1;
              bytes = Buffer.from(fault.listing(bytes.toString('utf8')));
              delete out['content-length'];
            }
            if (fault?.noEtags) {
              proxy.faulted += 1;
              delete out.etag;
              if (out.dav) out.dav = '1';
              if (String(out['content-type'] ?? '').includes('xml'))
                bytes = Buffer.from(
                  bytes
                    .toString('utf8')
                    .replace(/<([a-z]+:)?getetag>[^<]*<\/([a-z]+:)?getetag>/gi, ''),
                );
              delete out['content-length'];
            }
            res.writeHead(answer.statusCode, out);
            res.end(bytes);
          });
        },
      );
      upstream.on('error', () => res.socket.destroy());
      upstream.end(Buffer.concat(body));
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  proxy.origin = `http://127.0.0.1:${server.address().port}`;
  proxy.base = `${proxy.origin}${to.pathname}`;
  proxy.stop = () =>
    new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    });
  return proxy;
}
