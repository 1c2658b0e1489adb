const Prefix = "quendari/";

// One character for each byte, so that any file survives.
const encode = (bytes) => Array.from(bytes, (byte) => String.fromCharCode(byte)).join("");
const decode = (text) => Uint8Array.from(text, (character) => character.charCodeAt(0));

/**
 * Keeps the game's data folder in localStorage. Unlike IndexedDB it is written before the call returns, so a save made
 * while the page is closing is not lost.
 */
export class Storage {
  folder = "/data";
  #game;
  /** What this page last read or wrote. Only changes are written, so another tab's files are left alone. */
  #stored = new Map();

  constructor(game) {
    this.#game = game;
  }

  restore() {
    this.#game.FS.mkdir(this.folder);
    try {
      for (const [key, text] of Object.entries(localStorage)) {
        if (!key.startsWith(Prefix)) continue;
        const name = key.slice(Prefix.length);
        this.#game.FS.writeFile(`${this.folder}/${name}`, decode(text));
        this.#stored.set(name, text);
      }
    } catch (error) {
      console.warn(`warning: [Quendari] The browser's storage cannot be read: ${error.message}`);
    }
  }

  /** What went wrong, or an empty text. */
  flush() {
    try {
      const files = this.#files();
      for (const [name, text] of files) {
        if (this.#stored.get(name) !== text) localStorage.setItem(Prefix + name, text);
        this.#stored.set(name, text);
      }
      for (const name of this.#stored.keys()) {
        if (files.has(name)) continue;
        localStorage.removeItem(Prefix + name);
        this.#stored.delete(name);
      }
      return "";
    } catch (error) {
      return String(error);
    }
  }

  #files() {
    const { FS } = this.#game;
    const names = FS.readdir(this.folder).filter((name) => FS.isFile(FS.stat(`${this.folder}/${name}`).mode));
    return new Map(names.map((name) => [name, encode(FS.readFile(`${this.folder}/${name}`))]));
  }
}
