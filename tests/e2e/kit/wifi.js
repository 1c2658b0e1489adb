import { execFile, spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import { promisify } from "node:util";
import { Spawned } from "./spawned.js";

const run = promisify(execFile);
/** Port 47810, listening, as the kernel lists it. */
const HostSocket = /:BAC2 0+:0000 0A/;

/** Starts `command`, which ends in a new namespace, and keeps that alive until the test `t` ends. Returns its process id. */
async function holdNamespace(t, command) {
  const holder = spawn(command[0], [...command.slice(1), "sh", "-c", "echo; exec cat"], { stdio: ["pipe", "pipe", "pipe"] });
  const held = new Spawned(holder, command.join(" "));
  t.after(() => held.kill());
  await held.during("the new namespace", () => once(holder.stdout, "data")).catch((error) => {
    throw new Error(`These tests need user and network namespaces. ${error.message}`);
  });
  return holder.pid;
}

const enter = (pid) => ["nsenter", `--target=${pid}`, "--user", "--net", "--preserve-credentials"];

function ip(pid, commands) {
  const [program, ...args] = enter(pid);
  return run(program, [...args, "sh", "-ec", `PATH=$PATH:/usr/sbin:/sbin; ${commands.map((words) => `ip ${words}`).join("; ")}`]);
}

/** A network of the test's own. Nothing that is broadcast on it leaves the machine, and its ports are all free. */
export class Wifi {
  static async open(t) {
    const router = await holdNamespace(t, ["unshare", "--map-root-user", "--net"]);
    await ip(router, ["link add name air type bridge", "link set air up"]);
    return Object.assign(new Wifi(), { t, router, devices: 0 });
  }

  /** One more device on the network. Give its `within` to a `Program`. */
  async device() {
    const number = ++this.devices;
    const address = `192.168.7.${number}`;
    const pid = await holdNamespace(this.t, [...enter(this.router), "unshare", "--net"]);
    await ip(this.router, [`link add name to${number} type veth peer name wlan0 netns ${pid}`, `link set to${number} master air up`]);
    await ip(pid, ["link set lo up", `address add ${address}/24 dev wlan0`, "link set wlan0 up", "route add default dev wlan0"]);
    const isHosting = () => HostSocket.test(fs.readFileSync(`/proc/${pid}/net/tcp`, "utf8"));
    return { address, within: enter(pid), isHosting };
  }
}
