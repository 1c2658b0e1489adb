import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { sleep, temporaryFolder, until } from "./kit/common.js";
import { Display, Program } from "./kit/desktop.js";

const Playground = "tests/playground";
const State = /state /;

async function openWindow(t, env) {
  const display = await Display.open(t, 900, 450);
  await display.useLayout("mm");
  const program = new Program(t, Playground, { display, env });
  await program.log.next("ready");
  return { display, program, window: await program.focus("Playground") };
}

test("a real window takes a click, a scroll, typed Burmese and the clipboard", async (t) => {
  const { display, program } = await openWindow(t);
  await program.until("the picture", () => display.picture().colourAt(20, 20) === "#cc3333");

  await display.click(150, 200);
  await program.log.next("clicked 1");

  await display.wheel(450, 200, 3);
  await until("the list to scroll", async () => (await program.describe(State)).scroll === 180);

  await display.click(750, 100);
  await program.log.next("focused");
  await display.type("မြန်မာစ");
  // The keys where a Latin layout has A, C and V.
  await display.press("BackSpace", "ctrl+38", "ctrl+54", "Return");
  await program.log.next("submitted [မြန်မာ]");
  await display.click(750, 350);
  await program.log.next("focused");
  await display.press("ctrl+55", "Return");
  await program.log.next("submitted [မြန်မာ]");

  await display.press("Escape");
  await program.log.next("back");
  assert.equal(await program.stop("SIGTERM"), 0);
  await program.log.next("quit");
  assert.deepEqual(program.log.errors, []);

  const again = new Program(t, Playground, { dataHome: program.dataHome });
  await again.log.next("ready");
  assert.equal((await again.describe(State)).clicks, 1);
});

test("an idle window draws nothing, and a resized one is drawn to fit", async (t) => {
  const { display, program, window } = await openWindow(t);
  await until("the music", async () => (await program.describe(State)).music === 1);
  const { frames } = await program.describe(State);
  await sleep(500);
  assert.equal((await program.describe(State)).frames, frames);

  await display.xdotool("windowsize", window, 600, 300);
  await until("the new size", async () => (await program.describe(State)).size === "600x300");
  await program.until("the third column to move left", () => display.picture().colourAt(420, 20) === "#3333cc");
});

test("the music reaches the audio device", async (t) => {
  const recording = path.join(temporaryFolder(t), "speakers.raw");
  const program = new Program(t, Playground, { env: { SDL_AUDIODRIVER: "disk", SDL_DISKAUDIOFILE: recording } });
  await program.until("a sound", () => fs.existsSync(recording) && fs.readFileSync(recording).some((byte) => byte !== 0));
  assert.equal(await program.stop(), 0);
});

test("without an audio device there is one warning, and the program goes on", async (t) => {
  const program = new Program(t, Playground, { env: { SDL_AUDIODRIVER: "alsa", AUDIODEV: "no-such-card" } });
  await program.log.find("No audio device");
  await program.log.find("ready");
  assert.equal(await program.stop(), 0);
  assert.equal(program.log.lines.filter((line) => !line.startsWith("info: ")).length, 1, program.log.lines.join("\n"));
});

for (const [lack, env, message] of [
  ["a display", { SDL_VIDEODRIVER: undefined }, /No display/],
  ["an X server", { SDL_VIDEODRIVER: undefined, DISPLAY: ":4095" }, /No display/],
  ["OpenGL", { SDL_VIDEODRIVER: "dummy" }, /OpenGL ES 3/],
]) {
  test(`without ${lack} there is one clear line and a failure`, async (t) => {
    const program = new Program(t, Playground, { env });
    assert.equal(await program.exited, 1);
    assert.equal(program.log.lines.length, 1, program.log.lines.join("\n"));
    assert.match(program.log.errors[0], message);
  });
}
