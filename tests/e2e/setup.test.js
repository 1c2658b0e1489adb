import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";
import { root, temporaryFolder } from "./kit/common.js";

test("a refused fetch of Yoga says what it fetched and why, and leaves nothing in the cache", (t) => {
  const home = temporaryFolder(t);
  // Nothing listens on the discard port, so npm's connection is refused at once, even where a proxy is set. npm's own
  // cache and logs are kept apart too, so that a tarball cached there cannot stand in for the fetch.
  const env = {
    ...process.env,
    XDG_CACHE_HOME: home,
    npm_config_cache: path.join(home, "npm"),
    npm_config_registry: "http://127.0.0.1:9/",
    npm_config_noproxy: "127.0.0.1",
    npm_config_fetch_retries: "0",
    npm_config_offline: "false",
  };
  const setup = spawnSync(path.join(root, "scripts/setup"), ["sources"], { env, encoding: "utf8", timeout: 120_000 });

  assert.notEqual(setup.status, 0);
  assert.match(setup.stderr, /Could not fetch Yoga \(react-native@0\.76\.9 from npm\)/);
  assert.match(setup.stderr, /ECONNREFUSED/, "npm's own error");
  const cache = path.join(home, "quendari");
  assert.deepEqual(fs.existsSync(cache) ? fs.readdirSync(cache) : [], [], "the cache holds nothing half-made");
});
