import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import test from "node:test";
import { build, webBuild } from "./kit/common.js";

/**
 * Fifty seeded bot games each, folded into one number. Peers replay each other's actions, so these must be the same on
 * every compiler. They move only when the rules, the bots or the board data do: a commit that changes them says why.
 */
const Signatures = {
  "--board myanmar --rules myanmar --players 4 --level normal": "df88a83a",
  "--board heritage --rules standard --players 3 --level hard": "0aacee91",
  "--board myanmar --rules standard --players 6 --level easy": "67eebc28",
  "--challenge first_steps": "4d0f041b",
};

const desktop = [path.join(build, "bin/quendari-sim")];
const browser = [process.execPath, "--no-experimental-fetch", path.join(webBuild, "bin/quendari-sim.js")];

const run = ([program, ...args], options, input) =>
  execFileSync(program, [...args, ...options.split(" ")], { encoding: "utf8", maxBuffer: Infinity, input });

for (const [name, sim] of Object.entries({ desktop, browser })) {
  test(`the ${name} build plays the pinned games`, () => {
    for (const [options, signature] of Object.entries(Signatures)) {
      assert.match(run(sim, `--games 50 ${options}`), new RegExp(`^signature +${signature}$`, "m"), options);
    }
  });
}

test("a trace plays to the end, replays from its actions alone, and is the same from both builds", () => {
  const options = "--trace --rules standard --level easy --rounds 8";
  const trace = run(desktop, options);
  const [start, ...actions] = trace.trimEnd().split("\n").map((line) => JSON.parse(line));
  assert.equal(start.act, null);
  assert.ok(actions.every(({ act, hash }) => Number.isInteger(act.kind) && Number.isInteger(hash)));
  assert.ok(actions.every(({ save }) => save.botTradeTurn === null), "a replay cannot know the bots' memory");
  assert.equal(actions.at(-1).save.phase, "GameOver");
  assert.ok(run(browser, options) === trace, "the browser build's trace differs");
  // Only the desktop build replays: the browser build's standard input splits characters that straddle its buffer.
  assert.match(run(desktop, "--replay", trace), new RegExp(`^replayed ${actions.length} actions`));
  const forged = trace.replace(/"hash":\d+/g, (hash, at) => (at > trace.length / 2 ? `"hash":1` : hash));
  assert.throws(() => run(desktop, "--replay", forged), "a replay must notice a wrong hash");
});
