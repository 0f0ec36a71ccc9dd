// SPDX-License-Identifier: GPL-3.0-or-later

// A zip archive written in memory, for a course package. Its entries are stored, not
// compressed: the page itself is most of a package, and a stored entry is the same bytes in every
// browser and in node, where a compressed one would be the same only within one engine. With the
// entries sorted by name and one fixed date for all, the same files always give the same archive.

const localHeaderSignature = 0x04034b50;
const centralHeaderSignature = 0x02014b50;
const endSignature = 0x06054b50;
// 1.0: stored entries, no directories, no encryption.
const versionNeeded = 10;
// Made by 2.0 on MS-DOS (attributes none), as most writers of plain archives say.
const versionMadeBy = 20;
// 1980-01-01 00:00:00 in the MS-DOS form: the earliest date a zip can hold.
const fixedDate = (1 << 5) | 1;
const fixedTime = 0;
// Beyond these an archive would need the 64-bit extension, which a package never does.
const largestSize = 0xffffffff;
const mostEntries = 0xffff;

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

// The CRC-32 of the zip format (polynomial 0xEDB88320, reflected, inverted before and after).
export function crc32(bytes) {
  let crc = 0xffffffff;
  for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
  return (crc ^ 0xffffffff) >>> 0;
}

// A name inside the archive: printable ASCII, '/' between folders, no folder of its own, nothing
// that leaves the archive's root when unpacked.
function checkedName(name) {
  if (!/^[\x21-\x7e]+$/.test(name) || name.startsWith('/') || name.endsWith('/') ||
      name.includes('\\') || name.split('/').some((part) => part === '' || part === '..' ||
                                                           part === '.')) {
    throw new Error(`zip: cannot store a file named ${JSON.stringify(name)}`);
  }
  return name;
}

// The archive of the files [{ name, bytes: Uint8Array }], sorted by name, as one Uint8Array.
export function zipStored(files) {
  const entries = files.map(({ name, bytes }) => {
    const nameBytes = new TextEncoder().encode(checkedName(name));
    if (bytes.length > largestSize) throw new Error(`zip: ${name} is too large`);
    return { name, nameBytes, bytes, crc: crc32(bytes), offset: 0 };
  }).sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
  if (entries.length > mostEntries) throw new Error('zip: too many files');
  for (let i = 1; i < entries.length; ++i) {
    if (entries[i].name === entries[i - 1].name) throw new Error(`zip: ${entries[i].name} twice`);
  }

  let size = 22;
  for (const entry of entries) size += 30 + 46 + 2 * entry.nameBytes.length + entry.bytes.length;
  if (size > largestSize) throw new Error('zip: the archive is too large');
  const archive = new Uint8Array(size);
  const view = new DataView(archive.buffer);
  let at = 0;
  const u16 = (value) => {
    view.setUint16(at, value, true);
    at += 2;
  };
  const u32 = (value) => {
    view.setUint32(at, value, true);
    at += 4;
  };
  const put = (bytes) => {
    archive.set(bytes, at);
    at += bytes.length;
  };
  // What the local and the central header both say of an entry, from "version needed" on.
  const common = (entry) => {
    u16(versionNeeded);
    u16(0);  // flags: none
    u16(0);  // method: stored
    u16(fixedTime);
    u16(fixedDate);
    u32(entry.crc);
    u32(entry.bytes.length);  // compressed size
    u32(entry.bytes.length);
    u16(entry.nameBytes.length);
    u16(0);  // extra field: none
  };

  for (const entry of entries) {
    entry.offset = at;
    u32(localHeaderSignature);
    common(entry);
    put(entry.nameBytes);
    put(entry.bytes);
  }
  const directoryStart = at;
  for (const entry of entries) {
    u32(centralHeaderSignature);
    u16(versionMadeBy);
    common(entry);
    u16(0);  // comment length
    u16(0);  // disk number
    u16(0);  // internal attributes
    u32(0);  // external attributes
    u32(entry.offset);
    put(entry.nameBytes);
  }
  const directorySize = at - directoryStart;
  u32(endSignature);
  u16(0);  // this disk
  u16(0);  // the disk where the directory starts
  u16(entries.length);
  u16(entries.length);
  u32(directorySize);
  u32(directoryStart);
  u16(0);  // comment length
  return archive;
}
