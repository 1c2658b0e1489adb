#pragma once

#include "support/app/test_app.hpp"

namespace quendari {

/// A real turn of play that leads to a scene.
struct SceneMoment {
    const char* name;
    /// An English text that only this scene shows.
    const char* caption;
    /// The scene's end in its full version, in scene seconds.
    float end;
    void (*play)(GameEngine&);
};

/// One for every scene, for seat 0 of `SitDownForScenes`.
const std::vector<SceneMoment>& SceneMoments();

/// Starts a game of two humans under Myanmar rules, with scenes on and at the normal speed.
void SitDownForScenes(TestApp& app, std::string board = "myanmar");
/// Plays the turn, and runs frames up to the first one of its scene.
void BringOn(TestApp& app, const SceneMoment& moment);

} // namespace quendari
