import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { sleep, temporaryFolder, until } from "./kit/common.js";
import { Program } from "./kit/desktop.js";
import { selfCheckEnv } from "./kit/self_check.js";
import { Wifi } from "./kit/wifi.js";

const LongestGame = 600;

/** A host and a client on one device play a short game against each other and a bot, in real time. */
async function playUnattended(t, { hostEnv, clientEnv, rounds }) {
  const device = await (await Wifi.open(t)).device();
  const start = (variables) =>
    new Program(t, "bin/quendari", {
      within: device.within,
      args: ["--window", "240x160", "--seed", "1"],
      env: selfCheckEnv({ BOARD: "2d", ROUNDS: rounds, ...variables }),
    });
  const host = start({ NET: "host", ...hostEnv });
  await host.until("the lobby", device.isHosting);
  const client = start({ NET: "client", ...clientEnv });
  await host.log.find("net host: starting with 3 seats");

  const end = async (program) => {
    await sleep(250);
    const report = await program.describe();
    assert.deepEqual(program.log.errors, []);
    return report.phase === "GameOver" && report;
  };
  const hostsEnd = await until("the host's game to end", () => end(host), LongestGame);
  const clientsEnd = await until("the client's game to end", () => end(client));
  assert.ok(hostsEnd.hash);
  assert.equal(clientsEnd.hash, hostsEnd.hash);
  assert.deepEqual([hostsEnd.me, clientsEnd.me, hostsEnd.link, clientsEnd.link], [0, 1, "ok", "ok"]);
  return { host, client, hostsEnd, clientsEnd };
}

test("two instances play, chat and take their pictures without a resync", async (t) => {
  const [hostFolder, clientFolder] = [temporaryFolder(t), temporaryFolder(t)];
  const pictured = (folder) => ({ SNAPSHOT_DIR: folder, SNAPSHOT_SIZE: "480x320" });
  const { host, client, hostsEnd, clientsEnd } = await playUnattended(t, {
    rounds: 3,
    hostEnv: pictured(hostFolder),
    clientEnv: pictured(clientFolder),
  });
  assert.equal(clientsEnd.actions, hostsEnd.actions);
  await host.log.find("net chat: player 1 says 2");
  await client.log.find("net chat: player 0 says 1");
  const pictures = [
    [hostFolder, ["70-net-menu", "71-net-lobby-host"]],
    [clientFolder, ["70-net-join", "71-net-lobby-join"]],
  ];
  for (const [folder, names] of pictures)
    for (const name of [...names, "77-net-chat", "78-net-chat-line"])
      assert.ok(fs.existsSync(path.join(folder, `${name}.png`)), name);
});

test("a client that drops its link gets its seat back", async (t) => {
  const { host, client, hostsEnd, clientsEnd } = await playUnattended(t, { rounds: 6, clientEnv: { NET_TEST: "clientdrop:4" } });
  await client.log.find("net test: clientdrop at");
  await host.log.find("ကစားသမား ပြန်ဝင်လာ: 1");
  assert.ok(clientsEnd.actions < hostsEnd.actions, "the client's engine was restored in mid-game");
});

test("an idle client is played by the timer", async (t) => {
  const { hostsEnd } = await playUnattended(t, { rounds: 2, hostEnv: { NET_TIMER: 1 }, clientEnv: { NET_IDLE: 1 } });
  assert.equal(hostsEnd.auto, 1);
});
