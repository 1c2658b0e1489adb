// Renders the sound effects that ship as clips, by modal synthesis of wood, metal, paper and bamboo:
//     quendari-foley assets/Audio/Sfx

#include "art/sound/sound_kit.hpp"
#include "art/sound/wav.hpp"
#include "base/files.hpp"
#include "base/log.hpp"
#include "base/text.hpp"
#include "recipes.hpp"

#include <cstdio>

namespace quendari::foley {
namespace {

void Render(const Recipe& recipe, const std::string& folder) {
    const int number = static_cast<int>(recipe.sfx);
    for (int variant = 1; variant <= recipe.variants; ++variant) {
        // Each variant has a seed of its own, as long as an effect has fewer than 100: effect 4,
        // variant 2 gets 402. The seed comes from the enumerator's value, so reordering Sfx
        // changes how the clips sound.
        Take take(100 * number + variant);
        recipe.perform(take);
        // The first variant keeps the bare name; the next ones end in "_2", "_3" and so on.
        const std::string suffix = variant == 1 ? "" : Cat("_", variant);
        Files::Write(Cat(folder, "/", SoundKit::Samples[number].baseName, suffix, ".wav"),
                     Wav(take.Finish(recipe.peak), synth::Rate, 1));
    }
}

} // namespace
} // namespace quendari::foley

int main(int argc, char** argv) {
    using namespace quendari;
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs("usage: quendari-foley FOLDER\n", stderr);
        return 2;
    }
    try {
        for (const foley::Recipe& recipe : foley::Recipes()) foley::Render(recipe, argv[1]);
    } catch (const FileError& error) {
        Log::Error(error.what());
        return 1;
    }
}
