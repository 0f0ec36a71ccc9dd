// SPDX-License-Identifier: GPL-3.0-or-later

// The window's menu bar, built from the board's menu tree, working as a desktop menu bar does:
// - a command on the bar acts on a click; an item with items of its own opens its drop-down on
//   a press and closes it on the next; while one is open, pointing at another item of the bar
//   opens that one instead;
// - in a drop-down, pointing at an item highlights it and opens it if it has items; a command
//   acts when the button is released on it;
// - keys: Left and Right along the bar (and from drop-down to drop-down), Up and Down within a
//   drop-down, Right and Left into and out of a nested one, Enter or Space to choose or open,
//   Esc to close one level, Tab to leave; F10 goes to the bar;
// - a press anywhere else closes the menus, and the board does not see that press.
// Roles and states follow the ARIA menu pattern: menubar, menu, menuitem, aria-haspopup and
// aria-expanded.

let nextId = 0;

export class MenuBar {
  constructor(bar, tree, { onCommand, onOpen }) {
    this.bar = bar;
    this.onCommand = onCommand;
    this.onOpen = onOpen;
    this.items = new Map();  // element -> { item, menu (the element holding it), submenu }
    this.openers = [];       // the items whose drop-downs are open, from the bar inwards
    this.barActive = false;  // a drop-down was opened with the pointer; the bar follows it
    bar.setAttribute('aria-orientation', 'horizontal');
    this.fill(bar, tree);
    this.barItems()[0]?.setAttribute('tabindex', '0');
    this.listen();
  }

  isOpen() {
    return this.openers.length > 0;
  }

  // ---------------------------------------------------------------------------------------------
  // Building

  fill(menu, items) {
    for (const item of items) {
      const entry = document.createElement('div');
      entry.className = 'menu-entry';
      entry.setAttribute('role', 'none');
      const element = document.createElement('div');
      element.setAttribute('role', 'menuitem');
      element.setAttribute('tabindex', '-1');
      element.id = `menu-item-${++nextId}`;
      element.dataset.name = item.name;
      element.textContent = item.caption;
      entry.append(element);
      let submenu = null;
      if (item.items) {
        submenu = document.createElement('div');
        submenu.setAttribute('role', 'menu');
        submenu.id = `menu-${nextId}`;
        submenu.setAttribute('aria-labelledby', element.id);
        submenu.hidden = true;
        element.setAttribute('aria-haspopup', 'menu');
        element.setAttribute('aria-expanded', 'false');
        element.setAttribute('aria-controls', submenu.id);
        // The arrow beside an item that opens a drop-down is drawn, not read: no part of its name.
        const arrow = document.createElement('span');
        arrow.className = 'submenu-arrow';
        arrow.setAttribute('aria-hidden', 'true');
        element.append(arrow);
        entry.append(submenu);
        this.fill(submenu, item.items);
      }
      this.items.set(element, { item, menu, submenu });
      menu.append(entry);
    }
  }

  barItems() {
    return this.itemsOf(this.bar);
  }

  itemsOf(menu) {
    return [...menu.children].map((entry) => entry.firstElementChild);
  }

  // ---------------------------------------------------------------------------------------------
  // Opening and closing

  // How deep an item lies: 0 on the bar, 1 in a drop-down of the bar, and so on.
  depthOf(element) {
    let depth = 0;
    for (let menu = this.items.get(element).menu; menu !== this.bar;
         menu = this.items.get(this.openerOf(menu)).menu) {
      ++depth;
    }
    return depth;
  }

  openerOf(menu) {
    return document.getElementById(menu.getAttribute('aria-labelledby'));
  }

  open(element) {
    const depth = this.depthOf(element);
    if (this.openers[depth] === element) {
      this.closeFrom(depth + 1);
      return;
    }
    this.closeFrom(depth);
    const { submenu } = this.items.get(element);
    submenu.hidden = false;
    this.keepInView(submenu, depth);
    element.setAttribute('aria-expanded', 'true');
    this.openers.push(element);
    if (depth === 0) this.onOpen();
  }

  // A drop-down that would reach beyond the window's right edge (a narrow screen) moves left
  // as far as it must; a nested one opens on the left of the menu it comes from instead.
  keepInView(submenu, depth) {
    submenu.style.left = '';
    submenu.style.right = '';
    const room = document.documentElement.clientWidth;
    const box = submenu.getBoundingClientRect();
    if (box.right <= room) return;
    if (depth === 0) {
      submenu.style.left = `${Math.max(room - box.right, -box.left)}px`;
    } else {
      submenu.style.left = 'auto';
      submenu.style.right = '100%';
    }
  }

  closeFrom(depth) {
    while (this.openers.length > depth) {
      const element = this.openers.pop();
      this.items.get(element).submenu.hidden = true;
      element.setAttribute('aria-expanded', 'false');
    }
  }

  closeAll() {
    this.closeFrom(0);
    this.barActive = false;
  }

  // Leaves the menu bar: the keys go back to the page.
  leave() {
    this.closeAll();
    if (this.bar.contains(document.activeElement)) document.activeElement.blur();
  }

  // The keyboard to the bar, its first entry highlighted (F10, as the board asks).
  focusFirst() {
    this.focus(this.barItems()[0]);
  }

  choose(element) {
    const { item } = this.items.get(element);
    this.leave();
    this.onCommand(item.name);
  }

  // ---------------------------------------------------------------------------------------------
  // Focus

  focus(element) {
    if (this.depthOf(element) === 0) {
      for (const item of this.barItems()) item.setAttribute('tabindex', item === element ? '0' : '-1');
    }
    element.focus({ preventScroll: true });
  }

  // The bar's item next to this one (step +1 or -1), wrapping round.
  besideOnBar(element, step) {
    const items = this.barItems();
    return items[(items.indexOf(element) + step + items.length) % items.length];
  }

  // Moves along the bar; an open drop-down moves along with it.
  moveAlongBar(fromBarItem, step) {
    const wasOpen = this.isOpen();
    const target = this.besideOnBar(fromBarItem, step);
    this.closeFrom(0);
    this.focus(target);
    if (wasOpen && this.items.get(target).submenu) {
      this.open(target);
      this.focus(this.itemsOf(this.items.get(target).submenu)[0]);
    }
  }

  // ---------------------------------------------------------------------------------------------
  // Events

  listen() {
    this.bar.addEventListener('pointerdown', (event) => this.pressed(event));
    this.bar.addEventListener('pointerup', (event) => this.released(event));
    this.bar.addEventListener('click', (event) => this.clicked(event));
    this.bar.addEventListener('pointerover', (event) => this.pointed(event));
    this.bar.addEventListener('keydown', (event) => this.key(event));
    this.bar.addEventListener('focusout', (event) => {
      if (!this.bar.contains(event.relatedTarget) && !this.barActive) this.closeAll();
    });
    document.addEventListener('pointerdown', (event) => {
      if (this.bar.contains(event.target) || (!this.isOpen() && !this.barActive)) return;
      const wasOpen = this.isOpen();
      this.leave();
      if (wasOpen) {
        event.preventDefault();
        event.stopPropagation();
      }
    }, { capture: true });
  }

  itemOf(event) {
    const element = event.target.closest?.('[role="menuitem"]');
    return element && this.items.has(element) ? element : null;
  }

  pressed(event) {
    const element = this.itemOf(event);
    if (!element || event.button !== 0) return;
    event.preventDefault();  // the focus follows the menu, not the press
    const { submenu } = this.items.get(element);
    if (this.depthOf(element) === 0) {
      if (!submenu) return;  // a command on the bar acts on the click
      this.focus(element);
      if (this.openers[0] === element) {
        this.leave();
      } else {
        this.open(element);
        this.barActive = true;
      }
    } else if (submenu) {
      this.focus(element);
      if (this.openers.at(-1) !== element) this.open(element);
    }
  }

  released(event) {
    const element = this.itemOf(event);
    if (!element || event.button !== 0) return;
    if (this.depthOf(element) > 0 && !this.items.get(element).submenu) this.choose(element);
  }

  clicked(event) {
    const element = this.itemOf(event);
    if (!element || event.button !== 0) return;
    if (this.depthOf(element) === 0 && !this.items.get(element).submenu) this.choose(element);
  }

  pointed(event) {
    const element = this.itemOf(event);
    if (!element) return;
    const depth = this.depthOf(element);
    const { submenu } = this.items.get(element);
    if (depth === 0) {
      if (!this.barActive || this.openers[0] === element) return;
      this.closeFrom(0);
      this.focus(element);
      if (submenu) this.open(element);
      return;
    }
    this.focus(element);
    if (submenu) {
      this.open(element);
    } else {
      this.closeFrom(depth);
    }
  }

  key(event) {
    const element = this.itemOf(event);
    if (!element || event.defaultPrevented) return;
    const depth = this.depthOf(element);
    const { menu, submenu } = this.items.get(element);
    const openInto = () => {
      this.open(element);
      this.focus(this.itemsOf(submenu)[0]);
    };
    let handled = true;
    switch (event.key) {
      case 'ArrowRight':
        if (depth > 0 && submenu) {
          openInto();
        } else {
          this.moveAlongBar(this.openers[0] ?? element, +1);
        }
        break;
      case 'ArrowLeft':
        if (depth > 1) {
          const opener = this.openerOf(menu);
          this.closeFrom(depth - 1);
          this.focus(opener);
        } else {
          this.moveAlongBar(this.openers[0] ?? element, -1);
        }
        break;
      case 'ArrowDown':
      case 'ArrowUp': {
        if (depth === 0) {
          if (!submenu) break;
          this.open(element);
          const items = this.itemsOf(submenu);
          this.focus(event.key === 'ArrowDown' ? items[0] : items.at(-1));
          break;
        }
        const items = this.itemsOf(menu);
        const step = event.key === 'ArrowDown' ? 1 : -1;
        this.closeFrom(depth);
        this.focus(items[(items.indexOf(element) + step + items.length) % items.length]);
        break;
      }
      case 'Home':
      case 'End': {
        const items = depth === 0 ? this.barItems() : this.itemsOf(menu);
        this.focus(event.key === 'Home' ? items[0] : items.at(-1));
        break;
      }
      case 'Enter':
      case ' ':
        if (submenu) {
          openInto();
        } else {
          this.choose(element);
        }
        break;
      case 'Escape':
        if (depth === 0) {
          if (this.isOpen()) {
            this.closeAll();
          } else {
            this.leave();
          }
        } else {
          const opener = this.openerOf(menu);
          this.closeFrom(depth - 1);
          if (depth === 1) this.barActive = false;
          this.focus(opener);
        }
        break;
      case 'Tab':
        this.closeAll();
        handled = false;
        break;
      default:
        handled = false;
    }
    if (handled) {
      event.preventDefault();
      event.stopPropagation();
    }
  }
}
