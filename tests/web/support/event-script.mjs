// SPDX-License-Identifier: GPL-3.0-or-later

// One event script, played twice: through the page with real browser input, and through the
// native core as lines for avl-web-reference-frame. Positions are board pixels (form
// coordinates); the area is what the page is expected to make of the position.
//
//   ['move', x, y, area?]   area 'client' (left out), 'frame' (over the menu bar) or 'outside'
//   ['down', button]        'left', 'right' or 'middle', where the pointer is
//   ['up', button]
//   ['key', key] / ['keyup', key]   'Escape', 'Control', or any other key of the keyboard
//   ['blur']                another window takes the focus (and with it the pointer)

const coreKeys = { Escape: 'escape', Control: 'control' };

export function nativeLines(script) {
  const lines = [];
  let x = 0;
  let y = 0;
  let area = 'client';
  for (const [verb, ...rest] of script) {
    switch (verb) {
      case 'move':
        [x, y, area = 'client'] = rest;
        lines.push(`move ${x} ${y} ${area}`);
        break;
      case 'down':
        lines.push(`press ${rest[0]} ${x} ${y}`);
        break;
      case 'up':
        lines.push(`release ${rest[0]} ${x} ${y} ${area}`);
        break;
      case 'key':
        lines.push(`key ${coreKeys[rest[0]] ?? 'other'}`);
        break;
      case 'keyup':
        lines.push(`keyup ${coreKeys[rest[0]] ?? 'other'}`);
        break;
      case 'blur':
        lines.push('capture-lost');
        break;
      default:
        throw new Error(`no such step: ${verb}`);
    }
  }
  return lines;
}

export async function playOnPage(boardPage, script) {
  for (const [verb, ...rest] of script) {
    switch (verb) {
      case 'move':
        await boardPage.moveTo(rest[0], rest[1]);
        break;
      case 'down':
        await boardPage.mouse.down(rest[0]);
        break;
      case 'up':
        await boardPage.mouse.up(rest[0]);
        break;
      case 'key':
        await boardPage.keyboard.down(rest[0]);
        break;
      case 'keyup':
        await boardPage.keyboard.up(rest[0]);
        break;
      case 'blur':
        await boardPage.session.blur();
        break;
      default:
        throw new Error(`no such step: ${verb}`);
    }
  }
}
