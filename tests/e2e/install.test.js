import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { build, sleep, temporaryFolder } from "./kit/common.js";
import { Display, Program } from "./kit/desktop.js";

test("the installed game opens its window from its desktop entry", async (t) => {
  const prefix = temporaryFolder(t);
  execFileSync("cmake", ["--install", build, "--prefix", prefix]);
  const entry = fs.readFileSync(path.join(prefix, "share/applications/quendari.desktop"), "utf8");
  const field = (name) => new RegExp(`^${name}=(.*)$`, "m").exec(entry)[1];
  assert.ok(fs.existsSync(path.join(prefix, `share/icons/hicolor/scalable/apps/${field("Icon")}.svg`)));

  const display = await Display.open(t, 960, 540);
  const game = new Program(t, path.join(prefix, "bin", field("Exec")), { display });
  const window = await game.focus("^Quendari$");
  assert.equal(await display.xdotool("search", "--onlyvisible", "--class", field("StartupWMClass")), window);
  await game.until("the first picture", () => display.picture().countColours() > 500);
  assert.equal(await game.stop(), 0);
  assert.deepEqual(game.log.lines.filter((line) => !line.startsWith("info: ")), []);
});

const Unbindable = "Interface font ချိတ်၍ မရပါ: Fonts/MyanmarFontUi.ttf is no font";
const FontFaults = {
  "without its glyph-by-glyph Burmese font": {
    change: (fonts) => fs.rmSync(path.join(fonts, "MyanmarFont.ttf")),
    warnings: ["Fonts/MyanmarFont မတွေ့ပါ — Quendari → မြန်မာ Font ပြင်ဆင်ရန် ကို အရင် နှိပ်ပါ။"],
  },
  "without its interface's Burmese font": {
    change: (fonts) => fs.rmSync(path.join(fonts, "MyanmarFontUi.ttf")),
    warnings: ["Fonts/MyanmarFontUi မတွေ့ပါ — Editor menu ကနေ စမ်းသပ်မှုကို ပြန်ဆောက်ပါ။"],
  },
  // Each of the shaped side's labels, the header and ten samples with their notes, says so for itself.
  "with an interface font that is no font": {
    change: (fonts) => fs.writeFileSync(path.join(fonts, "MyanmarFontUi.ttf"), "not a font"),
    warnings: Array(21).fill(Unbindable),
  },
};

for (const [name, { change, warnings }] of Object.entries(FontFaults))
  test(`the text diagnostic of a game installed ${name} says so`, async (t) => {
    const prefix = temporaryFolder(t);
    execFileSync("cmake", ["--install", build, "--prefix", prefix]);
    change(path.join(prefix, "share/quendari/Fonts"));
    const diagnostic = new Program(t, path.join(prefix, "bin/quendari"), { args: ["--shaping-test"] });
    await diagnostic.log.find("warning: ");
    // The screen is built at once, before its first frame: its warnings come together.
    await sleep(500);
    assert.deepEqual(diagnostic.log.lines.filter((line) => !line.startsWith("info: ")),
                     warnings.map((warning) => `warning: [Quendari] ${warning}`));
    assert.equal(await diagnostic.stop(), 0);
  });
