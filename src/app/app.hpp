#pragma once

#include "app/app_context.hpp"
#include "engine/platform/main_loop.hpp"

namespace quendari {

class QuendariGame;

/// The program: it feeds the controller its events and frames, and replaces it between frames when asked to.
class App final : public platform::LoopClient {
public:
    App(AppHost host, const GameSettings& settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() override;

    void Handle(const platform::Event& event) override;
    void Update(double elapsed) override;
    bool NeedsDraw() const override;
    void Draw() override;
    double SecondsUntilWake() const override;
    std::string AnswerPage(std::string_view operation, std::string_view argument) override;

    AppContext& Context() { return _context; }
    /// Good until the next Update.
    QuendariGame& Game() { return *_game; }

private:
    void Resize();
    void SetPaused(bool paused);
    void PauseIfHidden();
    void ReplaceController();

    AppHost _host;
    AppContext _context;
    std::unique_ptr<QuendariGame> _game;
    bool _hidden = false;
};

} // namespace quendari
