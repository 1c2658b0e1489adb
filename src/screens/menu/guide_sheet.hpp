#pragma once

#include "art/kit/shell.hpp"
#include "core/rules/house_rules.hpp"
#include "screens/menu/guide_pages.hpp"

namespace quendari {

class Pace;

/// How to play, page by page. A running game's presentation waits while it is open.
class GuideSheet {
public:
    /// `rules` gives the rules to describe, and is asked again at every page.
    GuideSheet(Shell& shell, Pace& pace, std::function<HouseRules()> rules)
        : _shell(shell), _pace(pace), _rules(std::move(rules)) {}

    /// A page that does not exist gives the nearest one.
    void ShowGuide(int page = 0);
    void CloseGuide() { _sheet.Close(); }
    bool IsOpen() const { return _sheet.IsOpen(); }
    std::vector<GuidePage> Pages() const;

private:
    ui::Element& Header(int page, int pageCount);
    ui::Element& Body(const GuidePage& page) const;
    void AddFooter(ui::Element& card, int page, int pageCount);

    Shell& _shell;
    Pace& _pace;
    std::function<HouseRules()> _rules;
    Sheet _sheet;
};

} // namespace quendari
