// What it costs to make the landmarks of a board.

#include "art/models/landmarks.hpp"
#include "base/text.hpp"
#include "core/data/game_data_provider.hpp"
#include "engine/gfx/scene/node.hpp"
#include "report.hpp"

#include <set>

namespace quendari {
namespace {

constexpr int Runs = 15;

std::set<std::string_view> KeysOf(const BoardFile& board) {
    std::set<std::string_view> keys;
    for (const SquareDef& square : board.squares)
        if (Landmarks::Has(square.LandmarkKey())) keys.insert(square.LandmarkKey());
    return keys;
}

/// As the 3D board does it: builds each model once, and merges them all into one mesh.
void BuildAndMerge(const std::set<std::string_view>& keys) {
    gfx::Node scenery;
    for (std::string_view key : keys) {
        const Landmarks::Model model = Landmarks::Build(key);
        scenery.AddChild("Landmark", model.mesh, model.Materials());
    }
    scenery.MergeChildren();
}

} // namespace
} // namespace quendari

int main() {
    using namespace quendari;
    for (const BoardInfo& board : GameDataProvider::Boards) {
        const auto keys = KeysOf(GameDataProvider::Board(board.id));
        bench::Report(Cat("Building and merging the ", Count(keys), " landmarks of ", board.nameEn).c_str(),
                      bench::MedianCpuMilliseconds(Runs, [&] { BuildAndMerge(keys); }), 100, "ms");
    }
}
