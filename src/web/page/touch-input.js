// SPDX-License-Identifier: GPL-3.0-or-later

// A finger on the board, told to the board as a mouse would tell it. A touch has no hover, so
// the board hears of the finger only once the touch shows what it is:
// - the finger moves: a move to where it came down, a left press there, then its moves: the
//   piece under it follows with the spot it was taken at kept under the finger;
// - the finger rests for the long-press time: a right click where it rests, as a desktop's
//   press-and-hold gives one (an edge turns over); if it moves on afterwards, it drags from
//   where it rested, as above;
// - the finger lifts before either: a left click.
// One finger at a time; further fingers are ignored until it lifts. Only on a fitted board, a
// second finger that comes down while the first still rests makes the two a zoom gesture
// (board-zoom.js): the board hears of neither finger.

import { CoreButton, Shift } from './abi-codes.js';

const longPressMs = 500;
// How far a resting finger may wander, in CSS pixels, and still count as resting.
const restingSlop = 8;

function wandered(from, to) {
  return Math.hypot(to.cssX - from.cssX, to.cssY - from.cssY) > restingSlop;
}

// zoom: the board's zoom gesture (BoardZoom), zoomAllowed(): whether the board is fitted.
export function attachTouch({ board, canvas, place, showChanges, zoom, zoomAllowed }) {
  // { id, state: 'resting' | 'dragging' | 'held', at, client, timer }, or while two fingers
  // zoom { state: 'zooming' | 'zoomed', fingers: Map of pointer id to viewport point }
  let touch = null;
  const clientPoint = (event) => ({ x: event.clientX, y: event.clientY });
  const startZoom = (event) => {
    clearTimeout(touch.timer);
    touch = {
      state: 'zooming',
      fingers: new Map([[touch.id, touch.client], [event.pointerId, clientPoint(event)]]),
    };
    zoom.start(...touch.fingers.values());
  };
  // Fingers of a zoom gesture: moves go to the gesture until one lifts; then the board is
  // drawn afresh and the rest of the gesture's fingers are ignored until the last lifts.
  const zoomFinger = (event) => {
    if (touch?.state !== 'zooming' && touch?.state !== 'zoomed') return false;
    if (!touch.fingers.has(event.pointerId)) return true;
    if (event.type === 'pointermove') {
      if (touch.state === 'zooming') {
        touch.fingers.set(event.pointerId, clientPoint(event));
        zoom.move(...touch.fingers.values());
      }
      return true;
    }
    // The finger lifted or was taken away.
    if (touch.state === 'zooming') zoom.end();
    touch.state = 'zoomed';
    touch.fingers.delete(event.pointerId);
    if (touch.fingers.size === 0) touch = null;
    return true;
  };

  const position = (event) => place.of(event);
  const pressLeft = (at) => {
    board.pointerMoved(at.x, at.y, at.area, 0);
    board.buttonPressed(CoreButton.left, at.x, at.y, at.area, Shift.left);
  };
  const finish = () => {
    clearTimeout(touch.timer);
    touch = null;
    board.pointerLeft();
  };

  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    event.preventDefault();
    if (touch?.state === 'resting' && event.pointerId !== touch.id && zoomAllowed()) {
      startZoom(event);
      return;
    }
    if (touch || !event.isPrimary) return;
    const at = position(event);
    touch = { id: event.pointerId, state: 'resting', at, client: clientPoint(event), timer: 0 };
    touch.timer = setTimeout(() => {
      touch.state = 'held';
      board.pointerMoved(at.x, at.y, at.area, 0);
      board.buttonPressed(CoreButton.right, at.x, at.y, at.area, Shift.right);
      board.buttonReleased(CoreButton.right, at.x, at.y, at.area);
      showChanges();
    }, longPressMs);
  });

  canvas.addEventListener('pointermove', (event) => {
    if (event.pointerType !== 'touch' || zoomFinger(event)) return;
    if (!touch || event.pointerId !== touch.id) return;
    const at = position(event);
    if (touch.state !== 'dragging') {
      touch.client = clientPoint(event);
      if (!wandered(touch.at, at)) return;
      clearTimeout(touch.timer);
      pressLeft(touch.at);
      touch.state = 'dragging';
    }
    board.pointerMoved(at.x, at.y, at.area, Shift.left);
    showChanges();
  });

  canvas.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'touch' || zoomFinger(event)) return;
    if (!touch || event.pointerId !== touch.id) return;
    const at = position(event);
    if (touch.state === 'resting') pressLeft(touch.at);
    if (touch.state !== 'held') board.buttonReleased(CoreButton.left, at.x, at.y, at.area);
    finish();
    showChanges();
  });

  canvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType !== 'touch' || zoomFinger(event)) return;
    if (!touch || event.pointerId !== touch.id) return;
    if (board.holdsPointer()) board.captureLost();
    finish();
    showChanges();
  });

  // Older touch browsers scroll or zoom unless the touch itself is held back.
  canvas.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
}
