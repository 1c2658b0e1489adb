import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { sleep } from "./kit/common.js";
import { Accustomed, Player, dataHomeWith } from "./kit/player.js";

const Kills = Number(process.env.QUENDARI_KILLS ?? 6);

/** Four bots and no round limit. At a fixed step they write the save all the time, so that kills land inside writes. */
const Endless = { seats: "BBBB", "rounds.Myanmar": 0, "rounds.myanmarDefault60": 1 };
const args = ["--fixed-step", "--seed", "1"];

/** Plays on from `savedRolls`, or from the start, and is killed. Gives the rolls that the save then holds. */
async function playAndDie(t, dataHome, savedRolls) {
  const player = await Player.open(t, { args, dataHome });
  for (const button of savedRolls === undefined ? ["Play", "Start game"] : [/^Continue/]) await player.press(button);
  await player.sees("Activity");
  assert.ok((await player.program.describe()).rolls >= (savedRolls ?? 0));

  // The count is taken as close to the kill as it can be, so that a save left behind by more than one write shows.
  await sleep(Math.random() * 20);
  const { rolls } = await player.program.describe();
  await player.program.stop("SIGKILL");
  assert.deepEqual(player.log.lines.filter((line) => !line.startsWith("info: ")), []);

  const { rollCount } = JSON.parse(fs.readFileSync(path.join(dataHome, "quendari/quendari-save.json")));
  assert.ok(rollCount >= rolls - 1, `${rolls} rolls were played and ${rollCount} saved`);
  return rollCount;
}

test("a game that is killed at any moment goes on, at most one save behind", async (t) => {
  const dataHome = dataHomeWith(t, { ...Accustomed, ...Endless });
  let savedRolls;
  for (let kill = 1; kill <= Kills; ++kill)
    await t.test(`kill ${kill}`, async (life) => void (savedRolls = await playAndDie(life, dataHome, savedRolls)));
});
