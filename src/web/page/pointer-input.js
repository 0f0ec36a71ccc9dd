// SPDX-License-Identifier: GPL-3.0-or-later

// Mouse and pen on the board. A pen works as the mouse: hovering moves the pointer, the tip is
// the left button, the barrel button the right one and the eraser a further button.
//
// The board holds the pointer from a press until the last button is released (pointer
// capture), so a drag goes on over the menu bar and outside the page. A second button pressed
// or released while another is held comes as a pointer move with other buttons held; it is a
// press or release all the same. Which button changed is read from the buttons held before and
// after, not from the event's button: WebKit goes on reporting a button on every move after
// such a press.

import { CoreButton, Shift } from './abi-codes.js';

// The buttons of a pointer event and the bits of its `buttons` field.
const buttons = [
  { dom: 0, bit: 1, core: CoreButton.left },
  { dom: 1, bit: 4, core: CoreButton.middle },
  { dom: 2, bit: 2, core: CoreButton.right },
];

function coreButton(domButton) {
  return buttons.find((b) => b.dom === domButton)?.core ?? CoreButton.other;
}


export function shiftOf(event) {
  let shift = 0;
  if (event.shiftKey) shift |= Shift.shift;
  if (event.altKey) shift |= Shift.alt;
  if (event.ctrlKey) shift |= Shift.ctrl;
  if (event.buttons & 1) shift |= Shift.left;
  if (event.buttons & 2) shift |= Shift.right;
  if (event.buttons & 4) shift |= Shift.middle;
  return shift;
}

export function attachPointer({ board, canvas, place, showChanges, popupOpen }) {
  const press = (event) => {
    const { x, y, area } = place.of(event);
    board.buttonPressed(coreButton(event.button), x, y, area, shiftOf(event));
  };
  const release = (event) => {
    const { x, y, area } = place.of(event);
    board.buttonReleased(coreButton(event.button), x, y, area);
  };
  const mouseLike = (event) => event.pointerType !== 'touch';
  let held = 0;  // the buttons held, as the last pointer event said
  // The buttons pressed and released since the last event, at this event's position.
  const buttonsChanged = (event) => {
    const { x, y, area } = place.of(event);
    const shift = shiftOf(event);
    for (const { bit, core } of buttons) {
      if (!((held ^ event.buttons) & bit)) continue;
      if (event.buttons & bit) {
        board.buttonPressed(core, x, y, area, shift);
      } else {
        board.buttonReleased(core, x, y, area);
      }
    }
    held = event.buttons;
  };

  canvas.addEventListener('pointerdown', (event) => {
    if (!mouseLike(event)) return;
    // No focus change, text selection or middle-button scrolling: the press is the board's.
    event.preventDefault();
    canvas.setPointerCapture(event.pointerId);
    press(event);
    held = event.buttons;
    showChanges();
  });

  canvas.addEventListener('pointermove', (event) => {
    if (!mouseLike(event)) return;
    if (held !== 0 && event.buttons !== held) {
      // A button pressed or released while another one is held.
      buttonsChanged(event);
    } else if (popupOpen()) {
      return;  // an open menu has the pointer
    } else {
      const { x, y, area } = place.of(event);
      board.pointerMoved(x, y, area, shiftOf(event));
    }
    showChanges();
  });

  canvas.addEventListener('pointerup', (event) => {
    if (!mouseLike(event)) return;
    release(event);
    held = event.buttons;
    showChanges();
  });

  // The browser took the pointer away from the board.
  canvas.addEventListener('pointercancel', (event) => {
    if (!mouseLike(event) || !board.holdsPointer()) return;
    board.captureLost();
    showChanges();
  });
  canvas.addEventListener('lostpointercapture', (event) => {
    if (!mouseLike(event) || !board.holdsPointer()) return;
    if (event.buttons !== 0) {
      // Some browsers let the capture go whenever a button is released, even while another
      // one is still held; the board keeps the pointer until the last release.
      canvas.setPointerCapture(event.pointerId);
      return;
    }
    board.captureLost();
    showChanges();
  });

  canvas.addEventListener('pointerleave', (event) => {
    if (!mouseLike(event)) return;
    board.pointerLeft();
    showChanges();
  });

  // The right and the middle button belong to the board: no context menu, no pasting, no
  // scrolling by the middle button.
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('auxclick', (event) => event.preventDefault());
  canvas.addEventListener('mousedown', (event) => event.preventDefault());

  // A press or release elsewhere on the page, or a wheel turn anywhere, only closes the hint.
  const elsewhere = (event) => {
    if (event.target === canvas) return;
    board.otherInput();
    showChanges();
  };
  document.addEventListener('pointerdown', elsewhere, { capture: true });
  document.addEventListener('pointerup', elsewhere, { capture: true });
  document.addEventListener('wheel', () => {
    board.otherInput();
    showChanges();
  }, { capture: true, passive: true });

  // Another window took the pointer.
  window.addEventListener('blur', () => {
    if (!board.holdsPointer()) return;
    board.captureLost();
    showChanges();
  });
}
