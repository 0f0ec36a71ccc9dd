// SPDX-License-Identifier: GPL-3.0-or-later

// A browser window as the page's course code sees it, without a browser: its parent (itself at
// the top), its opener, its document's visibility and the events visibilitychange, pagehide,
// unload and message. A window of another origin throws a SecurityError at whatever is asked of
// it but its parent, as a browser's does.

export class WindowStandIn extends EventTarget {
  constructor({ parent = null, opener = null } = {}) {
    super();
    this.parent = parent ?? this;
    this.opener = opener;
    const document = new EventTarget();
    document.visibilityState = 'visible';
    this.document = document;
    this.posted = [];
  }

  postMessage(data, targetOrigin) {
    this.posted.push({ data: structuredClone(data), targetOrigin });
  }

  // What the browser does when the page is hidden (another tab, the frame navigated away).
  hide() {
    this.document.visibilityState = 'hidden';
    this.document.dispatchEvent(new Event('visibilitychange'));
  }

  show() {
    this.document.visibilityState = 'visible';
    this.document.dispatchEvent(new Event('visibilitychange'));
  }

  leave() {
    this.hide();
    this.dispatchEvent(new Event('pagehide'));
    this.dispatchEvent(new Event('unload'));
  }

  // A message posted to this window by `source`.
  receive(data, source) {
    const event = new Event('message');
    Object.assign(event, { data: structuredClone(data), source, origin: 'http://host.test' });
    this.dispatchEvent(event);
  }
}

// A window of another origin around `parent`: everything but its parent throws.
export function foreignWindow(parent = null) {
  const own = { parent: null };
  const proxy = new Proxy(own, {
    get(target, property) {
      if (property === 'parent') return parent ?? proxy;
      throw new DOMException(`Blocked a frame from accessing ${String(property)}`, 'SecurityError');
    },
    has() {
      throw new DOMException('Blocked a frame', 'SecurityError');
    },
  });
  return proxy;
}
