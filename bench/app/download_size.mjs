#!/usr/bin/env node
// Everything that a browser fetches to play, as a server would compress it.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { root, webBuild } from "../../tests/e2e/kit/common.js";
import { report } from "../../tests/e2e/kit/report.js";

execFileSync(path.join(root, "scripts/build"), ["web"], { stdio: ["ignore", 2, 2] });

const site = path.join(webBuild, "site");
const files = fs.readdirSync(site, { recursive: true }).map((name) => path.join(site, name));
const sizes = files.filter((file) => fs.statSync(file).isFile()).map((file) => gzipSync(fs.readFileSync(file)).length);
report("browser download, gzipped", sizes.reduce((a, b) => a + b) / 1e6, 3, "MB");
