// SPDX-License-Identifier: GPL-3.0-or-later

// The running board in its WebAssembly module, behind plain methods. Every method that hands
// the board an event changes only the board; the page shows the result afterwards
// (see showChanges in main.js).

export class Board {
  // Starts the board in the language the browser prefers (navigator.languages) or that `chosen`
  // (?lang= in the address) names.
  constructor(module, { preferred = [], chosen = '' } = {}) {
    this.module = module;
    module.ccall('avl_start', null, ['string', 'string'], [preferred.join(','), chosen]);
  }

  // The code of the board's language, "de" or "en".
  language() {
    return this.module.UTF8ToString(this.module._avl_language());
  }

  // A message of the page in the board's language, from its German text.
  tr(german) {
    return this.module.ccall('avl_tr', 'string', ['string'], [german]);
  }

  caption() {
    return this.module.UTF8ToString(this.module._avl_caption());
  }

  // The menu bar's item tree: [{name, caption, items?}, ...].
  menu() {
    return JSON.parse(this.module.UTF8ToString(this.module._avl_menu()));
  }

  // The cases a lesson can set as tasks, in menu order: [{number, caption}], the caption in the
  // board's language.
  taskCases() {
    return JSON.parse(this.module.UTF8ToString(this.module._avl_task_cases()));
  }

  // A lesson's text as the core reads it for a package: {text (canonical, '' where it cannot be
  // read), problem, scorm12Refusal ('' where it fits SCORM 1.2)}.
  lessonDraft(text) {
    return JSON.parse(this.module.ccall('avl_lesson_draft', 'string', ['string'], [text]));
  }

  // The messages of the page's own controls: {tools, fit, fitDescription, copyLink,
  // copyLinkDescription, commands: {undo, redo, check, clickToMove: {label, tooltip, keys}}}.
  pageTexts() {
    return JSON.parse(this.module.UTF8ToString(this.module._avl_page_texts()));
  }

  minimumClientSize() {
    return {
      width: this.module._avl_minimum_client_width(),
      height: this.module._avl_minimum_client_height(),
    };
  }

  resize(width, height) {
    this.module._avl_resize(width, height);
  }

  setScale(scale) {
    this.module._avl_set_scale(scale);
  }

  pointerMoved(x, y, area, shift) {
    this.module._avl_pointer_moved(x, y, area, shift);
  }

  pointerLeft() {
    this.module._avl_pointer_left();
  }

  buttonPressed(button, x, y, area, shift) {
    this.module._avl_button_pressed(button, x, y, area, shift);
  }

  buttonReleased(button, x, y, area) {
    this.module._avl_button_released(button, x, y, area);
  }

  // Whether the board took the key: a NamedKey code, or NamedKey.none and the code point of its
  // character; shift holds the modifiers (Shift codes).
  keyPressed(named, character, shift) {
    return this.module._avl_key_pressed(named, character, shift) !== 0;
  }

  keyReleased(named, character, shift) {
    return this.module._avl_key_released(named, character, shift) !== 0;
  }

  // A finger on the board: where it is on the board as for the pointer, and on the page in CSS
  // pixels. The board tells a finger that rests, one held long and one that drags apart.
  fingerDown(x, y, area, cssX, cssY) {
    this.module._avl_finger_down(x, y, area, cssX, cssY);
  }

  fingerMoved(x, y, area, cssX, cssY) {
    this.module._avl_finger_moved(x, y, area, cssX, cssY);
  }

  fingerUp(x, y, area) {
    this.module._avl_finger_up(x, y, area);
  }

  fingerCancelled() {
    this.module._avl_finger_cancelled();
  }

  // The page takes the finger for its own gesture: the board hears nothing more of it.
  fingerTakenByPage() {
    this.module._avl_finger_taken_by_page();
  }

  // Whether a finger rests on the board, so that a second one may still start the page's zoom.
  fingerResting() {
    return this.module._avl_finger_resting() !== 0;
  }

  otherInput() {
    this.module._avl_other_input();
  }

  captureLost() {
    this.module._avl_capture_lost();
  }

  tick() {
    this.module._avl_tick();
  }

  // Runs the command of the menu item with this name.
  choose(name) {
    return this.module.ccall('avl_choose', 'number', ['string'], [name]) === 1;
  }

  // Paints what changed; returns the changed areas as [x, y, width, height] in canvas (device)
  // pixels.
  repaint() {
    const count = this.module._avl_repaint();
    if (count === 0) return [];
    const first = this.module._avl_changed_areas() >> 2;
    const words = this.module.HEAP32;
    const areas = [];
    for (let i = 0; i < count; ++i) {
      const at = first + 4 * i;
      areas.push([words[at], words[at + 1], words[at + 2], words[at + 3]]);
    }
    return areas;
  }

  // The canvas's size in device pixels, which the frame takes on its next repaint.
  canvasSize() {
    return { width: this.module._avl_canvas_width(), height: this.module._avl_canvas_height() };
  }

  // The frame as the canvas takes it: the board's own frame in the module's memory, which the
  // board draws in the canvas's byte order; as of the last repaint.
  canvasPixels() {
    const { width, height } = this.canvasSize();
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer,
                                        this.module._avl_canvas_bytes(), width * height * 4);
    return { width, height, bytes };
  }

  cursor() {
    return this.module._avl_cursor();
  }

  dragging() {
    return this.module._avl_dragging() !== 0;
  }

  holdsPointer() {
    return this.module._avl_holds_pointer() !== 0;
  }

  // The open hint, or null.
  hint() {
    const text = this.module.UTF8ToString(this.module._avl_hint_text());
    if (!text) return null;
    return { text, x: this.module._avl_hint_x(), y: this.module._avl_hint_y() };
  }

  // The status area: the last message announced and how many were announced so far.
  status() {
    return {
      text: this.module.UTF8ToString(this.module._avl_status_text()),
      count: this.module._avl_status_count(),
    };
  }

  // A message of the page's own, announced in the status area.
  announce(message) {
    this.module.ccall('avl_announce', null, ['string'], [message]);
  }

  // Undo and redo for the page's own controls: whether the board went back (or forth).
  undo() {
    return this.module._avl_undo() !== 0;
  }

  redo() {
    return this.module._avl_redo() !== 0;
  }

  // Whether Undo and Redo can do something now.
  canUndo() {
    return this.module._avl_can_undo() !== 0;
  }

  canRedo() {
    return this.module._avl_can_redo() !== 0;
  }

  // Whether the board is at rest: no drag and no run of arrow presses is open, so what it shows
  // is a step and may go into the address.
  atRest() {
    return this.module._avl_at_rest() !== 0;
  }

  // The board's layout code now, or '' when a piece lies beyond what a code holds.
  layoutCode() {
    return this.module.UTF8ToString(this.module._avl_layout_code());
  }

  // Why the board has no layout code now, or ''.
  layoutCodeProblem() {
    return this.module.UTF8ToString(this.module._avl_layout_code_problem());
  }

  // Starts from a link's code: '' when the board took it (its history starts there), else why
  // it could not be read (the board is as it was).
  openCode(code) {
    return this.module.ccall('avl_open_code', 'string', ['string'], [code]);
  }

  // Why a text is no layout code the board can read, or ''.
  codeProblem(text) {
    return this.module.ccall('avl_code_problem', 'string', ['string'], [text]);
  }

  // Text from the clipboard: a Pasted code (a refusal is announced by the board itself).
  paste(text) {
    return this.module.ccall('avl_paste', 'number', ['string'], [text]);
  }

  // What the board asked of the page since the last call: a HostRequest code.
  hostRequest() {
    return this.module._avl_host_request();
  }

  // The board for the clipboard at the current scale: its picture as ImageData-ready RGBA
  // (copied out of the module's memory), its SVG drawing, and its code ('' when it has none,
  // which the board then says in the status area).
  copy() {
    this.module._avl_copy();
    const width = this.module._avl_copy_width();
    const height = this.module._avl_copy_height();
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer,
                                        this.module._avl_copy_bytes(), width * height * 4)
      .slice();
    return {
      width, height, bytes,
      drawing: this.module.UTF8ToString(this.module._avl_copy_drawing()),
      code: this.module.UTF8ToString(this.module._avl_copy_code()),
    };
  }

  // Milliseconds until tick() has something to do (the hint, the verdict, a finger's long
  // press), or -1.
  tickWaitMs() {
    return this.module._avl_tick_wait_ms();
  }

  // The pieces as assistive technology is told of them, where they lie, the order Tab visits
  // them and the focused one: {focused, order: [id, ...], pieces: [{id, role, roleDescription,
  // name, place, description, rect: [left, top, width, height]}, ...]}.
  // The same object comes back for as long as nothing of it changed.
  pieces() {
    // The board has given no text yet when it is first asked, so the first call reads it.
    if (this.module._avl_pieces_changed()) {
      this.piecesRead = JSON.parse(this.module.UTF8ToString(this.module._avl_pieces_given()));
    }
    return this.piecesRead;
  }

  // The page's element of the piece with this id took the keyboard focus.
  focusPiece(id) {
    return this.module.ccall('avl_focus_piece', 'number', ['string'], [id]) === 1;
  }

  // Whether the board has the keyboard: the focus is in the board's area.
  setBoardFocused(focused) {
    this.module._avl_set_board_focused(focused ? 1 : 0);
  }

  boardFocused() {
    return this.module._avl_board_focused() !== 0;
  }

  // Clicking instead of dragging.
  clickToMove() {
    return this.module._avl_click_to_move() !== 0;
  }

  setClickToMove(on) {
    this.module._avl_set_click_to_move(on ? 1 : 0);
  }

  // The check, as Ctrl+Enter does it: the verdict is announced and shown for a while.
  check() {
    this.module._avl_check();
  }

  // The verdict shown, with where its panel's corner goes (board pixels), or null.
  verdict() {
    const text = this.module.UTF8ToString(this.module._avl_verdict_text());
    if (!text) return null;
    return { text, x: this.module._avl_verdict_x(), y: this.module._avl_verdict_y() };
  }

  // --- A lesson ---

  // A lesson's canonical text, under which the page keeps its progress; '' for a text that
  // cannot be read.
  lessonTextOf(text) {
    return this.module.ccall('avl_lesson_text_of', 'string', ['string'], [text]);
  }

  // The lesson that the toolbar's "Üben" starts.
  defaultLessonText() {
    return this.module.UTF8ToString(this.module._avl_default_lesson_text());
  }

  // Starts a lesson where `saved` (a progress string, or '') says it stands: '' or why the text
  // cannot be read (nothing changes then). A saved progress that cannot be taken up is announced,
  // and the lesson starts at its first task (savedProgressRefused()).
  startLesson(text, saved = '') {
    return this.module.ccall('avl_start_lesson', 'string', ['string', 'string'], [text, saved]);
  }

  // A course's saved progress of the lesson taken up: '' or why not (nothing changes then).
  restoreProgress(text, saved) {
    return this.module.ccall('avl_restore_progress', 'string', ['string', 'string'],
                             [text, saved]);
  }

  leaveLesson() {
    this.module._avl_leave_lesson();
  }

  inLesson() {
    return this.module._avl_in_lesson() !== 0;
  }

  // The panel: {inLesson, text, finished, canCheck, canShowSolution, canGoOn, canStartAgain,
  // readOnly, showing, savedProgressRefused}. The same object comes back for as long as nothing
  // of it changed.
  lessonPanel() {
    const text = this.module.UTF8ToString(this.module._avl_lesson_panel());
    if (text !== this.panelText) {
      this.panelText = text;
      this.panelRead = JSON.parse(text);
    }
    return this.panelRead;
  }

  showSolution() {
    this.module._avl_show_solution();
  }

  nextTask() {
    this.module._avl_next_task();
  }

  startAgain() {
    this.module._avl_start_again();
  }

  // A new number whenever the progress changed, and what changed it (a ProgressChange code).
  progressChanges() {
    return this.module._avl_progress_changes();
  }

  lastProgressChange() {
    return this.module._avl_last_progress_change();
  }

  progressText() {
    return this.module.UTF8ToString(this.module._avl_progress_text());
  }

  // Whether the progress the lesson started with could not be taken up: then it is left as it
  // is until the student starts again.
  savedProgressRefused() {
    return this.module._avl_saved_progress_refused() !== 0;
  }

  // The running lesson: {text (canonical), title, mastery (0..100 or null), scorm12Refusal}, or
  // null.
  lessonAbout() {
    const text = this.module.UTF8ToString(this.module._avl_lesson_about());
    return text ? JSON.parse(text) : null;
  }

  // The running lesson as a course reports it: {current, finished, score, tasks: [{title,
  // tries, solved, solutionShown, credit, lastCode, checked}]}, or null.
  lessonState() {
    const text = this.module.UTF8ToString(this.module._avl_lesson_state());
    return text ? JSON.parse(text) : null;
  }

  setReducedMotion(reduced) {
    this.module._avl_set_reduced_motion(reduced ? 1 : 0);
  }

  setLessonReadOnly(readOnly) {
    this.module._avl_set_lesson_read_only(readOnly ? 1 : 0);
  }
}

// The board's WebAssembly, carried in the page gzip-compressed and in base64.
async function inlinedWasm() {
  const text = document.getElementById('board-wasm').textContent;
  const packed = atob(text);
  const bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Response(unpacked).arrayBuffer();
}

// The module's script defines createBoardModule as a page-wide name before this module runs.
// The page instantiates the WebAssembly itself and lets go of its bytes: handed to the module as
// they are, they would stay in memory as long as the page. `languages`: what the Board
// constructor takes.
export async function loadBoard(languages) {
  let wasm = await inlinedWasm();
  const module = await new Promise((resolve, reject) => {
    globalThis.createBoardModule({
      instantiateWasm(imports, receiveInstance) {
        // The bytes are copied when the call is made.
        WebAssembly.instantiate(wasm, imports)
          .then(({ instance }) => receiveInstance(instance), reject);
        wasm = null;
        return {};
      },
    }).then(resolve, reject);
  });
  return new Board(module, languages);
}
