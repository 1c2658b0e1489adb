#pragma once

#include <optional>
#include <vector>

/// The background music: sixteen bars in a Burmese five-note scale for pattala (the bamboo xylophone), a soft bass and
/// the si bell, as one seamless mono loop. Pure computation, for any thread.
namespace quendari::MusicKit {

inline constexpr int Rate = 24000;
inline constexpr int Bpm = 76;
inline constexpr int Bars = 16;
inline constexpr int StepsPerBar = 8;
/// Half a beat, rounded to the nearest sample.
inline constexpr int StepSamples = (Rate * 60 + Bpm) / (2 * Bpm);

/// The frequency of a scale degree; five degrees make an octave.
double Pitch(int degree, int octaveShift = 0);

/// Renders the loop a little at a time.
class LoopInSteps {
public:
    /// Nothing after each of the bars, and then the finished loop.
    std::optional<std::vector<float>> Next();

private:
    std::vector<float> _loop;
    int _bar = 0;
};

inline LoopInSteps MakeLoopInSteps() {
    return {};
}

std::vector<float> MakeLoop();

} // namespace quendari::MusicKit
