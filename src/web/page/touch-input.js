// SPDX-License-Identifier: GPL-3.0-or-later

// A finger on the board, handed to the board, which tells it as a mouse would (a finger that
// rests, one held long, one that drags: the board's own rule, the same wherever it runs). One
// finger at a time; further fingers are ignored until it lifts. Only on a fitted board, a second
// finger that comes down while the first still rests makes the two a zoom gesture
// (board-zoom.js), the page's own: the board hears of neither finger any more.

// zoom: the board's zoom gesture (BoardZoom), zoomAllowed(): whether the board is fitted.
export function attachTouch({ board, canvas, place, showChanges, zoom, zoomAllowed }) {
  // The finger the board follows: { id, client: its last viewport point }, or while two fingers
  // zoom { state: 'zooming' | 'zoomed', fingers: Map of pointer id to viewport point }.
  let touch = null;
  const clientPoint = (event) => ({ x: event.clientX, y: event.clientY });
  const startZoom = (event) => {
    board.fingerTakenByPage();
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
  const theFinger = (event) => event.pointerType === 'touch' && !zoomFinger(event) &&
                               touch?.id === event.pointerId;

  canvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'touch') return;
    event.preventDefault();
    if (touch?.id !== undefined && event.pointerId !== touch.id && board.fingerResting() &&
        zoomAllowed()) {
      startZoom(event);
      return;
    }
    if (touch || !event.isPrimary) return;
    const at = place.of(event);
    touch = { id: event.pointerId, client: clientPoint(event) };
    board.fingerDown(at.x, at.y, at.area, at.cssX, at.cssY);
    showChanges();
  });

  canvas.addEventListener('pointermove', (event) => {
    if (!theFinger(event)) return;
    touch.client = clientPoint(event);
    const at = place.of(event);
    board.fingerMoved(at.x, at.y, at.area, at.cssX, at.cssY);
    showChanges();
  });

  canvas.addEventListener('pointerup', (event) => {
    if (!theFinger(event)) return;
    const at = place.of(event);
    touch = null;
    board.fingerUp(at.x, at.y, at.area);
    showChanges();
  });

  canvas.addEventListener('pointercancel', (event) => {
    if (!theFinger(event)) return;
    touch = null;
    board.fingerCancelled();
    showChanges();
  });

  // Older touch browsers scroll or zoom unless the touch itself is held back.
  canvas.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
}
