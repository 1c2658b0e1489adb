/*
 * Stands in for the vibration motor and turns each request into a line of text in felt, in the
 * order of the calls. One-shots pass through Waveform, so both share its format and its failure,
 * and the public switches let a test choose how the device behaves.
 */
#pragma once

#include "base/text.hpp"
#include "engine/platform/vibrator.hpp"

#include <stdexcept>

namespace quendari {

/// Writes each vibration down as its steps: "20@130" is 20 ms at amplitude 130, "20" is at the fixed strength.
class FakeVibrator final : public platform::Vibrator {
public:
    std::vector<std::string> felt;
    bool reachable = true;
    bool unreachable = false; ///< The lookup fails.
    bool amplitudeControl = true;
    bool broken = false;
    int lookups = 0;

    bool Connect() override {
        // Counted before the throw, so failed lookups show up too.
        ++lookups;
        if (unreachable) throw std::runtime_error("no service");
        return reachable;
    }
    bool HasAmplitudeControl() const override { return amplitudeControl; }

    void OneShot(std::int64_t milliseconds, int amplitude) override {
        // At the fixed strength the amplitude span is empty, which makes Waveform write "20"
        // instead of "20@130".
        Waveform({&milliseconds, 1}, std::span(&amplitude, amplitude == FixedStrength ? 0 : 1));
    }

    void Waveform(std::span<const std::int64_t> milliseconds, std::span<const int> amplitudes) override {
        // Throws before anything is recorded, so felt holds only vibrations that went through.
        if (broken) throw std::runtime_error("no permission");
        std::vector<std::string> steps;
        for (std::size_t i = 0; i < milliseconds.size(); ++i) {
            steps.push_back(amplitudes.empty() ? Cat(milliseconds[i]) : Cat(milliseconds[i], "@", amplitudes[i]));
        }
        felt.push_back(Join(steps, " "));
    }

    void Buzz() noexcept override { felt.emplace_back("buzz"); }
};

} // namespace quendari
