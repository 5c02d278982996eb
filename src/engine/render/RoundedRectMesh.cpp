// Outline points are generated corner by corner, clockwise on screen, each
// as an inner (opaque) and outer (transparent) pair; triangles then fan
// from the centre and stitch the feather ring.
#include "engine/render/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mg::engine {
namespace {

SDL_Color ToSdl(Color c, float alphaScale) {
    auto channel = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a * alphaScale)};
}

Color Lerp(Color a, Color b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

bool SamePoint(SDL_FPoint a, SDL_FPoint b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f;
}

// Points per quarter circle: about one every three pixels of arc, so large
// panels stay smooth and small pills stay cheap.
int SegmentsFor(float radius) {
    return std::clamp(static_cast<int>(std::ceil(radius * 0.5f)), 1, 24);
}

}  // namespace

RoundedRectMesh BuildRoundedRect(const RectF& px, float radius, Color top, Color bottom,
                                 float feather) {
    RoundedRectMesh mesh;
    BuildRoundedRect(px, radius, top, bottom, feather, mesh);
    return mesh;
}

void BuildRoundedRect(const RectF& px, float radius, Color top, Color bottom, float feather,
                      RoundedRectMesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    if (px.Empty()) {
        return;
    }
    const float r = std::clamp(radius, 0.0f, std::min(px.w, px.h) * 0.5f);
    const float half = std::max(feather, 0.0f) * 0.5f;
    const int segments = SegmentsFor(r);

    struct Corner {
        float cx, cy, startAngle;
    };
    // Clockwise on screen (y down): top-left, top-right, bottom-right, bottom-left.
    constexpr float kPi = std::numbers::pi_v<float>;
    const Corner corners[4] = {{px.x + r, px.y + r, kPi},
                               {px.Right() - r, px.y + r, 1.5f * kPi},
                               {px.Right() - r, px.Bottom() - r, 0.0f},
                               {px.x + r, px.Bottom() - r, 0.5f * kPi}};

    auto colourAt = [&](float y, float alphaScale) {
        const float t = std::clamp((y - px.y) / px.h, 0.0f, 1.0f);
        return ToSdl(Lerp(top, bottom, t), alphaScale);
    };

    // Vertex 0 is the centre; then pairs (inner, outer) around the outline.
    mesh.vertices.push_back(
        SDL_Vertex{{px.CentreX(), px.CentreY()}, colourAt(px.CentreY(), 1.0f), {0.0f, 0.0f}});
    const float inner = std::max(r - half, 0.0f);
    const float outer = r + half;
    for (const Corner& corner : corners) {
        for (int i = 0; i <= segments; ++i) {
            const float angle = corner.startAngle +
                                0.5f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float dx = std::cos(angle);
            const float dy = std::sin(angle);
            const SDL_FPoint in{corner.cx + dx * inner, corner.cy + dy * inner};
            const SDL_FPoint out{corner.cx + dx * outer, corner.cy + dy * outer};
            // Where two corners meet without a straight side between them (a
            // circle, a pill's ends) they share a point: the repeat would make
            // a triangle of no area, which the software renderer draws as a
            // line, seen through any translucent fill.
            if (mesh.vertices.size() > 1 &&
                SamePoint(mesh.vertices[mesh.vertices.size() - 2].position, in)) {
                continue;
            }
            mesh.vertices.push_back(SDL_Vertex{in, colourAt(in.y, 1.0f), {0.0f, 0.0f}});
            mesh.vertices.push_back(SDL_Vertex{out, colourAt(out.y, 0.0f), {0.0f, 0.0f}});
        }
    }
    // The last corner may end where the first began.
    if (mesh.vertices.size() > 3 &&
        SamePoint(mesh.vertices[mesh.vertices.size() - 2].position, mesh.vertices[1].position)) {
        mesh.vertices.resize(mesh.vertices.size() - 2);
    }

    const int ringCount = (static_cast<int>(mesh.vertices.size()) - 1) / 2;
    mesh.indices.reserve(static_cast<std::size_t>(ringCount) * 9);
    for (int i = 0; i < ringCount; ++i) {
        const int next = (i + 1) % ringCount;
        const int innerA = 1 + 2 * i;
        const int outerA = innerA + 1;
        const int innerB = 1 + 2 * next;
        const int outerB = innerB + 1;
        mesh.indices.insert(mesh.indices.end(), {0, innerA, innerB});
        if (half > 0.0f) {
            mesh.indices.insert(mesh.indices.end(),
                                {innerA, outerA, outerB, innerA, outerB, innerB});
        }
    }
}

}  // namespace mg::engine
