/**
 * The game's voices as Web Audio nodes. The browser mixes them on its own thread, so a slow frame never crackles and a
 * sleeping game stays asleep. It allows sound only after the first touch; effects before that are dropped.
 */
export class Audio {
  supported = "AudioContext" in window;
  #context;
  #limiter;
  #clips = [];
  #voices = [];
  #loop = { clip: null, wanted: false, volume: 0, fadeSeconds: 0, offset: 0, source: null, startedAt: 0 };

  constructor() {
    if (!this.supported) return;
    for (const type of ["pointerdown", "pointerup", "touchend", "keydown"]) {
      addEventListener(type, () => this.#unlock(), { capture: true });
    }
    document.addEventListener("visibilitychange", () => this.#context?.[document.hidden ? "suspend" : "resume"]());
  }

  /** Copies the samples and returns the clip's number. */
  addClip(samples, sampleRate) {
    const clip = new AudioBuffer({ length: Math.max(1, samples.length), sampleRate });
    clip.copyToChannel(samples, 0);
    return this.#clips.push(clip) - 1;
  }

  start(voice, clip, volume, pitch, pan) {
    if (!this.#context || document.hidden) return;
    this.#voices[voice]?.stop();
    const source = new AudioBufferSourceNode(this.#context, { buffer: this.#clips[clip], playbackRate: pitch });
    this.#route(source, pan).value = volume;
    source.onended = () => this.#voices[voice] === source && (this.#voices[voice] = null);
    source.start();
    this.#voices[voice] = source;
  }

  isPlaying(voice) {
    return Boolean(this.#voices[voice]);
  }

  playLoop(clip, volume, fadeSeconds) {
    this.pauseLoop();
    Object.assign(this.#loop, { clip: this.#clips[clip], wanted: true, volume, fadeSeconds });
    if (this.#context) this.#startLoop();
  }

  pauseLoop() {
    const loop = this.#loop;
    loop.wanted = false;
    if (!loop.source) return;
    loop.offset = (loop.offset + this.#context.currentTime - loop.startedAt) % loop.clip.duration;
    loop.source.stop();
    loop.source = null;
  }

  #startLoop() {
    const loop = this.#loop;
    loop.startedAt = this.#context.currentTime;
    loop.source = new AudioBufferSourceNode(this.#context, { buffer: loop.clip, loop: true });
    this.#route(loop.source, 0)
      .setValueAtTime(0, loop.startedAt)
      .linearRampToValueAtTime(loop.volume, loop.startedAt + loop.fadeSeconds);
    loop.source.start(0, loop.offset);
  }

  /** Returns the source's volume. */
  #route(source, pan) {
    const amplifier = new GainNode(this.#context);
    source.connect(amplifier).connect(new StereoPannerNode(this.#context, { pan })).connect(this.#limiter);
    return amplifier.gain;
  }

  #unlock() {
    if (navigator.userActivation?.hasBeenActive === false) return;
    if (!this.#context) {
      this.#context = new AudioContext();
      this.#limiter = new DynamicsCompressorNode(this.#context, { threshold: -2, knee: 0, ratio: 20, attack: 0.001 });
      this.#limiter.connect(this.#context.destination);
      if (this.#loop.wanted) this.#startLoop();
    }
    if (this.#context.state !== "running") this.#context.resume();
  }
}
