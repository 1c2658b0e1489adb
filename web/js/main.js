// Downloads the game, gives it the page's services and starts it. The other side is src/engine/platform/web.
import createGame from "../quendari.js";
import { downloadBytes } from "../sizes.js";
import { Audio } from "./audio.js";
import { BackButton } from "./back_button.js";
import { Frames } from "./frames.js";
import { Keyboard } from "./keyboard.js";
import { forwardPointers } from "./pointers.js";
import { Screen } from "./screen.js";
import { Storage } from "./storage.js";

function show(state) {
  document.body.dataset.state = state;
}

function hasWebGl2() {
  const gl = document.createElement("canvas").getContext("webgl2");
  gl?.getExtension("WEBGL_lose_context")?.loseContext();
  return Boolean(gl);
}

async function download(file, onBytes) {
  const response = await fetch(new URL(`../${file}`, import.meta.url));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const counter = new TransformStream({
    transform(chunk, stream) {
      onBytes(chunk.length);
      stream.enqueue(chunk);
    },
  });
  return new Response(response.body.pipeThrough(counter)).arrayBuffer();
}

function downloadGame() {
  const progress = document.getElementById("progress");
  const advance = (bytes) => (progress.value += bytes / downloadBytes);
  return Promise.all([download("quendari.wasm", advance), download("quendari.data", advance)]);
}

function log(line) {
  if (line.startsWith("error: ")) console.error(line);
  else if (line.startsWith("warning: ")) console.warn(line);
  else console.log(line);
}

function connectPage(game) {
  const canvas = document.getElementById("canvas");
  const frames = new Frames(game, (state) => {
    show(state);
    if (state !== "playing") backButton.release();
  });
  const backButton = new BackButton(frames);
  const screen = new Screen(canvas, document.getElementById("safe-area"), frames);
  const keyboard = new Keyboard(document.getElementById("keyboard"), canvas, screen, frames);
  forwardPointers(canvas, screen, frames);
  return { frames, screen, keyboard, storage: new Storage(game), audio: new Audio() };
}

async function start({ env = {}, arguments: commandLine = [] }) {
  const [wasmBinary, resources] = await downloadGame();
  const game = { wasmBinary, arguments: commandLine, getPreloadedPackage: () => resources, print: log, printErr: log };
  game.page = connectPage(game);
  game.preRun = [() => Object.assign(game.ENV, env), () => game.page.storage.restore()];
  await new Promise((resolve, reject) => createGame(Object.assign(game, { postRun: [resolve] })).catch(reject));
  if (!game.page.frames.started) throw new Error("The game did not start.");

  window.Quendari = {
    DescribeForSmokeTest: () => game.answer("DescribeForSmokeTest", ""),
    ListControls: () => game.answer("ListControls", ""),
    WebProbe: (point = "") => void game.answer("WebProbe", point),
  };
}

for (const button of document.querySelectorAll("#cover button")) button.onclick = () => location.reload();

if (hasWebGl2()) {
  start(window.QuendariConfig ?? {}).catch((error) => {
    log(`error: ${error}`);
    show("failed");
  });
} else {
  show("no-webgl");
}
