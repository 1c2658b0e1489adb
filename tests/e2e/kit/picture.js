import fs from "node:fs";
import { PNG } from "pngjs";

/** A screenshot or a snapshot, as RGBA pixels. */
export class Picture {
  constructor({ width, height, data }) {
    Object.assign(this, { width, height, data });
  }

  static fromPng(bytes) {
    return new Picture(PNG.sync.read(bytes));
  }

  /** Xvfb's framebuffer file: a header, and at the end the pixels as blue, green, red and a spare byte. */
  static fromXwd(bytes) {
    const [width, height] = [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
    const data = Buffer.from(bytes.subarray(bytes.length - 4 * width * height));
    for (let at = 0; at < data.length; at += 4) data.set([data[at + 2], data[at + 1], data[at], 255], at);
    return new Picture({ width, height, data });
  }

  /** As "#rrggbb". */
  colourAt(x, y) {
    const at = 4 * (y * this.width + x);
    return `#${this.data.toString("hex", at, at + 3)}`;
  }

  /** A blank picture has next to none. */
  countColours() {
    const colours = new Set();
    for (let at = 0; at < this.data.length; at += 4) colours.add(this.data.readUInt32LE(at));
    return colours.size;
  }

  /** The share of the colour values that are close to those of another picture of the same size. */
  shareLike(other) {
    const close = this.data.filter((value, at) => at % 4 < 3 && Math.abs(value - other.data[at]) < 24);
    return close.length / (3 * this.width * this.height);
  }

  save(file) {
    fs.writeFileSync(file, PNG.sync.write(this));
  }
}
