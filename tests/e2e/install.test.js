import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { build, temporaryFolder, until } from "./kit/common.js";
import { Display, Program } from "./kit/desktop.js";

test("the installed game opens its window from its desktop entry", async (t) => {
  const prefix = temporaryFolder(t);
  execFileSync("cmake", ["--install", build, "--prefix", prefix]);
  const entry = fs.readFileSync(path.join(prefix, "share/applications/quendari.desktop"), "utf8");
  const field = (name) => new RegExp(`^${name}=(.*)$`, "m").exec(entry)[1];
  assert.ok(fs.existsSync(path.join(prefix, `share/icons/hicolor/scalable/apps/${field("Icon")}.svg`)));

  const display = await Display.open(t, 960, 540);
  const game = new Program(t, path.join(prefix, "bin", field("Exec")), { display });
  const window = await display.focus("^Quendari$");
  assert.equal(await display.xdotool("search", "--onlyvisible", "--class", field("StartupWMClass")), window);
  await until("the first picture", () => display.picture().countColours() > 500);
  assert.equal(await game.stop(), 0);
  assert.deepEqual(game.log.lines.filter((line) => !line.startsWith("info: ")), []);
});
