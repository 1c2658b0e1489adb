import readline from "node:readline";
import { Patience, until } from "./common.js";

/**
 * How long output may still come after a program has exited. A child of its own that keeps the program's output open
 * would otherwise hold back the end for as long as that child lives.
 */
const Drain = 1000;

/**
 * A spawned program, followed to its end, with the `lines` of its standard error when that is a pipe. A wait for
 * something from it fails at once when the program could not start or has ended, saying how and what it printed, where
 * a plain wait would go on until its time-out.
 */
export class Spawned {
  lines = [];
  #child;
  #name;
  #end;

  /** `name` says which program it is. */
  constructor(child, name = child.spawnfile) {
    [this.#child, this.#name] = [child, name];
    if (child.stderr) readline.createInterface(child.stderr).on("line", (line) => this.lines.push(line));
    /** Settles, and never rejects, once the program has ended, as `{ code, signal }`, or could not start: `{ error }`. */
    this.ended = new Promise((resolve) => {
      const end = (how) => {
        this.#end ??= how;
        resolve(this.#end);
      };
      // A program that never started has no id. Other errors, such as a signal that could not be sent, end nothing.
      child.on("error", (error) => child.pid === undefined && end({ error }));
      child.once("close", (code, signal) => end({ code, signal }));
      child.once("exit", (code, signal) => {
        const drained = setTimeout(() => {
          for (const stream of child.stdio) stream?.destroy();
          end({ code, signal });
        }, Drain);
        child.once("close", () => clearTimeout(drained));
      });
    });
  }

  /**
   * Sends `signal` to the program while it runs. Node would send a signal for one that never started to the whole
   * process group, the tests' own runner with it.
   */
  kill(signal = "SIGTERM") {
    if (this.#child.pid !== undefined && !this.hasEnded) this.#child.kill(signal);
  }

  get hasEnded() {
    return this.#end !== undefined;
  }

  /** "could not start: spawn … ENOENT", "ended with 3" or "was ended by SIGKILL". */
  get howItEnded() {
    const { error, code, signal } = this.#end ?? {};
    if (error) return `could not start: ${error.message}`;
    return signal ? `was ended by ${signal}` : `ended with ${code}`;
  }

  /**
   * Gives what `work` gives, unless the program ends first: then it fails at once. `work` gets an `AbortSignal` that
   * aborts when this is over, to stop what it started.
   */
  async during(what, work) {
    const over = new AbortController();
    const ended = this.ended.then(() => Promise.reject(this.#endedBefore(what)));
    try {
      return await Promise.race([work(over.signal), ended]);
    } finally {
      over.abort();
    }
  }

  /**
   * Polls `probe` as `until` does, but fails at once when the program ends first. What it left behind may hold what
   * was wanted, so the probe has a last look then.
   */
  async until(what, probe, seconds = Patience) {
    try {
      return await this.during(what, (signal) => until(what, probe, seconds, signal));
    } catch (error) {
      if (!this.hasEnded) throw error;
      const found = await Promise.resolve().then(probe).catch(() => undefined);
      if (found) return found;
      throw this.#endedBefore(what);
    }
  }

  #endedBefore(what) {
    const lines = this.lines.slice(-40);
    const printed = lines.length > 0 ? `It printed:\n${lines.join("\n")}` : "It printed nothing.";
    return new Error(`Gave up waiting for ${what}: ${this.#name} ${this.howItEnded}. ${printed}`);
  }
}
