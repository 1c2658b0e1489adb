import assert from "node:assert/strict";
import test from "node:test";
import { until } from "./kit/common.js";
import { Player } from "./kit/player.js";
import { Wifi } from "./kit/wifi.js";

/** Standard rules allow trading. */
const ShortStandardGame = { rules: 1, "rounds.Standard": 3, "rounds.standardDefault60": 1 };
/** The first of these that is on offer is chosen. */
const Moves = [/^Buy/, /^Roll dice/, /^End turn/];

const bought = ({ texts }) => texts.some((text) => text.startsWith("Player 2 buys"));

function playUntilOwner(buyer, other) {
  return until("a city to trade", async () => (await buyer.step(Moves, bought)) || (await other.step(Moves)));
}

test("a guest finds the host by its beacon, trades with it and plays to the end", async (t) => {
  const wifi = await Wifi.open(t);
  const [hostDevice, guestDevice] = [await wifi.device(), await wifi.device()];
  const host = await Player.open(t, { within: hostDevice.within, args: ["--seed", "3"], preferences: ShortStandardGame });
  const guest = await Player.open(t, { within: guestDevice.within });

  await host.press("Play together");
  await host.press("Host on Wi-Fi");
  await host.sees(hostDevice.address);
  await host.press("Change");
  await host.press("Change");
  await guest.press("Play together");
  await guest.press("Join on Wi-Fi");
  await guest.sees("Host's game");
  await guest.press(/^Join$/);
  await guest.sees("No turn timer");
  await host.press("Start game");

  await playUntilOwner(guest, host);
  await guest.press("Trade");
  await guest.press(/ \| [\d,]+$/);
  await guest.press("Propose");
  await guest.sees("Waiting for Host");
  await host.press("Decline");
  await guest.sees("Host declined");
  const before = await guest.look();
  assert.equal((await host.look()).hash, before.hash);
  await guest.press("Propose");
  await host.press("Accept");
  await until("the trade", async () => (await host.look()).hash !== before.hash);
  // The guest hears of the trade a moment after the host makes it.
  await until("the same game on both", async () => (await guest.look()).hash === (await host.look()).hash);

  const isOver = ({ phase }) => phase === "GameOver";
  const played = () => Promise.all([host, guest].map((player) => player.step(Moves, isOver)));
  await until("the end", async () => (await played()).every(Boolean), 600);
  assert.equal((await guest.look()).hash, (await host.look()).hash);
  for (const { log } of [host, guest]) assert.deepEqual(log.errors, []);
  assert.ok(!guest.log.lines.some((line) => line.includes("ပြန်ညှိသည်")), "the guest never needed a resync");
});
