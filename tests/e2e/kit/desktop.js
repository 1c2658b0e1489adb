import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import path from "node:path";
import readline from "node:readline";
import { promisify } from "node:util";
import { Log, Patience, build, fieldsOf, sleep, temporaryFolder } from "./common.js";
import { Picture } from "./picture.js";
import { Spawned } from "./spawned.js";

const run = promisify(execFile);

/** A running program of the build, with a data folder of its own. It is killed when the test `t` ends. */
export class Program {
  #process;
  #spawned;
  #display;

  /**
   * `file` is relative to the build, such as "bin/quendari". Without a `display` the window is off screen. `dataHome`
   * may be that of an earlier run. A variable of `env` that is undefined is left unset. `within` is a
   * command that becomes the program, as a `Wifi` device's does.
   */
  constructor(t, file, { args = [], env = {}, display, dataHome, within = [] } = {}) {
    t.after(() => this.#spawned && this.stop("SIGKILL").catch(() => {}));
    this.dataHome = dataHome ?? temporaryFolder(t);
    this.#display = display;
    const video = display ? { DISPLAY: display.name } : { SDL_VIDEODRIVER: "offscreen" };
    const [command, ...words] = [...within, path.resolve(build, file), ...args];
    this.#process = spawn(command, words, {
      stdio: ["ignore", "ignore", "pipe"],
      env: { PATH: process.env.PATH, HOME: process.env.HOME, LANG: "C.UTF-8", XDG_DATA_HOME: this.dataHome,
             SDL_AUDIODRIVER: "dummy", ...video, ...env },
    });
    this.#spawned = new Spawned(this.#process, file);
    this.log = new Log(this.#spawned);
    /** Gives the exit code, or the name of the signal that ended the program; fails if it could not start. */
    this.exited = this.#spawned.ended.then(({ error, code, signal }) => (error ? Promise.reject(error) : (code ?? signal)));
    // A program that could not start fails the first wait for it, which says so; nobody need ask how it exited.
    this.exited.catch(() => {});
  }

  /** Polls `probe`, as `until` does, for something that this program brings about; fails at once if it ends. */
  until(what, probe, seconds) {
    return this.#spawned.until(what, probe, seconds);
  }

  /** Waits for its window on its display, named by `title`, and gives it the keyboard. Returns the window's id. */
  async focus(title) {
    try {
      return await this.#spawned.during(`its window ${title}`, (signal) => this.#display.focus(title, signal));
    } catch (error) {
      if (this.log.ended) throw error;
      throw new Error(`${error.message}. The log ends:\n${this.log.lines.slice(-20).join("\n")}`);
    }
  }

  get pid() {
    return this.#process.pid;
  }

  /**
   * The fields of the state report that this asks for: the first line after now that matches `pattern`. Other lines
   * carry a turn number too, such as a walk's, so the default matches only the report's own start.
   */
  async describe(pattern = /\] (turn=|engine=null)/) {
    this.log.skip();
    this.#spawned.kill("SIGUSR1");
    return fieldsOf(await this.log.next(pattern));
  }

  /** The processor time of all its threads during the next `seconds`. */
  async percentOfACore(seconds) {
    const tasks = `/proc/${this.pid}/task`;
    const used = () => fs.readdirSync(tasks).reduce((sum, id) => sum + parseInt(fs.readFileSync(`${tasks}/${id}/schedstat`)) / 1e9, 0);
    const start = used();
    await sleep(seconds * 1000);
    return (100 * (used() - start)) / seconds;
  }

  stop(signal = "SIGTERM") {
    this.#spawned.kill(signal);
    return this.exited;
  }
}

/** An X server of the test's own, with a mouse and a keyboard. A window of the same size fills it exactly. */
export class Display {
  static async open(t, width, height) {
    let server;
    t.after(() => server?.kill());
    const folder = temporaryFolder(t);
    const options = ["-displayfd", "1", "-screen", "0", `${width}x${height}x24`, "-fbdir", folder, "-nolisten", "tcp", "-noreset"];
    const child = spawn("Xvfb", options, { stdio: ["ignore", "pipe", "pipe"] });
    server = new Spawned(child);
    const [number] = await server.during("Xvfb to name its display", () => once(readline.createInterface(child.stdout), "line"));
    return new Display(`:${number}`, path.join(folder, "Xvfb_screen0"));
  }

  #framebuffer;

  constructor(name, framebuffer) {
    this.name = name;
    this.#framebuffer = framebuffer;
  }

  async xdotool(...words) {
    return this.#xdotool(words);
  }

  async #xdotool(words, signal = undefined) {
    const env = { ...process.env, DISPLAY: this.name, LC_ALL: "C.UTF-8" };
    // A search for a window that never comes would wait for ever.
    return (await run("xdotool", words.map(String), { env, timeout: Patience * 1000, signal })).stdout.trim();
  }

  /**
   * There is no window manager to hand the keyboard to a new window. Returns the window's id. An abort of `signal`
   * ends the search. `Program.focus` waits only as long as its program runs.
   */
  async focus(title, signal = undefined) {
    const window = await this.#xdotool(["search", "--sync", "--onlyvisible", "--limit", 1, "--name", title], signal);
    await this.#xdotool(["windowfocus", "--sync", window], signal);
    return window;
  }

  click(x, y) {
    return this.xdotool("mousemove", x, y, "click", 1);
  }

  drag(fromX, fromY, toX, toY) {
    const halfway = [(fromX + toX) >> 1, (fromY + toY) >> 1];
    return this.xdotool("mousemove", fromX, fromY, "mousedown", 1, "mousemove", ...halfway, "mousemove", toX, toY, "mouseup", 1);
  }

  /** Positive notches scroll down. */
  wheel(x, y, notches) {
    return this.xdotool("mousemove", x, y, "click", "--repeat", Math.abs(notches), notches > 0 ? 5 : 4);
  }

  /** Named as X names them: "Escape", "ctrl+a". */
  press(...keys) {
    return this.xdotool("key", ...keys);
  }

  type(text) {
    return this.xdotool("type", text);
  }

  /**
   * Loads a keyboard layout such as "mm". xdotool types a letter that the layout lacks by rebinding a key for a moment,
   * which a busy program misses.
   */
  async useLayout(layout) {
    await run("setxkbmap", ["-display", this.name, layout]);
  }

  picture() {
    return Picture.fromXwd(fs.readFileSync(this.#framebuffer));
  }
}
