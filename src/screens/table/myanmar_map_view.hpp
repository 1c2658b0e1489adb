#pragma once

#include "art/kit/drawn.hpp"
#include "art/kit/safe_text.hpp"
#include "screens/table/map_frame.hpp"

namespace quendari {

/// The country with a dot for each city of the board, and a marker on the city that was last landed on.
class MyanmarMapView : public ui::Fluent<MyanmarMapView, Drawn> {
public:
    struct City {
        int square = 0;
        float lat = 0;
        float lon = 0;
    };

    explicit MyanmarMapView(std::vector<City> cities);

    [[nodiscard]] int CityCount() const { return Count(_cities); }
    [[nodiscard]] int SquareOf(int city) const { return _cities[city].square; }
    /// -1 for a square that is no city.
    [[nodiscard]] int CityOf(int square) const;
    /// A clear colour leaves the city unowned.
    void SetOwner(int city, Colour colour);
    /// Rings a city and tags it with `name`; -1 hides the marker.
    void Mark(int city, std::string name, Colour player);

    [[nodiscard]] std::string_view TypeName() const override { return "MyanmarMapView"; }

private:
    void Paint(gfx::Painter& painter, Rect content) override;
    void PaintDots(gfx::Painter& painter, const MapFrame& frame, bool owned) const;
    void PlaceMarker();
    bool Animate(float elapsed);

    std::vector<City> _cities;
    std::vector<Vec2> _spots;
    std::vector<Colour> _owner;
    ui::Element& _ripple;
    ui::Element& _ring;
    ui::Element& _tag;
    ui::Element& _tagDot;
    SafeLabel& _tagText;
    int _marked = -1;
    ui::Timer _anim;
};

} // namespace quendari
