// As PointerPhase in input.hpp.
const Phases = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3, pointerleave: 4 };
// The DOM's left, middle and right buttons, as PointerButton.
const Buttons = [0, 2, 1];
// How many pixels, lines and pages make a notch of the wheel.
const WheelNotch = [100, 3, 0.2];

/** Sends the game the canvas's mouse, finger and wheel events. */
export function forwardPointers(canvas, screen, frames) {
  const forward = (event) => {
    const touch = event.pointerType !== "mouse";
    const pressOrRelease = event.type === "pointerdown" || event.type === "pointerup";
    const button = pressOrRelease ? Buttons[event.button] : 0;
    if (button === undefined) return;
    if (event.type === "pointerdown" && event.isTrusted) canvas.setPointerCapture(event.pointerId);
    const phase = Phases[event.type];
    frames.send({ type: "pointer", phase, touch, id: event.pointerId, button, shift: event.shiftKey, ...screen.pixelOf(event) });
  };
  for (const type of Object.keys(Phases)) canvas.addEventListener(type, forward);

  const turnWheel = (event) => {
    event.preventDefault();
    const notch = WheelNotch[event.deltaMode];
    frames.send({ type: "wheel", deltaX: event.deltaX / notch, deltaY: event.deltaY / notch, ...screen.pixelOf(event) });
  };
  canvas.addEventListener("wheel", turnWheel, { passive: false });

  // A press on the canvas must not take the focus from the keyboard's input.
  for (const type of ["mousedown", "contextmenu"]) canvas.addEventListener(type, (event) => event.preventDefault());
}
