// A CSS pixel is about this long.
const PhoneDpi = 160;
const DesktopDpi = 96;
// For browsers that keep their memory to themselves.
const AssumedGigabytes = 4;

/** Keeps the canvas at one pixel for each of the screen's, and watches its WebGL context. */
export class Screen {
  isPhone = matchMedia("(pointer: coarse)").matches;
  memoryMegabytes = (navigator.deviceMemory ?? AssumedGigabytes) * 1024;
  metrics = {};
  #canvas;
  #safeArea;
  #frames;

  constructor(canvas, safeArea, frames) {
    this.#canvas = canvas;
    this.#safeArea = safeArea;
    this.#frames = frames;
    this.#fit();

    const observer = new ResizeObserver(() => this.#fit());
    observer.observe(canvas);
    observer.observe(safeArea, { box: "border-box" });
    // Turning a phone upside down moves its notch without changing any size.
    screen.orientation?.addEventListener("change", () => requestAnimationFrame(() => this.#fit()));
    this.#watchPixelRatio();
    this.#watchContext();
  }

  /** The place of a pointer event in device pixels. */
  pixelOf({ clientX, clientY }) {
    const { left, top } = this.#canvas.getBoundingClientRect();
    return { x: (clientX - left) * this.metrics.pixelRatio, y: (clientY - top) * this.metrics.pixelRatio };
  }

  #measure() {
    const pixelRatio = devicePixelRatio;
    const box = this.#canvas.getBoundingClientRect();
    const insets = getComputedStyle(this.#safeArea);
    return {
      width: Math.max(1, Math.round(box.width * pixelRatio)),
      height: Math.max(1, Math.round(box.height * pixelRatio)),
      pixelRatio,
      dpi: pixelRatio * (this.isPhone ? PhoneDpi : DesktopDpi),
      left: parseFloat(insets.paddingLeft) * pixelRatio,
      top: parseFloat(insets.paddingTop) * pixelRatio,
      right: parseFloat(insets.paddingRight) * pixelRatio,
      bottom: parseFloat(insets.paddingBottom) * pixelRatio,
    };
  }

  #fit() {
    const metrics = this.#measure();
    if (JSON.stringify(metrics) === JSON.stringify(this.metrics)) return;
    this.metrics = metrics;
    this.#canvas.width = metrics.width;
    this.#canvas.height = metrics.height;
    this.#frames.send({ type: "resize" });
    // Resizing blanked the canvas, and the browser paints before the next animation frame.
    this.#frames.runNow();
  }

  #watchPixelRatio() {
    const changed = () => {
      this.#fit();
      this.#watchPixelRatio();
    };
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", changed, { once: true });
  }

  #watchContext() {
    this.#canvas.addEventListener("webglcontextlost", (event) => {
      // Only then does the browser bring it back.
      event.preventDefault();
      this.#frames.send({ type: "contextLost" });
    });
    this.#canvas.addEventListener("webglcontextrestored", () => {
      // A restored context has forgotten its extensions.
      const gl = this.#canvas.getContext("webgl2");
      for (const name of gl.getSupportedExtensions()) if (/^(EXT|OES)_/.test(name)) gl.getExtension(name);
      this.#frames.send({ type: "contextRestored" });
    });
  }
}
