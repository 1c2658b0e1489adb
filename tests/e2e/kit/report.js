/** Prints one measurement beside the most it may be, as bench/report.hpp does. */
export function report(what, measured, target, unit) {
  const number = (value) => value.toFixed(3).padStart(10);
  const verdict = measured <= target ? "ok" : "MISSED";
  console.log(`${what.padEnd(64)} ${number(measured)}  at most ${number(target)} ${unit.padEnd(12)} ${verdict}`);
}

/** Gives `work` a stand-in for a test, so that a benchmark can use the kit, and cleans up after it. */
export async function withCleanUp(work) {
  const cleanUps = [];
  try {
    await work({ after: (cleanUp) => cleanUps.push(cleanUp) });
  } finally {
    for (const cleanUp of cleanUps) await cleanUp();
  }
}
