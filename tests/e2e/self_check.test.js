import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { describe, test } from "node:test";
import { root } from "./kit/common.js";
import { runSelfCheck } from "./kit/self_check.js";

const words = (text) => text.trim().split(/\s+/);
const numbered = (prefix, count) => Array.from({ length: count }, (_, index) => `${prefix}${index + 1}`);

const Zoomed = words("00-menu 00-setup-1 00-setup-2 00-setup-3 00-menu-settings 00-avatar-editor 00-menu-guide 00-menu-records");
const Menu = [
  ...words(`00-menu 00-setup-1-rules 00-setup-1-alt 00-setup-2-length 00-setup-3-players 00-menu-en 00-setup-1-en
    00-setup-3-en 00-menu-settings 00-avatar-editor 00-avatar-editor-2 00-avatar-editor-3 00-avatar-name 00-menu-guide
    00-menu-guide-en 00-menu-records 00-menu-challenges 00-menu-options 00-menu-large`),
  ...["-z150", "-z175"].flatMap((zoom) => Zoomed.map((name) => name + zoom)),
];
const Table = [
  ...words(`00-shaping 01-start 02-popup 02-popup-transport 02-popup-utility 03-midgame 04-lategame 05-card 06-buy
    07-rent-paid 11-float-fit 11-float-fit-en 14-map-landing 15-map-landed 18-settings 18-log 18-action-buttons
    18-exit-confirm 26a-walk-to-go 26b-walk-to-jail 26c-walked-into-jail 35-fx-stamps 36-fx-deed 37-fx-gavel
    38-fx-build-mortgage 43-tip-buy 43-tip-jail 44-large-text 44-zoom-150 44-confirm 45-toast 47-portfolio 49-debt-dock
    49-raise-cash 49-raise-cash-2`),
  ...numbered("42-guide-", 6),
];
const Scenes = words(`20-jail-bars 21-jail-stamp 22-jail-release 23-jail-free 24-jail-bot 25-jail-card 26-jail-lockup
  27-bankrupt-chips 28-bankrupt-stamp 29-jackpot-reels 30-jackpot-win 31-win-rise 32-win 33-card-back 34-card-flip
  60-festival-thingyan 60-festival-flood 60-festival-thadingyut 60-festival-harvest 60-festival-tabaung`);
const Stage = words(`10-view-2d 11-buildings-fx 12-buildings-close 13-orbit 40-avatars-close 41-bottom-row 46-cash-deeds
  48-banknotes`);
const MyanmarRules = words("16-build-on-landing 42-guide-7 61-flood-tiles 62-calendar");
const Trading = words("08-trade 08a-trade-empty 09-offer 09a-counter 09b-counter-refused 09c-counter-spent");
const LandmarkSheets = numbered("63-landmarks-", 3);

const TableLines = ["raise-cash ok", "walk-to-go ok", "walk-to-jail ok", "walk player=", "board-fx ok"];
const SceneLines = ["jail-scenes ok", "moment-scenes ok"];
const StageLines = ["effects-toggle ok", "orbit view=3d pick=ok"];
const MyanmarLines = ["festivals ok (on=True)", "build-on-landing button=ok"];
const TradingLines = ["trade cash-only blocked: ", "trade cash-entry ok", "trade chip-pick ok", "counter refuse-and-fallback ok"];

const LeaveAndResume = {
  variables: { SMOKE_EXIT: 1, SMOKE_RESUME: 1 },
  lines: ["exit-to-menu at turn ", /after-exit stages=1 games=1 /, "resume: saved at turn ", "resume ok turn="],
};

const Runs = {
  "leave-and-resume": LeaveAndResume,
  "leave-and-resume-asan": {
    ...LeaveAndResume,
    program: path.join(root, "build/asan/bin/quendari"),
    // The unit tests' own: what Mesa's software renderer never frees is not ours to mend.
    otherVariables: { LSAN_OPTIONS: `suppressions=${path.join(root, "tests/leaks.supp")}` },
  },
  "3d": {
    variables: { RULES: "myanmar", BOARD: "3d", EFFECTS: 1, SMOKE_LANDMARKS: 1 },
    lines: [...TableLines, ...SceneLines, ...StageLines, ...MyanmarLines],
    pictures: [...Menu, ...Table, ...Scenes, ...Stage, ...MyanmarRules, ...LandmarkSheets,
               ...words("10-gameover 17-jail 18-lm-01-Hakha 18-lm-32-Inle_Lake 19-effects-off 48-note-face")],
    check({ folder, report }) {
      assert.equal(fs.readdirSync(path.join(folder, "sounds")).length, 37);
      assert.deepEqual([report.font, report.pick, report.samples], ["ok", "ok", "24/24"]);
    },
  },
  "2d-trading": {
    variables: { RULES: "standard", BOARD: "2d", LANG: "en" },
    lines: [...TableLines, ...SceneLines, ...TradingLines, "festivals ok (on=False)", "counter real-offer ok"],
    pictures: [...Menu, ...Table, ...Scenes, ...Trading, "10-view-3d"],
  },
  heritage: {
    variables: { BOARD: "heritage", EFFECTS: 0, SMOKE_LANDMARKS: 1, SMOKE_RESUME: 1, DICE: "jade", MAT: "indigo" },
    lines: [...TableLines, ...SceneLines, ...StageLines, ...MyanmarLines, "resume ok turn="],
    pictures: [...Menu, ...Table, ...Scenes, ...Stage, ...MyanmarRules, ...LandmarkSheets,
               ...words("00-menu-continue 19-resumed 18-lm-01-Tagaung 19-effects-on")],
  },
  phone: {
    variables: { SNAPSHOT_SIZE: "844x390", CHALLENGE: "first_steps", CINEMATICS: 0, ZOOM: 2, SAFE: "44,0,44,20" },
    lines: [...TableLines, ...StageLines],
    pictures: [...Menu, ...Table, ...Stage, "10-gameover"],
  },
};

describe("the self-check", { concurrency: 3 }, () => {
  for (const [name, run] of Object.entries(Runs)) {
    test(name, async (t) => {
      const result = await runSelfCheck(t, name, run);
      run.check?.(result);
    });
  }
});
