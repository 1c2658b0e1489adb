import fs from "node:fs";
import path from "node:path";
import { temporaryFolder, until } from "./common.js";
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

const matches = (words, pattern) => (typeof pattern === "string" ? words.includes(pattern) : pattern.test(words));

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
    await display.focus("Quendari");
    return Object.assign(new Player(), { display, program, log: program.log });
  }

  /** The fields of the state report, with the game's `hash`, the `texts` on the screen and its clickable `controls`. */
  async look() {
    const report = await this.program.describe();
    const line = (await this.log.next("probe: ")).replace(/[\u200B-\u200D\u2060]/g, "").replaceAll("\u00A0", " ");
    const probe = JSON.parse(line.slice(line.indexOf("{")));
    const controls = [...probe.controls.matchAll(/^(\d+) (\d+) (.*)$/gm)].map(([, x, y, words]) => ({ x, y, words }));
    return { ...report, ...probe, controls };
  }

  /** Waits for a text or a regular expression to be on the screen. */
  sees(pattern) {
    return until(pattern, async () => (await this.look()).texts.some((text) => matches(text, pattern)));
  }

  /** Clicks a control if it is there and has stopped moving, and tells whether it did. */
  async tryPress(pattern) {
    const find = async () => (await this.look()).controls.find(({ words }) => matches(words, pattern));
    const before = await find();
    const now = before && (await find());
    if (!now || now.x !== before.x || now.y !== before.y) return false;
    await this.display.click(now.x, now.y);
    return true;
  }

  async press(pattern) {
    await until(pattern, () => this.tryPress(pattern)).catch(async (error) => {
      throw new Error(`${error.message}. There is only: ${(await this.look()).controls.map(({ words }) => words).join("; ")}`);
    });
  }
}
