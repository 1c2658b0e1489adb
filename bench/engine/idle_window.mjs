#!/usr/bin/env node
// What a real window costs while nothing on it changes and the music plays.
import { sleep, until } from "../../tests/e2e/kit/common.js";
import { Display, Program } from "../../tests/e2e/kit/desktop.js";
import { report, withCleanUp } from "../../tests/e2e/kit/report.js";

await withCleanUp(async (t) => {
  const program = new Program(t, "tests/playground", { display: await Display.open(t, 900, 450) });
  const describe = () => program.describe(/state /);
  await program.log.next("ready");
  await until("the music", async () => (await describe()).music === 1);
  await sleep(1000);

  const { frames } = await describe();
  report("idle window with music: processor", await program.percentOfACore(10), 2, "% of a core");
  report("idle window with music: frames drawn", (await describe()).frames - frames, 0, "frames");
});
