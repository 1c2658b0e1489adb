import fs from "node:fs";
import path from "node:path";
import { controlsOf, firstOf, matches, plainText, temporaryFolder, until } from "./common.js";
import { Display, Program } from "./desktop.js";

const Size = [640, 360];

/** English, fast and 2D, and past the guide and the tips. */
export const Accustomed = { lang: 1, speed: 2, board3d: 0, cinematics: 0, tips: 0, "guide.seen": 1, sound: 0, music: 0 };

export function dataHomeWith(t, preferences) {
  const dataHome = temporaryFolder(t);
  const named = Object.entries(preferences).map(([key, value]) => [`quendari.${key}`, value]);
  fs.mkdirSync(path.join(dataHome, "quendari"));
  fs.writeFileSync(path.join(dataHome, "quendari/quendari-preferences.json"), JSON.stringify(Object.fromEntries(named)));
  return dataHome;
}

/** The desktop game in a window of its own, played with a real mouse by the words on its buttons. */
export class Player {
  /** `preferences` are saved ones, without their prefix. The other options are a `Program`'s. */
  static async open(t, { args = [], env = {}, preferences, ...options } = {}) {
    const display = await Display.open(t, ...Size);
    const program = new Program(t, "bin/quendari", {
      dataHome: dataHomeWith(t, { ...Accustomed, ...preferences }),
      ...options,
      display,
      args: ["--window", Size.join("x"), ...args],
      env: { QUENDARI_PROBE: "1", ...env },
    });
    await program.focus("Quendari");
    return Object.assign(new Player(), { display, program, log: program.log });
  }

  /** The controls of the look before the last, and of the last. */
  #before = [];
  #latest = [];

  /**
   * The fields of the state report, with the game's `hash`, the `texts` on the screen and its clickable `controls`, all
   * from the same moment of the game.
   */
  async look() {
    const report = await this.program.describe();
    const line = await this.log.next("probe: ");
    const probe = JSON.parse(line.slice(line.indexOf("{")));
    const controls = controlsOf(probe.controls);
    [this.#before, this.#latest] = [this.#latest, controls];
    return { ...report, ...probe, texts: probe.texts.map(plainText), controls };
  }

  /** Waits for a text or a regular expression to be on the screen, and gives that text. */
  sees(pattern) {
    return until(pattern, async () => (await this.look()).texts.find((text) => matches(text, pattern)));
  }

  /**
   * Takes one look and gives it if `done`, when given, holds for it. Otherwise it clicks the first control of that look
   * that matches one of `patterns`, taking them in their order, if it has stopped moving.
   */
  async step(patterns, done = () => false) {
    const seen = await this.look();
    if (done(seen)) return seen;
    await this.#click(firstOf(seen.controls, patterns));
  }

  async press(pattern) {
    await until(pattern, async () => this.#click(firstOf((await this.look()).controls, [pattern]))).catch(async (error) => {
      throw new Error(`${error.message}. There is only: ${(await this.look()).controls.map(({ words }) => words).join("; ")}`);
    });
  }

  /**
   * Clicks a control of the last look if the look before showed it in the same place, and tells whether it did: one
   * that is still moving is left for a later look. The looks before a click do not count after it, so the next click
   * waits for two looks that show what this one did.
   */
  async #click(control) {
    if (!control || !this.#before.some(({ line }) => line === control.line)) return false;
    await this.display.click(control.x, control.y);
    this.#latest = [];
    return true;
  }
}
