#pragma once

#include "engine/platform/window.hpp"

struct SDL_Window;

namespace quendari::platform {

class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options);

    [[nodiscard]] WindowMetrics Metrics() const override;
    [[nodiscard]] bool IsHidden() const override;
    void SetTitle(const std::string& title) override;

    void StartTextInput(const TextInputState& state) override;
    void StopTextInput() override;
    [[nodiscard]] std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

    void Present();
    /// Metrics is read every frame and asking the display is a round trip, so the loop says when to ask again.
    void RefreshMetrics();

private:
    /// SDL's video subsystem, started for as long as this lives.
    class Video {
    public:
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    WindowMetrics _metrics;
};

} // namespace quendari::platform
