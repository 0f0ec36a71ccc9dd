// SPDX-License-Identifier: GPL-3.0-or-later

// The clipboard for the board's keys. Ctrl+C writes the board with the asynchronous Clipboard
// API as one item: the picture at the screen's scale (PNG), the layout code (plain text) and,
// where the browser can put it there, the drawing (SVG). Ctrl+V lets the browser bring its own
// paste event, whose plain text the board lays out if it holds a code. Where the browser
// refuses, the status area says so.

import { HostRequest } from './abi-codes.js';

// How long a paste event may take to follow its key before the clipboard is asked directly.
const pasteWaitMs = 300;

// The picture the board gave (RGBA) as a PNG file.
function pngOf({ width, height, bytes }) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.getContext('2d').putImageData(new ImageData(bytes, width, height), 0, 0);
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('no PNG'))), 'image/png');
  });
}

export class BoardClipboard {
  constructor(board, showChanges) {
    this.board = board;
    this.showChanges = showChanges;
    this.pasteAwaited = false;
    this.pasteTimer = 0;
    window.addEventListener('paste', (event) => this.pasted(event));
  }

  // Does what the board asked of the clipboard (a HostRequest). Whether the key must keep the
  // browser's own action, which brings the paste event.
  serve(request) {
    if (request === HostRequest.copy) {
      this.copyBoard();
    } else if (request === HostRequest.paste) {
      this.awaitPaste();
      return true;
    }
    return false;
  }

  // Plain text on the clipboard (a link); whether the browser took it.
  writeText(text) {
    return this.write(() => navigator.clipboard.writeText(text));
  }

  copyBoard() {
    // A board that no code can hold has the board say why in the status area.
    const copied = this.board.copy();
    // Written while the key's activation lasts; the PNG follows as a promise the item holds.
    this.write(() => {
      const parts = { 'image/png': pngOf(copied) };
      if (copied.code) parts['text/plain'] = new Blob([copied.code], { type: 'text/plain' });
      if (ClipboardItem.supports?.('image/svg+xml')) {
        parts['image/svg+xml'] = new Blob([copied.drawing], { type: 'image/svg+xml' });
      }
      return navigator.clipboard.write([new ClipboardItem(parts)]);
    });
  }

  // Puts something on the clipboard; where the browser has no Clipboard API or refuses, the
  // status area says so.
  async write(put) {
    try {
      if (!navigator.clipboard) throw new Error('no Clipboard API');
      await put();
      return true;
    } catch {
      this.announce(this.board.tr('Der Browser lässt nichts in die Zwischenablage schreiben.'));
      return false;
    }
  }

  awaitPaste() {
    this.pasteAwaited = true;
    clearTimeout(this.pasteTimer);
    this.pasteTimer = setTimeout(() => this.readInstead(), pasteWaitMs);
  }

  pasted(event) {
    if (!this.pasteAwaited) return;
    this.pasteAwaited = false;
    clearTimeout(this.pasteTimer);
    event.preventDefault();
    this.lay(event.clipboardData?.getData('text/plain') ?? '');
  }

  // A browser that brings no paste event where nothing can be edited: the clipboard is read
  // instead, which the user may have to allow.
  async readInstead() {
    if (!this.pasteAwaited) return;
    this.pasteAwaited = false;
    let text;
    try {
      if (!navigator.clipboard?.readText) throw new Error('no Clipboard API');
      text = await navigator.clipboard.readText();
    } catch {
      this.announce(this.board.tr('Der Browser gibt die Zwischenablage nicht zum Einfügen frei.'));
      return;
    }
    this.lay(text);
  }

  lay(text) {
    this.board.paste(text);
    this.showChanges();
  }

  announce(message) {
    this.board.announce(message);
    this.showChanges();
  }
}
