const Guard = "quendari";

/** Makes the browser's back button the game's back key, by keeping an entry of our own on top of the history. */
export class BackButton {
  #listening = new AbortController();

  constructor(frames) {
    const { signal } = this.#listening;
    // Browsers skip an entry that a page added before it was touched.
    addEventListener("pointerup", () => this.#guard(), { signal });
    const wentBack = () => {
      if (history.state === Guard) return;
      this.#guard();
      frames.send({ type: "back" });
    };
    addEventListener("popstate", wentBack, { signal });
  }

  /** From now on the button leaves the page. */
  release() {
    this.#listening.abort();
    if (history.state === Guard) history.back();
  }

  #guard() {
    if (history.state !== Guard) history.pushState(Guard, "");
  }
}
