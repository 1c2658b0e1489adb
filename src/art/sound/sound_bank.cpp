/*
 * Finds, loads and picks the clips of each effect. Clip goes through Load, which first has
 * GatherSamples read the matching recordings in the folder, a single time, and then synthesises a
 * clip if the effect still has none. So there is a variant to draw from even when a recording is
 * absent or damaged.
 */
#include "art/sound/sound_bank.hpp"

#include "art/sound/sound_kit.hpp"
#include "art/sound/wav.hpp"
#include "base/files.hpp"
#include "base/log.hpp"
#include "base/maths.hpp"
#include "base/text.hpp"
#include "core/rules/rng.hpp"

#include <dirent.h>

#include <set>
#include <utility>

namespace quendari {
namespace {

constexpr std::string_view Extension = ".wav";

// A folder that cannot be opened gives no names. readdir promises no order, so the sorted set is
// what keeps the variants in the same order everywhere.
std::set<std::string> ClipNamesIn(const std::string& folder) {
    std::set<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        const std::string_view file = entry->d_name;
        if (file.ends_with(Extension)) names.emplace(file.substr(0, file.size() - Extension.size()));
    }
    return names;
}

/// "coin_2" is a variant of "coin"; "card_fan" is a name of its own.
std::string_view BaseName(std::string_view name) {
    const std::size_t underscore = name.rfind('_');
    const bool numbered =
        underscore != std::string_view::npos && underscore > 0 && ParseInt(name.substr(underscore + 1));
    return numbered ? name.substr(0, underscore) : name;
}

std::optional<platform::AudioClip> ReadClip(const std::string& path) {
    try {
        if (auto clip = ReadWav(Files::Read(path).value_or(""))) return clip;
        Log::Warning(Cat("A sound is damaged: ", path));
    } catch (const FileError& error) {
        Log::Warning(Cat("A sound cannot be read: ", error.what()));
    }
    return std::nullopt;
}

} // namespace

SoundBank::SoundBank(std::string folder) : _folder(std::move(folder)) {}

const platform::SharedClip& SoundBank::Clip(Sfx sfx, Rng& rng) {
    Load(sfx);
    auto& [variants, last] = _effects[static_cast<int>(sfx)];
    // A single variant has to be handled here, as the other branch would draw from none.
    if (last < 0 || variants.size() == 1) {
        last = rng.Next(Count(variants));
    } else {
        // Draws among the others by skipping the last one: with three variants and last at 1, a
        // draw of 0 stays 0 and a draw of 1 becomes 2.
        const int other = rng.Next(Count(variants) - 1);
        last = other >= last ? other + 1 : other;
    }
    return variants[last];
}

void SoundBank::Load(Sfx sfx) {
    GatherSamples();
    auto& variants = _effects[static_cast<int>(sfx)].variants;
    if (variants.empty()) variants.push_back(std::make_shared<platform::AudioClip>(SoundKit::Make(sfx)));
}

int SoundBank::SampleKinds() {
    GatherSamples();
    return _sampleKinds;
}

void SoundBank::GatherSamples() {
    // The flag is set before reading, so an empty or missing folder is not searched again.
    if (std::exchange(_samplesLoaded, true)) return;
    for (const std::string& name : ClipNamesIn(_folder)) AddSample(name);
}

void SoundBank::AddSample(const std::string& name) {
    for (const SoundKit::Sample& sample : SoundKit::Samples) {
        if (sample.baseName != BaseName(name)) continue;
        std::optional<platform::AudioClip> clip = ReadClip(Cat(_folder, "/", name, Extension));
        if (!clip) return;
        clip->name = name;
        auto& variants = _effects[static_cast<int>(sample.sfx)].variants;
        // Counts an effect at its first recording only. Load adds synthesised clips after the
        // gathering, so they neither count nor hide a recording here.
        if (variants.empty()) ++_sampleKinds;
        variants.push_back(std::make_shared<platform::AudioClip>(std::move(*clip)));
    }
}

} // namespace quendari
