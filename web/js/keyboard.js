// As KeyboardKind in keyboard.hpp.
const Kinds = [
  { type: "text", inputMode: "text" },
  { type: "password", inputMode: "text" },
  { type: "text", inputMode: "numeric" },
];

/** Phone keyboards and input methods talk only to a real input, so an unseen one mirrors the game's focused field. */
export class Keyboard {
  #input;
  #screen;
  #frames;
  #open = false;
  #known = "";

  constructor(input, canvas, screen, frames) {
    this.#input = input;
    this.#screen = screen;
    this.#frames = frames;
    for (const type of ["input", "keyup", "select"]) input.addEventListener(type, () => this.#report());
    document.addEventListener("selectionchange", () => this.#report());
    addEventListener("keydown", (event) => this.#keyDown(event));
    canvas.addEventListener("click", (event) => this.#raiseAfterTap(event));
  }

  /** In device pixels. The browser then keeps that spot clear of the phone's keyboard. */
  place(x, y, width, height) {
    const css = (pixels) => `${pixels / this.#screen.metrics.pixelRatio}px`;
    Object.assign(this.#input.style, { left: css(x), top: css(y), width: css(width), height: css(height) });
  }

  edit(kind, text, anchor, caret) {
    const input = this.#input;
    if (input.type !== Kinds[kind].type || input.inputMode !== Kinds[kind].inputMode) Object.assign(input, Kinds[kind]);
    // Writing even the same value would break off a composition.
    if (input.value !== text) input.value = text;
    const now = this.#state();
    if (now.anchor !== anchor || now.caret !== caret) {
      input.setSelectionRange(Math.min(anchor, caret), Math.max(anchor, caret), caret < anchor ? "backward" : "forward");
    }
    this.#known = JSON.stringify(this.#state());
    this.#open = true;
    input.focus();
  }

  close() {
    this.#open = false;
    this.#input.blur();
    this.#input.value = this.#known = "";
  }

  copy(text) {
    navigator.clipboard?.writeText(text).catch(() => {});
  }

  #state() {
    const { value: text, selectionStart: start, selectionEnd: end, selectionDirection } = this.#input;
    return selectionDirection === "backward" ? { text, anchor: end, caret: start } : { text, anchor: start, caret: end };
  }

  #report() {
    const state = this.#state();
    if (!this.#open || JSON.stringify(state) === this.#known) return;
    this.#known = JSON.stringify(state);
    this.#frames.send({ type: "edited", ...state });
  }

  #keyDown(event) {
    if (event.isComposing) return;
    if (event.key === "Escape" && !event.repeat) this.#frames.send({ type: "back" });
    if (!this.#open || (event.key !== "Enter" && event.key !== "Tab")) return;
    event.preventDefault();
    this.#frames.send({ type: event.key.toLowerCase(), shift: event.shiftKey });
  }

  /** A phone raises its keyboard for a new focus at the end of a tap, and the player may have put it away since. */
  #raiseAfterTap({ clientX, clientY }) {
    const { left, right, top, bottom } = this.#input.getBoundingClientRect();
    if (!this.#open || clientX < left || clientX > right || clientY < top || clientY > bottom) return;
    if (this.#screen.isPhone) this.#input.blur();
    this.#input.focus();
  }
}
