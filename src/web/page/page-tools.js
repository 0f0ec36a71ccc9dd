// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own controls, outside the board, in a toolbar beside the menu bar: the switch
// between the fitted board and the board at its own size (1:1), and the commands that touch
// users have no keys for (undo, redo, copying a link, checking the board, practising). A toolbar is one stop
// for Tab; Left and Right (Home, End) move between its controls, Space or Enter works one.

export class PageTools {
  constructor(toolbar, texts, { fitted, onFitChange }) {
    this.toolbar = toolbar;
    toolbar.setAttribute('role', 'toolbar');
    toolbar.setAttribute('aria-label', texts.tools);
    toolbar.setAttribute('aria-orientation', 'horizontal');
    this.fitSwitch = this.addButton('fit-switch', texts.fit, texts.fitDescription);
    this.fitSwitch.addEventListener('click', () => {
      this.setFitted(!this.fitted);
      onFitChange(this.fitted);
    });
    this.setFitted(fitted);
    toolbar.addEventListener('keydown', (event) => this.key(event));
  }

  addButton(id, caption, description) {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = id;
    button.textContent = caption;
    button.title = description;
    button.tabIndex = this.buttons().length === 0 ? 0 : -1;
    this.toolbar.append(button);
    return button;
  }

  // A button that runs a command when clicked, while it is enabled. A disabled one keeps its
  // place among the toolbar's stops (aria-disabled, not disabled), so that the focus stays on it
  // when the last step is undone.
  addCommand(id, caption, description, run) {
    const button = this.addButton(id, caption, description);
    button.addEventListener('click', () => {
      if (button.getAttribute('aria-disabled') !== 'true') run();
    });
    return button;
  }

  // A button for one of the board's commands, captioned, described and given its keys as the
  // board's command row says (PageTexts: {label, tooltip, keys}).
  addBoardCommand(id, texts, run) {
    const button = this.addCommand(id, texts.label, texts.tooltip, run);
    button.setAttribute('aria-keyshortcuts', texts.keys);
    return button;
  }

  static setEnabled(button, enabled) {
    button.setAttribute('aria-disabled', String(!enabled));
  }

  buttons() {
    return [...this.toolbar.querySelectorAll('button')];
  }

  setFitted(fitted) {
    this.fitted = fitted;
    this.fitSwitch.setAttribute('aria-pressed', String(fitted));
  }

  // One control of the toolbar takes Tab's stop: the one the arrows moved to last.
  key(event) {
    const buttons = this.buttons();
    const at = buttons.indexOf(document.activeElement);
    if (at < 0) return;
    const targets = {
      ArrowRight: (at + 1) % buttons.length,
      ArrowLeft: (at - 1 + buttons.length) % buttons.length,
      Home: 0,
      End: buttons.length - 1,
    };
    if (!(event.key in targets)) return;
    event.preventDefault();
    this.focusButton(buttons[targets[event.key]]);
  }

  // A control takes the focus, and with it the toolbar's stop for Tab.
  focusButton(target) {
    for (const button of this.buttons()) button.tabIndex = button === target ? 0 : -1;
    target.focus();
  }
}
