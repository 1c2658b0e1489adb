#pragma once

#include "art/sound/haptics.hpp"
#include "art/sound/sfx.hpp"
#include "art/stage/stage_random.hpp"
#include "base/task.hpp"
#include "screens/scenes/scene.hpp"

namespace quendari {

class GameAudio;
class Match;
class Pace;
class Shell;
class Snapshots;

/// The layer that scenes play on, and their runner. One scene plays at a time, and a tap anywhere skips it.
///
///     Task PlayParade(Cinematics& cinematics, LogEntry event) {
///         if (!cinematics.CinematicsOn()) co_return;
///         ParadeScene scene(cinematics, event);
///         co_await cinematics.RunScene(scene, true);
///     }
class Cinematics {
public:
    /// In scene seconds, after a scene's end.
    static constexpr float FadeOutSeconds = 0.28f;

    struct Surroundings {
        const Shell& shell;
        const Match& match;
        const quendari::Pace& pace;
        GameAudio& audio;
        Haptics& haptics;
        Snapshots& snapshots;
    };

    /// Adds the layer above everything that the document holds so far.
    explicit Cinematics(Surroundings surroundings);
    ~Cinematics() { _layer->Remove(); }
    Cinematics(const Cinematics&) = delete;
    Cinematics& operator=(const Cinematics&) = delete;

    const Surroundings table;
    /// For particles and the like. It has nothing to do with the game's dice.
    StageRandom random;
    /// The win scene has had its fanfare, so the end of the game needs none.
    bool winCelebrated = false;

    [[nodiscard]] bool CinematicsOn() const;
    /// Whether scenes are on and `player` is one of the game's.
    [[nodiscard]] bool CanFeature(int player) const;
    /// Hidden and empty between scenes. It centres the children that are not absolute.
    [[nodiscard]] ui::Element& Layer() const { return *_layer; }
    [[nodiscard]] bool Playing() const { return _layer->GetStyle().displayed; }

    /// Game seconds to a scene second. The short version of a scene is the same timeline played faster.
    [[nodiscard]] float Pace(bool full) const;
    /// Plays a scene that has been built on the layer, and leaves the layer empty, also when it is cancelled. The scene
    /// outlives the task.
    Task RunScene(Scene& scene, bool full);
    /// Jumps to the scene's last picture, which then fades out. The beats before it are dropped.
    void Skip() { _cineSkip = true; }
    /// For the self-check: takes a picture that it does not have yet, unless a popup is in the way.
    Task TakeShot(std::string name);

    [[nodiscard]] Beat Sound(float at, Sfx sfx, float gain, float pitch = 1) const;
    /// One of a quick series, such as a reel locking: its pitch is drawn from a range.
    [[nodiscard]] Beat Tick(float at, Sfx sfx, float gain, float lowPitch, float highPitch, float minGap);
    /// Felt only when `player` is a human at this device.
    [[nodiscard]] Beat Vibration(float at, int player, Haptics::Kind kind) const;

private:
    void RenderOut(const Scene& scene, float t);

    ui::Ref<> _layer;
    bool _cineSkip = false;
};

} // namespace quendari
