import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { Laptop, Tab } from "./kit/browser.js";
import { sleep, temporaryFolder, until, webBuild } from "./kit/common.js";
import { Program } from "./kit/desktop.js";
import { Player } from "./kit/player.js";
import { runSelfCheck, selfCheckEnv } from "./kit/self_check.js";

const LongestGame = 600;
const Promoted = "ဤဖုန်းက host ဖြစ်လာပြီ";

/** The real server on a free port. Gives the address of its page, and that of its services. */
async function serve(t, args = []) {
  const database = path.join(temporaryFolder(t), "test.db");
  const server = new Program(t, "bin/quendari-server", { args: ["--listen", "127.0.0.1:0", "--database", database, ...args] });
  const [page] = (await server.log.find("listening on")).match(/http\S+/);
  return { server, page, url: page.replace("http", "ws") };
}

/** Waits for every game to end, and gives the last state reports, whose hashes must be equal. */
async function finishAlike(...players) {
  const reports = [];
  for (const player of players) {
    const ended = async () => {
      await sleep(500);
      const report = await player.describe();
      assert.deepEqual(player.log.errors, []);
      return report.phase === "GameOver" && report;
    };
    reports.push(await until("the game to end", ended, LongestGame));
  }
  assert.ok(reports[0].hash);
  for (const report of reports) assert.equal(report.hash, reports[0].hash);
  return reports;
}

/**
 * Instances that meet by quick match, the first as the host. `faults` has each one's QUENDARI_ONLINE_TEST, and
 * `folders`, when given, each one's snapshot folder.
 */
async function quickMatch(t, faults, folders = []) {
  const { url } = await serve(t);
  const players = [];
  for (const [index, fault] of faults.entries()) {
    const pictures = folders[index] ? { SNAPSHOT_DIR: folders[index] } : {};
    const variables = { ONLINE: "match", ONLINE_URL: url, ONLINE_TEST: fault, BOARD: "2d", ROUNDS: 6, ...pictures };
    const env = selfCheckEnv(variables);
    players.push(new Program(t, "bin/quendari", { args: ["--window", "320x180"], env }));
    if (players.length === 1) await players[0].log.find("online: host of session");
  }
  // A match that starts no game says so as information, with what the player was told, so it is judged by its words.
  for (const player of players)
    assert.match(await player.log.find("net online: "), new RegExp(`game started, host=${player === players[0] ? "True" : "False"}$`));
  return players;
}

test("a desktop and a browser meet by code and finish the same game", async (t) => {
  const { page, url } = await serve(t, ["--web", path.join(webBuild, "site")]);
  // The self-check signs in, stops on the hub, and later makes each player's moves.
  const variables = { ONLINE: "hub", LANG: "en", BOARD: "2d", ROUNDS: 4 };
  const [desktop, tab] = await Promise.all([
    Player.open(t, { env: selfCheckEnv({ ...variables, ONLINE_URL: url }) }),
    Tab.open(t, page, { device: { ...Laptop, viewport: { width: 844, height: 390 } }, env: selfCheckEnv(variables) }),
  ]);

  await desktop.press("Host with a code");
  const code = (await desktop.sees(/^Room code/)).split(" ").pop();

  assert.equal(await tab.loaded(), "playing");
  await tab.press("Join with a code");
  await until("the field to take keys", () => tab.page.evaluate(() => document.activeElement.tagName === "INPUT"));
  await tab.page.keyboard.type(code.toLowerCase());
  await tab.press(/^Join\s*$/);

  await desktop.press("Start game");
  const reports = await finishAlike(desktop.program, tab);
  assert.deepEqual(reports.map(({ me, link }) => [me, link]), [[0, "ok"], [1, "ok"]]);
});

test("the cloud role passes and pictures the online screens", async (t) => {
  const { url } = await serve(t);
  const { log } = await runSelfCheck(t, "online", {
    variables: { ONLINE: "cloud", ONLINE_URL: url },
    lines: [/online: signed in, player \w+ guest=True/, "online cloud: "],
    pictures: ["72-online-menu", "73-online-account", "74-online-hub", "76-online-privacy"],
    realTime: true,
  });
  // A failed round trip is information that names what failed, not an error.
  assert.match(log.lines.find((line) => line.includes("online cloud: ")), /online cloud: roundtrip=ok merge=ok$/);
});

test("a client that drops its link gets its seat back, and both picture the lobby", async (t) => {
  const folders = [temporaryFolder(t), temporaryFolder(t)];
  const [host, client] = await quickMatch(t, ["", "clientdrop:5"], folders);
  await client.log.find("online test: clientdrop at");
  await host.log.find("ကစားသမား ပြန်ဝင်လာ: 1");
  await finishAlike(host, client);
  for (const folder of folders) assert.ok(fs.existsSync(path.join(folder, "75-online-lobby.png")), folder);
});

for (const fault of ["hostquit", "hostdie"])
  test(`after ${fault} the others finish the game`, async (t) => {
    const [host, ...clients] = await quickMatch(t, [`${fault}:10`, "", ""]);
    await host.log.find(`online test: ${fault} at`);
    await finishAlike(...clients);
    assert.equal(clients.filter(({ log }) => log.lines.some((line) => line.includes(Promoted))).length, 1);
  });

test("with the server down the player is told so and goes back to the menu", async (t) => {
  const { server, url } = await serve(t);
  assert.equal(await server.stop(), 0);
  const player = await Player.open(t, { env: { QUENDARI_ONLINE_URL: url } });
  for (const words of ["Play together", "Play online", "Play as guest"]) await player.press(words);
  await player.sees("No connection — check your internet and try again");
  await player.display.press("Escape");
  await player.press("Play together");
  await player.sees("Host on Wi-Fi");
});
