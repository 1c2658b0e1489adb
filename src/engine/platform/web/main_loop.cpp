/*
 * Lets the page drive the program. RunMainLoop stores the client in a global loop, tells the page
 * to start and returns; from then on the page calls the bound functions. Events arrive as
 * JavaScript objects, are translated into the engine's Event and go to the FrameDriver with the
 * current time. Each frame answers with the seconds to wait, or with null once the program has
 * ended and the loop is destroyed.
 */
#include "engine/platform/main_loop.hpp"

#include "base/log.hpp"
#include "base/utf8.hpp"
#include "engine/platform/finger_ids.hpp"
#include "engine/platform/frame_driver.hpp"
#include "engine/platform/web/page_internal.hpp"

#include <emscripten/bind.h>

#include <utility>

namespace quendari::platform {
namespace {

using emscripten::val;

/// With a fixed step the frames come in bursts, between which the page can breathe.
constexpr double BurstSeconds = 0.03;

double Now() {
    return SteadyClock().Now();
}

// The page counts in UTF-16 units and the program in UTF-8 bytes, so each position becomes the
// byte length of the text before it. In "é!" a caret of 1 becomes 2, since é is one unit but two
// bytes.
Event TextEdited(const val& event) {
    const auto text = event["text"].as<std::string>();
    const auto bytes = [&](const char* field) { return Utf8::Utf16Prefix(text, event[field].as<int>()).size(); };
    return TextEditedEvent{text, bytes("anchor"), bytes("caret")};
}

/// The browser owns the loop: web/js/frames.js calls in for each event and each frame, never one inside another.
class BrowserLoop {
public:
    BrowserLoop(std::unique_ptr<LoopClient> client, LoopOptions options)
        : _client(std::move(client)), _driver(*_client, options, Now()), _fixedStep(options.fixedStep) {}

    void Dispatch(const val& event) {
        if (const std::optional<Event> ours = Translate(event)) _driver.Dispatch(*ours, Now());
    }

    /// The seconds until the next frame; none when the program has ended.
    std::optional<double> Frame() {
        // Without a fixed step the burst ends at the time just read, so the loop below runs once.
        // With it, frames follow one another until 0.03 seconds have passed.
        const double burstEnd = Now() + (_fixedStep ? BurstSeconds : 0);
        do {
            _driver.Frame(Now());
            // Asked after each frame, so that a burst stops at the frame that ended the program.
            if (_driver.ExitCode()) return std::nullopt;
        } while (Now() < burstEnd);
        // Negative when the next frame is already due: one due at 10.016 and asked about at 10.020
        // gives -0.004.
        return _driver.NextFrameAt() - Now();
    }

    LoopClient& Client() { return *_client; }

private:
    std::optional<Event> Translate(const val& event) {
        const auto type = event["type"].as<std::string>();
        const auto number = [&](const char* field) { return event[field].as<float>(); };
        if (type == "pointer") return Pointer(event);
        if (type == "wheel") return WheelEvent{number("x"), number("y"), number("deltaX"), number("deltaY")};
        if (type == "edited") return TextEdited(event);
        if (type == "enter") return KeyEvent{.key = Key::Enter};
        if (type == "tab") return KeyEvent{.key = Key::Tab, .shift = event["shift"].as<bool>()};
        if (type == "back") return BackEvent{};
        if (type == "resize") return ResizeEvent{};
        if (type == "pause") return PauseEvent{};
        if (type == "resume") return ResumeEvent{};
        if (type == "contextLost") return ContextLostEvent{};
        if (type == "contextRestored") return ContextRestoredEvent{};
        // Dispatch drops an event of unknown type.
        return std::nullopt;
    }

    std::optional<Event> Pointer(const val& event) {
        // Phase and button cross as bare numbers, so the page's values must match those of
        // PointerPhase and PointerButton.
        const auto phase = static_cast<PointerPhase>(event["phase"].as<int>());
        // A touch is given a finger id, and without one its event is dropped. The browser's id is
        // read as a double, as JavaScript numbers are, so that one too large for an int survives.
        const std::optional<int> id = event["touch"].as<bool>()
                                          ? _fingers.Map(static_cast<std::int64_t>(event["id"].as<double>()), phase)
                                          : MousePointerId;
        if (!id) return std::nullopt;
        return PointerEvent{.phase = phase,
                            .id = *id,
                            .x = event["x"].as<float>(),
                            .y = event["y"].as<float>(),
                            .button = static_cast<PointerButton>(event["button"].as<int>()),
                            .shift = event["shift"].as<bool>()};
    }

    // Must stay above the driver, which is built on the client and has to be destroyed before it.
    std::unique_ptr<LoopClient> _client;
    FrameDriver _driver;
    FingerIds _fingers;
    bool _fixedStep;
};

/// Global because it outlives `main`.
std::unique_ptr<BrowserLoop> loop;

/// An exception reaches the page as a bare number, so its text is logged on the way.
template <class Call>
auto Logged(Call call) {
    try {
        return call();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        throw;
    }
}

void Dispatch(val event) {
    if (loop) Logged([&] { loop->Dispatch(event); });
}

val Frame() {
    const std::optional<double> wait = loop ? Logged([] { return loop->Frame(); }) : std::nullopt;
    // The loop is destroyed only after its own Frame has returned. An exception skips this line
    // and leaves the loop in place.
    if (!wait) loop.reset();
    return wait ? val(*wait) : val::null();
}

std::string Answer(const std::string& operation, const std::string& argument) {
    return loop ? loop->Client().AnswerPage(operation, argument) : std::string();
}

} // namespace

int RunMainLoop(Window&, std::unique_ptr<LoopClient> client, LoopOptions options) {
    // The loop must exist before the page starts: a frame that found none would answer null, which
    // means that the program has ended.
    loop = std::make_unique<BrowserLoop>(std::move(client), options);
    Page("frames").call<void>("start", options.fixedStep);
    return 0;
}

void WakeMainLoop() {
    Page("frames").call<void>("wake");
}

EMSCRIPTEN_BINDINGS(main_loop) {
    emscripten::function("dispatch", &Dispatch);
    emscripten::function("frame", &Frame);
    emscripten::function("answer", &Answer);
}

} // namespace quendari::platform
