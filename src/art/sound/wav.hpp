#pragma once

#include "engine/platform/audio_out.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace quendari {

/// A whole RIFF/WAVE file of 16-bit PCM. With several channels, `samples` holds them in turn.
std::string Wav(std::span<const float> samples, int rate, int channels);

/// The sound in a 16-bit PCM file, mixed down to one channel. None when it is damaged, empty or of another kind.
std::optional<platform::AudioClip> ReadWav(std::string_view file);

} // namespace quendari
