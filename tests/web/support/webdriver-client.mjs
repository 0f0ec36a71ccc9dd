// SPDX-License-Identifier: GPL-3.0-or-later

// A small client of the W3C WebDriver protocol over fetch: the few commands the WebKitGTK driver
// needs (sessions, windows, navigation, scripts, key actions, screenshots).

export class WebDriverSession {
  constructor(server, id) {
    this.server = server;
    this.id = id;
  }

  static async start(server, capabilities) {
    const value = await command(server, 'POST', '/session', { capabilities });
    return new WebDriverSession(server, value.sessionId);
  }

  send(method, path, body) {
    return command(this.server, method, `/session/${this.id}${path}`, body);
  }

  navigate(url) {
    return this.send('POST', '/url', { url });
  }

  setWindowRect(rect) {
    return this.send('POST', '/window/rect', rect);
  }

  // fn(arg) in the page, a function or the text of an expression; its value once settled.
  async evaluate(fn, arg) {
    const call = typeof fn === 'function' ? `(${fn})(arguments[0])` : `(${fn})`;
    const script = `const done = arguments[arguments.length - 1];
      Promise.resolve().then(() => ${call})
        .then((value) => done({ value: value === undefined ? null : value }),
              (error) => done({ error: String(error && error.stack || error) }));`;
    const result = await this.send('POST', '/execute/async', { script, args: [arg ?? null] });
    if (result.error) throw new Error(`in the page: ${result.error}`);
    return result.value;
  }

  keyActions(actions) {
    return this.send('POST', '/actions',
                     { actions: [{ type: 'key', id: 'keyboard', actions }] });
  }

  async screenshot() {
    return Buffer.from(await this.send('GET', '/screenshot'), 'base64');
  }

  end() {
    return this.send('DELETE', '');
  }
}

async function command(server, method, path, body) {
  const response = await fetch(`${server}${path}`, {
    method,
    headers: { 'content-type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const reply = await response.json();
  if (!response.ok) {
    const { error, message } = reply.value ?? {};
    throw new Error(`WebDriver ${method} ${path}: ${error}: ${message}`);
  }
  return reply.value;
}
