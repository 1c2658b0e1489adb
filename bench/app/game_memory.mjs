#!/usr/bin/env node
// The memory of the game on the 3D board, with its effects, while bots play one short game after another in a real
// window, beside a bare window with a GL context on the same display. The game is sampled for QUENDARI_MEMORY_MINUTES
// (7 by default) every QUENDARI_MEMORY_SAMPLE seconds (10), and a file named by QUENDARI_MEMORY_LOG gets one line a
// sample. Steady memory and growth leave out the first game, which is still making what every later one reuses; growth
// compares the median of each finished game, which the brief peaks of a game's effects do not move.
import fs from "node:fs";
import { sleep } from "../../tests/e2e/kit/common.js";
import { Display, Program } from "../../tests/e2e/kit/desktop.js";
import { report, withCleanUp } from "../../tests/e2e/kit/report.js";
import { selfCheckEnv } from "../../tests/e2e/kit/self_check.js";

const minutes = Number(process.env.QUENDARI_MEMORY_MINUTES ?? 7);
const sampleSeconds = Number(process.env.QUENDARI_MEMORY_SAMPLE ?? 10);
const logFile = process.env.QUENDARI_MEMORY_LOG;
const [width, height] = [1280, 720];

/** Resident and peak resident memory, in MB. */
function memoryOf(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
  const field = (name) => Number(status.match(new RegExp(`^${name}:\\s+(\\d+) kB`, "m"))[1]) / 1024;
  return { resident: field("VmRSS"), peak: field("VmHWM"), anonymous: field("RssAnon") };
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

async function bareWindow(t, display) {
  const bare = new Program(t, "benchmarks/bare_window", { args: [width, height], display });
  await bare.log.next("ready");
  await sleep(3000);
  const memory = memoryOf(bare.pid);
  await bare.stop();
  return memory;
}

/** Presses "Play again" on the game-over screen when it shows; tells whether it did. */
async function playAgain(game, display) {
  await game.describe();
  const line = await game.log.next("probe: ");
  const { controls } = JSON.parse(line.slice(line.indexOf("{")));
  const button = controls.split("\n").find((control) => control.includes("Play again"));
  if (!button) return false;
  const [x, y] = button.split(" ").map(Number);
  await display.click(x, y);
  return true;
}

await withCleanUp(async (t) => {
  const display = await Display.open(t, width, height);
  const bare = await bareWindow(t, display);

  const env = selfCheckEnv({ BOARD: "3d", EFFECTS: 1, RULES: "myanmar", ROUNDS: 2, LANG: "en", PROBE: 1 });
  const args = ["--window", `${width}x${height}`, "--seed", "1"];
  const game = new Program(t, "bin/quendari", { args, env, display });
  await display.focus("Quendari");

  const samples = [];
  let games = 1;
  const start = Date.now();
  const elapsed = () => (Date.now() - start) / 1000;
  const log = (text) => logFile && fs.appendFileSync(logFile, `${text}\n`);
  log(`bare window: ${bare.resident.toFixed(1)} MB resident, ${bare.peak.toFixed(1)} MB at most`);
  while (elapsed() < minutes * 60) {
    await sleep(sampleSeconds * 1000);
    if (await playAgain(game, display)) games += 1;
    const memory = { seconds: elapsed(), games, ...memoryOf(game.pid) };
    samples.push(memory);
    log(Object.entries(memory).map(([name, value]) => `${name}=${Number(value.toFixed(1))}`).join(" "));
  }
  if (game.log.errors.length > 0 || game.log.ended)
    throw new Error(`The game failed:\n${game.log.lines.slice(-20).join("\n")}`);

  const settled = samples.filter((sample) => sample.games > 1);
  const residentIn = (number) => samples.filter((sample) => sample.games === number).map(({ resident }) => resident);
  if (games < 4) throw new Error(`The bots finished only ${games - 1} games`);
  const peak = samples.at(-1).peak;
  const steady = median(settled.map(({ resident }) => resident));
  report("3D game with bots: peak memory beyond a bare window's", peak - bare.peak, 250, "MB");
  report("3D game with bots: steady memory beyond a bare window's", steady - bare.resident, 250, "MB");
  const growth = median(residentIn(games - 1)) - median(residentIn(2));
  report(`3D game with bots: growth from game 2 to game ${games - 1}`, growth, 10, "MB");
});
