#!/usr/bin/env node
// What the home page costs in a real window once nobody has touched it for a while, with the music playing.
import { sleep } from "../../tests/e2e/kit/common.js";
import { Display, Program } from "../../tests/e2e/kit/desktop.js";
import { report, withCleanUp } from "../../tests/e2e/kit/report.js";

await withCleanUp(async (t) => {
  const game = new Program(t, "bin/quendari", { args: ["--window", "1280x720"], display: await Display.open(t, 1280, 720) });
  await sleep(20_000);
  report("resting menu: processor", await game.percentOfACore(10), 2, "% of a core");
});
