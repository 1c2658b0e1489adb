#include "art/models/avatar_studio.hpp"

#include "art/models/avatar_preview.hpp"
#include "art/models/landmarks.hpp"
#include "art/models/studio.hpp"
#include "base/text.hpp"

namespace quendari {
namespace {

constexpr float PortraitTurn = 12;
constexpr float PortraitFieldOfView = 17.5f;
constexpr float PictureTurn = 24;
constexpr float PictureFieldOfView = 19;
constexpr float TileElevation = 42;
constexpr float TileDistance = 4;
constexpr float TileMargin = 0.02f;
constexpr int LeastTileHeight = 16;
constexpr int Opaque = 255;

void Show(gfx::Node& node, const Landmarks::Model& model) {
    node.mesh = model.mesh;
    node.materials = model.Materials();
}

/// Slides the picture down where a flag or a balloon would be cut off at the top.
void LeaveHeadroom(gfx::Camera& camera, const gfx::Node& subject) {
    constexpr float HighestAllowed = 0.97f;
    const Mat4 toClip = camera.ViewProjection() * subject.LocalMatrix();
    float highest = HighestAllowed;
    for (const gfx::Vertex& vertex : subject.mesh->Source().Vertices()) {
        const Vec4 clip = toClip * Vec4{vertex.position, 1};
        highest = std::max(highest, clip.y / clip.w);
    }
    camera.projection = gfx::OffCentre(camera.projection, {0, HighestAllowed - highest});
}

struct TileShot {
    gfx::Camera camera;
    int height{};
};

/// Fits the picture closely round the model, which counts as at least as wide as its plate.
TileShot FrameTile(const gfx::Mesh& mesh, int width) {
    const Quat tilt = gfx::Euler(TileElevation, 0, 0);
    const Vec3 up = tilt * gfx::Up;
    float halfWidth = 0.5f;
    float top = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    for (const gfx::Vertex& vertex : mesh.Vertices()) {
        halfWidth = std::max(halfWidth, std::abs(vertex.position.x));
        top = std::max(top, glm::dot(vertex.position, up));
        bottom = std::min(bottom, glm::dot(vertex.position, up));
    }

    const float halfHeight = (top - bottom) / 2 + TileMargin;
    const int height = Clamp(RoundToInt(width * halfHeight / (halfWidth + TileMargin)), LeastTileHeight, 2 * width);
    const Vec3 middle = up * ((top + bottom) / 2);
    const Vec3 eye = middle - tilt * gfx::Forward * TileDistance;
    return {Studio::AimFlat(eye, middle, halfHeight, static_cast<float>(width) / height), height};
}

/// The picture comes back premultiplied and is shown with straight alpha, so its part-covered edge pixels are divided
/// by their alpha. Filtering mixes in the colour of clear pixels too; black there would draw a dark line round the
/// cut-out, so they take the colour that the tile lies on.
void CleanEdges(gfx::Image& picture, Colour fringe) {
    const gfx::Rgba8 clear = gfx::Rgba8::From(fringe.WithAlpha(0));
    for (gfx::Rgba8& pixel : picture.Pixels()) {
        if (pixel.a == 0) {
            pixel = clear;
        } else if (pixel.a < Opaque) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(Opaque, *channel * Opaque / pixel.a));
        }
    }
}

} // namespace

AvatarStudio& AvatarStudio::Instance() {
    static AvatarStudio studio;
    return studio;
}

AvatarStudio::AvatarStudio()
    : _studio(std::make_unique<Studio>()), _preview(std::make_unique<AvatarPreview>(*_studio)) {}

AvatarStudio::~AvatarStudio() = default;

gfx::TexturePtr AvatarStudio::Portrait(const AvatarLook& look, Colour seat, int size) {
    return _portraits.Get(Cat(look.Encode(), "#", ColourKey(seat), "@", size), [&] {
        gfx::Node subject;
        Chibi(subject, look, seat, "Portrait").Root().rotation = gfx::Euler(0, PortraitTurn, 0);
        const Colour backdrop = Lerp(seat, Colour::White, 0.12f);
        const gfx::Camera camera = Studio::Aim({0, 0.8, -1.72}, {0, 0.735, 0}, PortraitFieldOfView, 1, backdrop);
        auto picture = _studio->Photograph(subject, camera, size, size);
        // Mipmaps, because a token shows it at a fraction of its size.
        return picture ? gfx::Texture::Create(std::move(*picture), {.mipmaps = true}) : nullptr;
    });
}

gfx::TexturePtr AvatarStudio::LandmarkPicture(std::string_view key, Colour backdrop, int width, int height) {
    if (!Landmarks::Has(key)) return nullptr;
    return _deedPictures.Get(Cat(key, "#", ColourKey(backdrop), "@", width, "x", height), [&] {
        const auto model = Landmarks::Get(key);
        gfx::Node subject("Landmark Picture");
        Show(subject, *model);
        subject.rotation = gfx::Euler(0, PictureTurn, 0);
        const float aspect = static_cast<float>(width) / height;
        gfx::Camera camera = Studio::Aim({0, 1, -2.3}, {0, 0.13, 0}, PictureFieldOfView, aspect, backdrop);
        LeaveHeadroom(camera, subject);
        auto picture = _studio->Photograph(subject, camera, width, height);
        return picture ? gfx::Texture::Create(std::move(*picture)) : nullptr;
    });
}

gfx::TexturePtr AvatarStudio::LandmarkTile(std::string_view key, Colour fringe, int width) {
    if (!Landmarks::Has(key)) return nullptr;
    return _tiles.Get(Cat(key, "#tile@", width), [&]() -> gfx::TexturePtr {
        const auto model = Landmarks::Get(key);
        gfx::Node subject("Landmark Tile");
        Show(subject, *model);
        const TileShot shot = FrameTile(model->mesh->Source(), width);
        auto picture = _studio->Photograph(subject, shot.camera, width, shot.height);
        if (!picture) return nullptr;
        CleanEdges(*picture, fringe);
        return gfx::Texture::Create(std::move(*picture), {.mipmaps = true});
    });
}

} // namespace quendari
