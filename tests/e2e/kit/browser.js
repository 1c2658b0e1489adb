import { once } from "node:events";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { chromium } from "playwright-core";
import { Log, Patience, fieldsOf, matches, until, webBuild } from "./common.js";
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

  tap(x, y) {
    return this.page.touchscreen.tap(x, y);
  }

  /**
   * The buttons and fields that can be used just now, in reading order. `words` holds the texts and the tooltip; a text
   * field's is "TextField".
   */
  async controls() {
    const [list, ratio] = await this.page.evaluate(() => [window.Quendari.ListControls(), devicePixelRatio]);
    const plain = list.replace(/[\u200B-\u200D\u2060]/g, "").replaceAll("\u00A0", " ");
    return [...plain.matchAll(/^(\d+) (\d+) (.*)$/gm)].map(([, x, y, words]) => ({ x: x / ratio, y: y / ratio, words }));
  }

  /** Waits for a control whose words match a text or a regular expression, and for it to stop moving; then taps it. */
  async press(pattern) {
    let last;
    const settled = async () => {
      await this.page.evaluate(() => new Promise(requestAnimationFrame));
      const before = last;
      last = (await this.controls()).find(({ words }) => matches(words, pattern));
      return last && last.x === before?.x && last.y === before?.y;
    };
    await until(pattern, settled).catch(async (error) => {
      throw new Error(`${error.message}. There is only: ${(await this.controls()).map(({ words }) => words).join("; ")}`);
    });
    const hasTouch = await this.page.evaluate(() => navigator.maxTouchPoints > 0);
    await (hasTouch ? this.tap(last.x, last.y) : this.page.mouse.click(last.x, last.y));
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
