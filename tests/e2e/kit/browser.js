import { once } from "node:events";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";
import { Log, Patience, controlsOf, fieldsOf, firstOf, matches, until, webBuild } from "./common.js";
import { Picture } from "./picture.js";

export const Phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const Laptop = { viewport: { width: 1280, height: 720 } };

const Types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".svg": "image/svg+xml" };

/** Serves a folder of the web build, "site" for the game, until the test `t` ends. Returns its address. */
export async function serveSite(t, folder = "site") {
  const site = path.join(webBuild, folder);
  if (!fs.existsSync(site)) throw new Error(`${site} is missing: run scripts/build web`);
  const server = http.createServer((request, response) => {
    const file = path.join(site, new URL(request.url, "http://site").pathname.replace(/\/$/, "/index.html"));
    fs.readFile(file, (error, bytes) => {
      response.writeHead(error ? 404 : 200, { "Content-Type": Types[path.extname(file)] ?? "application/octet-stream" });
      response.end(bytes);
    });
  });
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  await once(server.listen(0, "127.0.0.1"), "listening");
  return `http://127.0.0.1:${server.address().port}/`;
}

/**
 * Runs in the page ahead of its own scripts. A finger that the kit aims at a control reaches the game only while the
 * game still lists that control, as it was seen and in the same place, at each end of the touch: the game takes an
 * event as it comes, between its frames, so nothing can change between this check and its use of the event. A finger
 * that misses is kept from the game; one that is lifted over something else is cancelled. See `Tab.use`.
 */
function guardAimedFingers(patience) {
  let aim;
  const onAim = ({ clientX, clientY }) =>
    Math.abs(clientX - aim.x) <= 1 &&
    Math.abs(clientY - aim.y) <= 1 &&
    window.Quendari.ListControls().split("\n").includes(aim.line);
  const guard = (event) => {
    if (!aim || !event.isTrusted) return;
    if (event.type === "pointerdown") {
      aim.hit = aim.pointer === undefined && onAim(event);
      aim.pointer = event.pointerId;
    } else if (event.pointerId !== aim.pointer) {
      return;
    } else if (event.type === "pointerup") {
      if (aim.hit && !onAim(event)) {
        aim.hit = false;
        const { pointerId, pointerType, isPrimary, clientX, clientY } = event;
        const cancel = new PointerEvent("pointercancel", { pointerId, pointerType, isPrimary, clientX, clientY });
        event.target.dispatchEvent(cancel);
      }
      aim.lifted(aim.hit);
    }
    if (!aim.hit) event.stopImmediatePropagation();
  };
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel", "pointerleave"])
    addEventListener(type, guard, { capture: true });

  window.QuendariAim = (control) => {
    aim = control && { ...control };
    if (aim) aim.verdict = new Promise((resolve) => (aim.lifted = resolve));
  };
  window.QuendariAimed = () =>
    new Promise((resolve, reject) => {
      const late = setTimeout(() => reject(new Error("The aimed finger was never lifted")), patience);
      (aim?.verdict ?? Promise.resolve(false)).then((hit) => {
        clearTimeout(late);
        resolve(hit);
      });
    });
}

/** The page in a Chromium of its own, which closes when the test `t` ends. Positions are CSS pixels. */
export class Tab {
  log = new Log();

  /** `env` and `args` are the game's; `before` runs in the page ahead of its own scripts. */
  static async open(t, url, { device = Phone, env = {}, args = [], before, flags = [] } = {}) {
    const browser = await chromium.launch({
      executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
      args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...flags],
    });
    t.after(() => browser.close());
    const page = await browser.newPage(device);
    page.setDefaultTimeout(Patience * 1000);
    await page.addInitScript((config) => (window.QuendariConfig = config), { env, arguments: args });
    await page.addInitScript(guardAimedFingers, Patience * 1000);
    if (before) await page.addInitScript(before);
    const tab = new Tab(page, await page.context().newCDPSession(page));
    await page.goto(url);
    return tab;
  }

  constructor(page, devTools) {
    Object.assign(this, { page, devTools });
    page.on("console", (message) => this.log.lines.push(message.text()));
    page.on("pageerror", (error) => this.log.lines.push(`error: ${error.stack ?? error}`));
  }

  /** Waits for the end of loading, and gives the page's state: "playing", "no-webgl", "failed" or "ended". */
  async loaded() {
    const state = () => this.page.evaluate(() => document.body.dataset.state);
    await until("the page to load", async () => (await state()) !== "loading");
    return state();
  }

  async reload() {
    await this.page.reload();
    return this.loaded();
  }

  /** The fields of the state report. */
  async describe() {
    return fieldsOf(await this.page.evaluate(() => window.Quendari.DescribeForSmokeTest()));
  }

  /** Touches the page at a point, whatever is there. */
  async tap(x, y) {
    await this.page.evaluate(() => window.QuendariAim(undefined));
    await this.page.touchscreen.tap(x, y);
  }

  /**
   * Taps a control of a look, or clicks it where the page has no touch, if it is still there when the finger reaches
   * the game, and tells whether it was.
   */
  async use({ x, y, line }) {
    const hasTouch = await this.page.evaluate((control) => {
      window.QuendariAim(control);
      return navigator.maxTouchPoints > 0;
    }, { x, y, line });
    await (hasTouch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
    return this.page.evaluate(() => window.QuendariAimed());
  }

  /**
   * The fields of the state report, and the `controls` that can be used, both from the same moment of the game. The
   * controls are buttons and fields in reading order, as `{ x, y, words, line }`; `words` holds their texts and their
   * tooltip, and a text field's is "TextField".
   */
  async look() {
    const [report, list, ratio] = await this.page.evaluate(() => {
      const { DescribeForSmokeTest, ListControls } = window.Quendari;
      return [DescribeForSmokeTest(), ListControls(), devicePixelRatio];
    });
    return { ...fieldsOf(report), controls: controlsOf(list, ratio) };
  }

  /**
   * Takes one look and gives it if `done`, when given, holds for it. Otherwise it uses the first control of that look that matches
   * one of `patterns`, taking them in their order.
   */
  async step(patterns, done = () => false) {
    const seen = await this.look();
    if (done(seen)) return seen;
    const control = firstOf(seen.controls, patterns);
    if (control) await this.use(control);
  }

  /** Waits for a control whose words match a text or a regular expression, and for it to stop moving; then uses it. */
  async press(pattern) {
    let last;
    const pressed = async () => {
      await this.page.evaluate(() => new Promise(requestAnimationFrame));
      const before = last;
      last = (await this.look()).controls.find(({ words }) => matches(words, pattern));
      return last !== undefined && last.line === before?.line && (await this.use(last));
    };
    await until(pattern, pressed).catch(async (error) => {
      throw new Error(`${error.message}. There is only: ${(await this.look()).controls.map(({ words }) => words).join("; ")}`);
    });
  }

  /** Moves one finger for each `[fromX, fromY, toX, toY]` at the same time: one swipes, two pinch. */
  async swipe(...fingers) {
    const steps = 8;
    const touch = (type, touchPoints) => this.devTools.send("Input.dispatchTouchEvent", { type, touchPoints });
    const at = (t) => fingers.map(([x0, y0, x1, y1], id) => ({ id, x: x0 + (x1 - x0) * t, y: y0 + (y1 - y0) * t }));
    await touch("touchStart", at(0));
    for (let step = 1; step <= steps; ++step) await touch("touchMove", at(step / steps));
    await touch("touchEnd", []);
  }

  /** Types as a phone's keyboard does: the word grows as a composition, and is then committed. */
  async compose(word) {
    for (let end = 1; end <= word.length; ++end) {
      await this.devTools.send("Input.imeSetComposition", { text: word.slice(0, end), selectionStart: end, selectionEnd: end });
    }
    await this.page.keyboard.insertText(word);
  }

  /** A headless page is never really hidden, so it is told so. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
  }

  /** Takes the WebGL context away and gives a new one, as a phone does to a page in the background. */
  loseContext() {
    return this.page.evaluate(async () => {
      const canvas = document.getElementById("canvas");
      const happened = (type) => new Promise((resolve) => canvas.addEventListener(type, () => setTimeout(resolve)));
      const control = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
      control.loseContext();
      await happened("webglcontextlost");
      control.restoreContext();
      await happened("webglcontextrestored");
    });
  }

  async picture() {
    return Picture.fromPng(await this.page.screenshot({ scale: "css" }));
  }
}
