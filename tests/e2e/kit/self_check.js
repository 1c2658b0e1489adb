import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { temporaryFolder } from "./common.js";
import { Program } from "./desktop.js";
import { Picture } from "./picture.js";

const FewestColours = 50;

/** `{ BOARD: "2d" }` as the environment of a self-check run. */
export function selfCheckEnv(variables) {
  return Object.fromEntries(Object.entries({ SMOKE: 1, ...variables }).map(([name, value]) => [`QUENDARI_${name}`, String(value)]));
}

/**
 * A self-check run never ends by itself and skips a pass without a word, so it is judged from outside: it must log each
 * of `lines` and write each of `pictures`, none of them blank, without an error line or an early exit.
 * A run that waits for another program needs `realTime`, or its time-outs would pass in an instant.
 * `otherVariables` go into the environment as they are. Gives the folder, the last state report and the log. Set
 * QUENDARI_KEEP_SNAPSHOTS to a folder to look at the pictures afterwards.
 */
export async function runSelfCheck(t, name, { variables, lines = [], pictures = [], program = "bin/quendari", seed = 1, seconds = 840, realTime = false, otherVariables = {} }) {
  const kept = process.env.QUENDARI_KEEP_SNAPSHOTS;
  const folder = kept ? path.resolve(kept, name) : temporaryFolder(t);
  const env = { ...selfCheckEnv({ ...variables, ...(pictures.length > 0 && { SNAPSHOT_DIR: folder }) }), ...otherVariables };
  const game = new Program(t, program, { args: [...(realTime ? [] : ["--fixed-step"]), "--seed", String(seed)], env });

  const fileOf = (picture) => path.join(folder, `${picture}.png`);
  let awaited = [...lines, ...pictures.map((picture) => `snapshot: ${fileOf(picture)}`)];
  const logged = (wanted) => game.log.lines.some((line) => (wanted instanceof RegExp ? wanted.test(line) : line.includes(wanted)));
  const settled = () => {
    awaited = awaited.filter((wanted) => !logged(wanted));
    return awaited.length === 0 || game.log.errors.length > 0;
  };
  // An early end fails the wait at once, with a message that says how the program ended; a time-out's adds nothing.
  const howItEnded = (error) => (game.log.ended ? error.message : undefined);
  const end = await game.until("the self-check", settled, seconds).then(() => undefined, howItEnded);

  const tail = `The log ends:\n${game.log.lines.slice(-30).join("\n")}`;
  assert.deepEqual(game.log.errors, [], tail);
  assert.deepEqual(awaited, [], `These never came: ${awaited.join(", ")}. ${end ?? tail}`);
  assert.ok(!game.log.ended, `The program ended early. ${tail}`);
  const report = await game.describe();
  assert.equal(await game.stop(), 0, game.log.lines.slice(-30).join("\n"));
  assert.deepEqual(game.log.errors, []);

  for (const picture of pictures)
    assert.ok(Picture.fromPng(fs.readFileSync(fileOf(picture))).countColours() >= FewestColours, `${picture} is blank`);
  return { folder, report, log: game.log };
}
