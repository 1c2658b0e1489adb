#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quendari {

struct HouseRules;

namespace ui {
class Element;
}

/// One page of the guide, in the shown language.
struct GuidePage {
    std::string title;
    std::vector<std::string> points;
    /// Draws the page's picture into a row that centres its children. May be empty.
    std::function<void(ui::Element& well)> art;
};

/// The guide for these rules and with the selected board's numbers and words.
std::vector<GuidePage> BuildGuidePages(const HouseRules& rules);

} // namespace quendari
