import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { sleep, temporaryFolder } from "./kit/common.js";
import { Display, Program } from "./kit/desktop.js";
import { runSelfCheck } from "./kit/self_check.js";

/** Far more than a wait needs to learn that its program has ended, far less than it waits for a running one. */
const Bound = 5000;
const Patience = 60;

/** A program of the test's own, a shell script; without a `script` it is missing. */
function programOf(t, script) {
  const file = path.join(temporaryFolder(t), "program");
  if (script !== undefined) fs.writeFileSync(file, `#!/bin/sh\n${script}\n`, { mode: 0o755 });
  return file;
}

/** Each waits for something from the program `file` that never comes. */
const Waits = {
  "a line": (t, file) => new Program(t, file).log.find("ready", Patience),
  "the next line": (t, file) => new Program(t, file).log.next("ready", Patience),
  "a state report": async (t, file) => {
    const program = new Program(t, file);
    await program.exited.catch(() => {});
    return program.describe();
  },
  "something that it brings about": (t, file) => new Program(t, file).until("a port", () => false, Patience),
  "its window": async (t, file) => new Program(t, file, { display: await Display.open(t, 64, 64) }).focus("Nothing"),
  "the self-check": (t, file) => runSelfCheck(t, "kit", { program: file, lines: ["ready"], seconds: Patience }),
};

const Ends = {
  "cannot start": { says: /program could not start: spawn \S+program ENOENT\. It printed nothing\./ },
  "exits at once": {
    script: "echo no board here >&2; exit 3",
    says: /program ended with 3\. It printed:\nno board here/,
  },
  "is killed": { script: "kill -9 $$", says: /program was ended by SIGKILL/, waits: ["a line"] },
  // The child outlives the test unless it is ended: the message names it.
  "leaves a child that keeps its output open": {
    script: 'sleep 60 & echo "child $!" >&2; exit 4',
    says: /program ended with 4\. It printed:\nchild \d+/,
    waits: ["a line", "something that it brings about"],
  },
};

describe("a wait for a program that", { concurrency: true }, () => {
  for (const [end, { script, says, waits = Object.keys(Waits) }] of Object.entries(Ends))
    for (const what of waits)
      test(`${end} gives up at once on ${what}`, async (t) => {
        const file = programOf(t, script);
        const started = performance.now();
        const error = await Waits[what](t, file).then(() => assert.fail("it found what never came"), (error) => error);
        const took = performance.now() - started;
        for (const [, child] of error.message.matchAll(/^child (\d+)$/gm)) process.kill(Number(child));
        assert.match(error.message, says);
        assert.ok(took < Bound, `it took ${Math.round(took)} ms`);
      });
});

test("a line that a program prints as it ends is still found", async (t) => {
  const file = programOf(t, "echo ready >&2");
  assert.equal(await new Program(t, file).log.find("ready", Patience), "ready");
  const program = new Program(t, file);
  assert.equal(await program.until("the line", () => program.log.lines.includes("ready"), Patience), true);
});

test("a signal for a program that cannot start goes to nobody else", async (t) => {
  const heard = [];
  const hear = (signal) => heard.push(signal);
  process.on("SIGUSR1", hear);
  t.after(() => process.off("SIGUSR1", hear));
  // Sent before node has told of the failure, and after.
  await assert.rejects(new Program(t, programOf(t)).stop("SIGUSR1"), /ENOENT/);
  await assert.rejects(new Program(t, programOf(t)).describe(), /could not start/);
  await sleep(100);
  assert.deepEqual(heard, [], "the tests' own process group was sent the signal");
});
