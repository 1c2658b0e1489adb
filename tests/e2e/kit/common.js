import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";

export { sleep };

export const root = fileURLToPath(new URL("../../..", import.meta.url));
/** The desktop build under test, and the browser's. */
export const build = path.resolve(root, process.env.QUENDARI_BUILD ?? "build/release");
export const webBuild = path.resolve(root, process.env.QUENDARI_WEB_BUILD ?? "build/web");

/** How many seconds a wait may take. It only ends a hang, so it is generous. */
export const Patience = Number(process.env.QUENDARI_PATIENCE ?? 120);

/** Polls until `probe` gives something true, and returns that. An abort of `signal` stops the polling. */
export async function until(what, probe, seconds = Patience, signal = undefined) {
  for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; await sleep(25, undefined, { signal })) {
    const found = await probe();
    if (found) return found;
  }
  throw new Error(`Gave up waiting for ${what}`);
}

/** An empty folder that lasts as long as the test `t`. */
export function temporaryFolder(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quendari-"));
  const remove = () => fs.rmSync(folder, { recursive: true, force: true, maxRetries: 5 });
  // A program of the test may still be writing here until a later hook stops it: then the folder goes at exit, and
  // the hooks after this one still run.
  t.after(() => {
    try {
      remove();
    } catch {
      process.once("exit", () => fs.existsSync(folder) && remove());
    }
  });
  return folder;
}

/** `pattern` is a piece of text or a regular expression. */
export function matches(text, pattern) {
  return typeof pattern === "string" ? text.includes(pattern) : pattern.test(text);
}

/** The first of `controls` whose words match one of `patterns`, taking the patterns in their order. */
export function firstOf(controls, patterns) {
  for (const pattern of patterns) {
    const found = controls.find(({ words }) => matches(words, pattern));
    if (found) return found;
  }
}

/** A text of the game without what draws nothing, and with plain spaces, so that a test can type what it looks for. */
export function plainText(text) {
  return text.replace(/[\u200B-\u200D\u2060]/g, "").replaceAll("\u00A0", " ");
}

/**
 * The game's list of controls, a line "x y words" each in screen pixels, as `{ x, y, words, line }`: `x` and `y` are
 * divided by `ratio`, and `line` is as the game wrote it.
 */
export function controlsOf(list, ratio = 1) {
  const control = ([line, x, y, words]) => ({ x: x / ratio, y: y / ratio, words: plainText(words), line });
  return [...list.matchAll(/^(\d+) (\d+) (.*)$/gm)].map(control);
}

/** The `name=value` pairs of a state report, numbers as numbers. */
export function fieldsOf(report) {
  const pairs = [...report.matchAll(/(\w+)=(\S+)/g)];
  return Object.fromEntries(pairs.map(([, name, value]) => [name, isNaN(value) ? value : Number(value)]));
}

/** What a program or a page has logged. */
export class Log {
  lines;
  #source;
  #read = 0;

  /**
   * A program's log is what its `Spawned`, the `source`, reads from it, and a wait for a line ends when the program
   * does. A page's has no source and is filled by its owner.
   */
  constructor(source = undefined) {
    this.#source = source;
    this.lines = source?.lines ?? [];
  }

  /** Whether the program has ended, or could not start. */
  get ended() {
    return this.#source?.hasEnded ?? false;
  }

  get errors() {
    return this.lines.filter((line) => line.startsWith("error: "));
  }

  /** Waits for a matching line anywhere in the log. */
  async find(pattern, seconds) {
    return this.lines[await this.#indexOf(pattern, 0, seconds)];
  }

  /** Waits for a matching line after the one that `next` last returned. */
  async next(pattern, seconds) {
    this.#read = (await this.#indexOf(pattern, this.#read, seconds)) + 1;
    return this.lines[this.#read - 1];
  }

  /** Makes `next` look only at lines that come after this. */
  skip() {
    this.#read = this.lines.length;
  }

  async #indexOf(pattern, from, seconds) {
    const index = () => this.lines.findIndex((line, at) => at >= from && matches(line, pattern));
    const found = () => index() >= 0;
    const what = `a line with ${pattern}`;
    await (this.#source?.until(what, found, seconds) ?? until(what, found, seconds)).catch((error) => {
      if (this.ended) throw error;
      throw new Error(`No line with ${pattern} came. The log ends:\n${this.lines.slice(-40).join("\n")}`);
    });
    return index();
  }
}
