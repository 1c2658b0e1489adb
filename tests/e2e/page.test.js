import assert from "node:assert/strict";
import test from "node:test";
import { Laptop, Tab, serveSite } from "./kit/browser.js";
import { sleep, until } from "./kit/common.js";

async function openPlayground(t, options, query = "") {
  const tab = await Tab.open(t, (await serveSite(t, "playground")) + query, options);
  assert.equal(await tab.loaded(), "playing", tab.log.lines.join("\n"));
  return tab;
}

const showsColour = (tab, x, y, colour) => until(colour, async () => (await tab.picture()).colourAt(x, y) === colour);

/** Runs in the page: lets a test hear what goes to the loudspeakers. */
function tapTheSpeakers() {
  const connect = AudioNode.prototype.connect;
  window.loudest = 0;
  AudioNode.prototype.connect = function (target) {
    if (target instanceof AudioDestinationNode) {
      const meter = connect.call(this, new AnalyserNode(this.context, { fftSize: 32768 }));
      const samples = new Float32Array(meter.fftSize);
      setInterval(() => {
        meter.getFloatTimeDomainData(samples);
        window.loudest = Math.max(...samples);
      }, 20);
    }
    return connect.call(this, target);
  };
}

test("a phone takes a tap, a swipe, composed Burmese and its back button", async (t) => {
  const tab = await openPlayground(t, { env: { QUENDARI_GREETING: "script" } }, "?QUENDARI_GREETING=address");
  await tab.log.find("greeting=script");
  await showsColour(tab, 20, 20, "#cc3333");
  const { size, phone } = await tab.describe();
  assert.deepEqual({ size, phone }, { size: "1688x780", phone: 1 });

  await tab.tap(140, 200);
  await tab.log.next("clicked 1");

  await tab.tap(700, 100);
  await tab.log.next("focused");
  await tab.compose("မြန်မာ");
  await tab.page.keyboard.insertText("😀 is too long");
  await tab.page.keyboard.press("Enter");
  await tab.log.next("submitted [မြန်မာ😀 is ]");

  await tab.swipe([420, 330, 420, 80]);
  await until("the list to scroll", async () => (await tab.describe()).scroll > 300);
  assert.ok(!tab.log.lines.some((line) => line.includes("row clicked")));

  for (let press = 0; press < 2; ++press) {
    await tab.page.evaluate(() => history.back());
    await tab.log.next("back");
  }
  assert.deepEqual(tab.log.errors, []);
});

test("a laptop takes the mouse, the wheel and keys, and sleeps in between", async (t) => {
  const tab = await openPlayground(t, { device: Laptop });
  const { mouse, keyboard } = tab.page;
  await until("the music", async () => (await tab.describe()).music === 1);
  const { frames } = await tab.describe();
  await sleep(500);
  assert.equal((await tab.describe()).frames, frames);

  await mouse.move(640, 300);
  await mouse.wheel(0, 300);
  await until("the list to scroll", async () => (await tab.describe()).scroll === 180);

  await mouse.click(1100, 100);
  await tab.log.next("focused");
  for (const key of ["a", "c", "ArrowLeft", "b", "End", "d", "Backspace", "Enter"]) await keyboard.press(key);
  await tab.log.next("submitted [abc]");
  await keyboard.press("Escape");
  await tab.log.next("back");
});

test("the page lives through hiding, a lost context, rotation and a reload", async (t) => {
  const tab = await openPlayground(t);
  await tab.tap(140, 200);
  await tab.log.next("clicked 1");
  await tab.setHidden(true);
  await tab.log.next("pause");
  await tab.setHidden(false);

  await showsColour(tab, 20, 20, "#cc3333");
  const before = await tab.picture();
  await tab.loseContext();
  await until("the same picture", async () => (await tab.picture()).data.equals(before.data));

  await tab.devTools.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: 44 } });
  await until("the notch", async () => (await tab.describe()).safeLeft === 88);
  await tab.page.setViewportSize({ width: 390, height: 844 });
  await until("the rotation", async () => (await tab.describe()).size === "780x1688");
  await showsColour(tab, 380, 800, "#3333cc");

  assert.equal(await tab.reload(), "playing");
  assert.equal((await tab.describe()).clicks, 1);
  assert.deepEqual(tab.log.errors, []);
});

test("sound begins with the first touch", async (t) => {
  const tab = await openPlayground(t, { before: tapTheSpeakers });
  const loudest = () => tab.page.evaluate(() => window.loudest);
  await until("the music", async () => (await tab.describe()).music === 1);
  assert.equal((await tab.describe()).samples, 24);
  assert.equal(await loudest(), 0);

  await tab.tap(420, 200);
  await until("the music to be heard", async () => (await loudest()) > 0.02);
  await until("the gavel, which is louder", async () => {
    await tab.tap(140, 200);
    return (await loudest()) > 0.25;
  });
});

test("a browser whose storage is full gives a warning and plays on", async (t) => {
  const fillStorage = () => {
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  };
  const tab = await openPlayground(t, { before: fillStorage });
  await tab.tap(140, 200);
  await tab.log.next(/^warning: .*QuotaExceededError/);
  await tab.log.next("clicked 1");
});

test("without WebGL 2 the page says so in both languages", async (t) => {
  const tab = await Tab.open(t, await serveSite(t, "playground"), { flags: ["--disable-3d-apis"] });
  assert.equal(await tab.loaded(), "no-webgl");
  assert.match(await tab.page.innerText("main"), /WebGL 2 မရှိ[^]*has no WebGL 2/);
});
