// SPDX-License-Identifier: GPL-3.0-or-later

// A learning platform standing in for the browser suite: a host page at http://lms.test/ that
// holds a course package, unzipped, in a frame, as a platform plays it. Its SCORM API is
// scorm-again behind the recording layer of the node tests (scorm/support/lms-stand-in.mjs,
// served to the browser as it is): every call, and the values at every commit, are kept in the
// host page for the scenario to read. The same host answers as an e-book page instead (SPLICE:
// it answers SPLICE.getState with the state it keeps and records every reportScoreAndState), or
// as a page with no API at all, its frame sandboxed or not.
//
// The site is served through the driver's request routing: playwright's (Chromium) and
// puppeteer's request interception (Firefox). WebKitGTK's WebDriver routes no requests: there,
// the same site is served by a local HTTP server of the test's own, at http://127.0.0.1:PORT/.
//
// The board's frame is driven as the suite drives a page (a BoardPage whose evaluate runs in the
// frame); the frame fills the host's viewport, so that the pointer's viewport points are the
// frame's.

import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, extname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { BoardPage } from './board-page.mjs';
import { readZip } from '../scorm/support/zip-reader.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../../..');
export const lmsOrigin = 'http://lms.test';
// What the host serves from the repository beside the package: the recording layer and its
// imports, and scorm-again's modules.
const servedFolders = ['tests/web/scorm/support/', 'src/web/page/', 'node_modules/scorm-again/'];
const contentTypes = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                       '.mjs': 'text/javascript', '.xml': 'application/xml' };

function xmlText(text) {
  return text.replace(/&(lt|gt|quot|apos|amp);/g, (_, name) => ({ lt: '<', gt: '>', quot: '"',
                                                                   apos: "'", amp: '&' })[name]);
}

// What a package's manifest hands the page at launch: the item's launch data.
export function launchDataOf(manifest) {
  const found = /<adlcp:data[Ff]rom(?:lms|LMS)>([^<]*)</.exec(manifest);
  return found ? xmlText(found[1]) : undefined;
}

// The package's entries by name.
export function unzipped(zipBytes) {
  return new Map(readZip(zipBytes).map(({ name, bytes }) => [name, Buffer.from(bytes)]));
}

// The host page. setup: { version ('1.2', '2004' or null: no API), data (the platform's values,
// as scorm/support/course.mjs's platformData takes them), failing (calls that fail, with their
// error code: { commit: '101' }), splice ({ state } for an e-book host), sandbox (the frame's
// sandbox attribute), frame (the page's address in the package, with its query) }.
function hostPage(setup) {
  return `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>LMS</title>
<style>html, body { margin: 0; height: 100%; overflow: hidden; }
iframe { position: fixed; inset: 0; width: 100%; height: 100%; border: 0; }</style>
<script type="importmap">${JSON.stringify({ imports: {
  'scorm-again/scorm12': '/node_modules/scorm-again/dist/esm/scorm12.js',
  'scorm-again/scorm2004': '/node_modules/scorm-again/dist/esm/scorm2004.js',
} })}</script>
<script type="application/json" id="setup">${JSON.stringify(setup).replace(/</g, '\\u003c')}</script>
</head><body>
<script type="module">
import { apiCalls, LmsStandIn } from '/tests/web/scorm/support/lms-stand-in.mjs';
import { platformData } from '/tests/web/scorm/support/course.mjs';

const setup = JSON.parse(document.getElementById('setup').textContent);
window.lmsRecord = { splice: [] };
if (setup.version) {
  const failing = setup.failing ?? {};
  const lms = new LmsStandIn(setup.version, {
    data: platformData(setup.version, setup.data ?? {}),
    fail: (call) => failing[call] ?? null,
  });
  window[apiCalls[setup.version].name] = lms.api;
  window.lms = lms;
}
if (setup.splice) {
  let state = setup.splice.state ?? '';
  window.addEventListener('message', (event) => {
    const data = event.data ?? {};
    window.lmsRecord.splice.push(data);
    if (data.subject === 'SPLICE.getState') {
      event.source.postMessage({ subject: 'SPLICE.getState.response',
                                 message_id: data.message_id, state }, '*');
    } else if (data.subject === 'SPLICE.reportScoreAndState') {
      state = data.state;
    }
  });
}
const frame = document.createElement('iframe');
if (setup.sandbox !== undefined) frame.setAttribute('sandbox', setup.sandbox);
frame.title = 'course';
frame.src = setup.frame;
document.body.append(frame);
</script>
</body></html>
`;
}

// The site: the host page, the package's files under /package/, the served folders.
export function courseSite({ zipBytes, ...setup }) {
  const files = unzipped(zipBytes);
  const page = hostPage({ frame: '/package/avl-board.html?lang=de', ...setup });
  return (path) => {
    if (path === '/') return { status: 200, contentType: contentTypes['.html'], body: page };
    if (path.startsWith('/package/') && files.has(path.slice('/package/'.length))) {
      const name = path.slice('/package/'.length);
      return { status: 200, contentType: contentTypes[extname(name)] ?? 'application/octet-stream',
               body: files.get(name) };
    }
    const relative = path.slice(1);
    if (servedFolders.some((folder) => relative.startsWith(folder)) && !relative.includes('..')) {
      try {
        return { status: 200, contentType: contentTypes[extname(relative)] ?? 'text/plain',
                 body: readFileSync(join(repository, relative)) };
      } catch {
        // not there: 404 below
      }
    }
    return { status: 404, contentType: 'text/plain', body: `no ${path}` };
  };
}

// Serves the site through the engine's session's request routing (beforeOpening).
async function route(engine, session, site) {
  if (engine.name === 'chromium') {
    await session.context.route(`${lmsOrigin}/**`, (request) => {
      const { status, contentType, body } = site(new URL(request.request().url()).pathname);
      return request.fulfill({ status, contentType, body });
    });
    return;
  }
  await session.page.setRequestInterception(true);
  session.page.on('request', (request) => {
    if (request.isInterceptResolutionHandled()) return;
    const url = new URL(request.url());
    if (url.origin !== lmsOrigin) {
      request.continue();
      return;
    }
    const { status, contentType, body } = site(url.pathname);
    request.respond({ status, contentType, body });
  });
}

// Serves the site from a local HTTP server, for an engine that routes no requests: its address,
// and how to stop it.
async function localServer(site) {
  const server = createServer((request, response) => {
    const { status, contentType, body } = site(new URL(request.url, 'http://here').pathname);
    response.writeHead(status, { 'Content-Type': contentType });
    response.end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { base: `http://127.0.0.1:${server.address().port}`,
           stop: () => new Promise((done) => server.close(done)) };
}

// The board's frame as a session of its own: evaluate runs in the frame, all else is the
// page's. WebKitGTK's WebDriver evaluates in the frame it was switched to, for every call the
// session makes (its pointer waits for the frame's input too); the host is reached by switching
// back for one call.
function framedSession(engine, session) {
  if (engine.name === 'webkit') {
    const toFrame = async () => {
      await session.driver.send('POST', '/frame', { id: null });
      await session.driver.send('POST', '/frame', { id: 0 });
    };
    return {
      frameSession: session,
      enterFrame: toFrame,
      async inHost(fn, arg) {
        await session.driver.send('POST', '/frame', { id: null });
        try {
          return await session.driver.evaluate(fn, arg);
        } finally {
          await toFrame();
        }
      },
    };
  }
  const frame = () => {
    const found = session.page.frames().find((candidate) => candidate !== session.page.mainFrame());
    if (!found) throw new Error('the host page holds no frame yet');
    return found;
  };
  const frameSession = Object.create(session);
  frameSession.evaluate = (fn, arg) => frame().evaluate(fn, arg);
  return {
    frameSession,
    enterFrame: async () => {},
    inHost: (fn, arg) => session.page.evaluate(fn, arg),
  };
}

// Opens the host page with its package in the engine: { course (a BoardPage of the board's
// frame, ready once its board is painted), inHost(fn, arg), reloadFrame(), close() }.
// options: the engine's page options (viewport), beside the site.
export async function openCourseHost(engine, site, options = {}) {
  const routes = engine.name !== 'webkit';
  const server = routes ? null : await localServer(site);
  const base = routes ? lmsOrigin : server.base;
  let hostPage = null;
  let closed = false;
  const close = async () => {
    if (closed) return;
    closed = true;
    await hostPage?.close();
    await server?.stop();
  };
  try {
    hostPage = await engine.open({
      ...options,
      framed: true,
      url: `${base}/`,
      beforeOpening: routes ? (session) => route(engine, session, site) : undefined,
    });
    const { session } = hostPage;
    const framed = framedSession(engine, session);
    const course = new BoardPage(engine, framed.frameSession);
    const frameReady = async () => {
      await waitForFrame(framed);
      if (engine.name === 'webkit') await session.measurePlace();
      await course.ready(options);
      return course;
    };
    await frameReady();
    return {
      course,
      base,
      inHost: framed.inHost,
      // The frame's page loaded again, as a student's reload does.
      async reloadFrame() {
        await framed.inHost(() => document.querySelector('iframe').contentWindow.location.reload());
        await new Promise((done) => setTimeout(done, 300));
        return frameReady();
      },
      close,
    };
  } catch (error) {
    await close();
    throw error;
  }
}

// Until the frame's document can be reached, and has loaded.
async function waitForFrame(framed) {
  const end = Date.now() + 15_000;
  for (;;) {
    try {
      await framed.enterFrame();
      if (await framed.frameSession.evaluate(() => document.readyState === 'complete')) return;
    } catch {
      // the frame is not there yet, or between documents
    }
    if (Date.now() > end) throw new Error('the host page\'s frame never loaded');
    await new Promise((done) => setTimeout(done, 50));
  }
}

// The host's record: every SCORM call ([call, element?, value?]), the values at every accepted
// commit, and the SPLICE messages it heard.
export function hostRecord(host) {
  return host.inHost(() => ({
    calls: window.lms?.calls ?? [],
    commits: (window.lms?.commits ?? []).map((values) => [...values]),
    splice: window.lmsRecord.splice,
  }));
}
