import assert from "node:assert/strict";
import test from "node:test";
import { Phone, Tab, serveSite } from "./kit/browser.js";
import { until } from "./kit/common.js";

// Software GL is slow, so this phone has few pixels.
const device = { ...Phone, deviceScaleFactor: 1 };

/** What a player who buys all he can taps, in order of preference. */
const Moves = [/^Got it/, /^Roll dice/, /^Buy/, /^Auto raise/, /^Pay the debt/, /^Pass\b/, /^Decline/, /^End turn/, /^Bankrupt/];

/** Runs in the page: a human and a bot, twenty rounds, unless the game has saved preferences of its own. */
function preferAShortGame() {
  const preferences = { "quendari.seats": "HB--", "quendari.rounds.Myanmar": 20, "quendari.speed": 2, "quendari.guide.seen": 1 };
  localStorage["quendari/quendari-preferences.json"] ??= JSON.stringify(preferences);
}

async function startGame(t, args) {
  const tab = await Tab.open(t, await serveSite(t), { device, args: ["--seed", "3", ...args], before: preferAShortGame });
  assert.equal(await tab.loaded(), "playing", tab.log.lines.join("\n"));
  for (const button of ["English", /^Play$/, /^Start game/]) await tab.press(button);
  return tab;
}

const offers = ({ controls }, pattern) => controls.some(({ words }) => pattern.test(words));

/** Plays until a look for which `reached` holds, and gives that look. */
function playUntil(tab, what, reached) {
  return until(what, () => tab.step(Moves, reached), 600);
}

function playUntilOwnRoll(tab, fromTurn) {
  return playUntil(tab, `turn ${fromTurn}`, (seen) => offers(seen, /^Roll dice/) && seen.turn >= fromTurn);
}

test("a whole game is played by touch, and goes on after a reload", async (t) => {
  const tab = await startGame(t, ["--fixed-step"]);
  const progress = ({ turn, rolls, phase }) => ({ turn, rolls, phase });
  const before = progress(await playUntilOwnRoll(tab, 9));

  assert.equal(await tab.reload(), "playing");
  await tab.press(/^Continue/);
  assert.deepEqual(progress(await playUntilOwnRoll(tab, 0)), before);

  await playUntil(tab, "the end of the game", (seen) => offers(seen, /^Play again/));
  const { phase, samples, sfx } = await tab.describe();
  assert.deepEqual({ phase, samples }, { phase: "GameOver", samples: "24/24" });
  assert.ok(sfx > 0);
  assert.deepEqual(tab.log.errors, []);
});

test("the 3D table is drawn, and drawn again after a lost context", async (t) => {
  const tab = await startGame(t, []);
  await playUntilOwnRoll(tab, 1);
  const before = await tab.picture();
  assert.equal((await tab.describe()).view, "3d");
  assert.ok(before.countColours() > 5000);

  await tab.loseContext();
  await until("the same table", async () => (await tab.picture()).shareLike(before) > 0.95);
  assert.deepEqual(tab.log.lines.filter((line) => /^(error|warning): |INVALID_/.test(line)), []);
});
