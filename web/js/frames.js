// A hidden page gets no animation frames, but a network game must go on.
const HiddenFrameMs = 50;
const LongestWaitMs = 3_600_000;

/** Hands the game its events, and gives it a frame whenever it wants one and at no other time. */
export class Frames {
  started = false;
  #game;
  #onState;
  #running = false;
  #fixedStep = false;
  #inGame = false;
  #shown = false;
  #events = [];
  #due = false;
  #timer = 0;
  #animationFrame = 0;

  /** `onState` hears "playing" after the first frame, and "ended" or "failed" after the last. */
  constructor(game, onState) {
    this.#game = game;
    this.#onState = onState;
    document.addEventListener("visibilitychange", () => this.#followVisibility());
    addEventListener("pagehide", () => this.send({ type: "pause" }));
    addEventListener("pageshow", (event) => event.persisted && this.#followVisibility());
  }

  start(fixedStep) {
    this.started = this.#running = true;
    this.#fixedStep = fixedStep;
    if (document.hidden) this.#events.push({ type: "pause" });
    this.wake();
  }

  /** Delivers at once, unless the game's own call caused the event: a phone opens its keyboard only during a touch. */
  send(event) {
    if (!this.#running) return;
    this.#events.push(event);
    if (!this.#inGame) this.#enter(() => this.#deliverEvents());
    this.wake();
  }

  wake() {
    if (!this.#running || this.#due) return;
    this.#cancel();
    this.#due = true;
    if (this.#fixedStep) this.#timer = setTimeout(() => this.runNow());
    else if (document.hidden) this.#timer = setTimeout(() => this.runNow(), HiddenFrameMs);
    else this.#animationFrame = requestAnimationFrame(() => this.runNow());
  }

  runNow() {
    if (!this.#running) return;
    this.#cancel();
    this.#enter(() => {
      this.#deliverEvents();
      const wait = this.#game.frame();
      if (wait === null) return this.#stop("ended");
      if (!this.#shown) this.#onState("playing");
      this.#shown = true;
      this.#sleep(wait * 1000);
    });
  }

  #sleep(ms) {
    if (ms <= 0) this.wake();
    else if (!this.#due) this.#timer = setTimeout(() => this.wake(), Math.min(ms, LongestWaitMs));
  }

  #deliverEvents() {
    while (this.#events.length > 0) this.#game.dispatch(this.#events.shift());
  }

  #enter(call) {
    this.#inGame = true;
    try {
      call();
    } catch (error) {
      this.#stop("failed");
      throw error;
    } finally {
      this.#inGame = false;
    }
  }

  #followVisibility() {
    this.#cancel();
    this.send({ type: document.hidden ? "pause" : "resume" });
  }

  #cancel() {
    clearTimeout(this.#timer);
    cancelAnimationFrame(this.#animationFrame);
    this.#due = false;
  }

  #stop(state) {
    this.#running = false;
    this.#cancel();
    this.#onState(state);
  }
}
