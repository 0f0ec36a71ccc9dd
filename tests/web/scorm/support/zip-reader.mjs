// SPDX-License-Identifier: GPL-3.0-or-later

// A strict reader of the stored zip archives the page writes, of its own, so that a test sees
// every header field: the end record, the central directory, and each local header, which must
// agree with its central entry; every entry's CRC-32 is computed afresh (node's zlib) and
// compared.

import { crc32 as zlibCrc32 } from 'node:zlib';

export function readZip(archive) {
  const bytes = archive instanceof Uint8Array ? archive : new Uint8Array(archive);
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const u16 = (at) => view.getUint16(at, true);
  const u32 = (at) => view.getUint32(at, true);
  const end = bytes.length - 22;
  if (end < 0 || u32(end) !== 0x06054b50) throw new Error('no end record where it belongs');
  if (u16(end + 20) !== 0) throw new Error('the archive has a comment');
  const count = u16(end + 10);
  if (u16(end + 8) !== count || u16(end + 4) !== 0 || u16(end + 6) !== 0) {
    throw new Error('the end record disagrees with itself');
  }
  const directorySize = u32(end + 12);
  const directoryStart = u32(end + 16);
  if (directoryStart + directorySize !== end) throw new Error('the directory does not end at the end record');

  const entries = [];
  let at = directoryStart;
  let localAt = 0;
  for (let i = 0; i < count; ++i) {
    if (u32(at) !== 0x02014b50) throw new Error(`no central header ${i}`);
    const central = {
      madeBy: u16(at + 4), needed: u16(at + 6), flags: u16(at + 8), method: u16(at + 10),
      time: u16(at + 12), date: u16(at + 14), crc: u32(at + 16), compressedSize: u32(at + 20),
      size: u32(at + 24), nameLength: u16(at + 28), extraLength: u16(at + 30),
      commentLength: u16(at + 32), disk: u16(at + 34), internal: u16(at + 36),
      external: u32(at + 38), offset: u32(at + 42),
    };
    const name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + central.nameLength));
    at += 46 + central.nameLength + central.extraLength + central.commentLength;

    const local = central.offset;
    if (local !== localAt) throw new Error(`${name} does not follow the entry before it`);
    if (u32(local) !== 0x04034b50) throw new Error(`no local header for ${name}`);
    const fields = [[4, 'needed'], [6, 'flags'], [8, 'method'], [10, 'time'], [12, 'date']];
    for (const [offset, field] of fields) {
      if (u16(local + offset) !== central[field]) throw new Error(`${name}: ${field} differs`);
    }
    if (u32(local + 14) !== central.crc || u32(local + 18) !== central.compressedSize ||
        u32(local + 22) !== central.size) {
      throw new Error(`${name}: the local header's CRC or sizes differ`);
    }
    const localNameLength = u16(local + 26);
    const localExtraLength = u16(local + 28);
    const localName = new TextDecoder().decode(bytes.subarray(local + 30, local + 30 + localNameLength));
    if (localName !== name) throw new Error(`${name}: the local header names ${localName}`);
    const dataStart = local + 30 + localNameLength + localExtraLength;
    const data = bytes.subarray(dataStart, dataStart + central.compressedSize);
    if (central.method === 0) {
      if (central.compressedSize !== central.size) throw new Error(`${name}: stored sizes differ`);
      if ((zlibCrc32(data) >>> 0) !== central.crc) throw new Error(`${name}: CRC-32 does not match`);
    }
    localAt = dataStart + central.compressedSize;
    entries.push({ name, bytes: data, ...central });
  }
  if (localAt !== directoryStart) throw new Error('bytes between the entries and the directory');
  if (at !== end) throw new Error('the directory is not the size the end record says');
  return entries;
}
