// The rounded-rectangle mesh: no triangle without area (the software
// renderer draws one as a stray line through a translucent panel), and the
// fan still covers the whole shape, for circles and pills, whose corners meet
// without a straight side between them, as well as for plain panels.
#include "engine/render/RoundedRectMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace mg::engine {
namespace {

float TriangleArea(const RoundedRectMesh& mesh, std::size_t first) {
    const SDL_FPoint a = mesh.vertices[mesh.indices[first]].position;
    const SDL_FPoint b = mesh.vertices[mesh.indices[first + 1]].position;
    const SDL_FPoint c = mesh.vertices[mesh.indices[first + 2]].position;
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
}

TEST(RoundedRectMeshTest, EveryTriangleHasAreaAndTheFillCoversTheShape) {
    constexpr float kPi = std::numbers::pi_v<float>;
    struct Case {
        const char* what;
        RectF rect;
        float radius;
        float area;  // of the rounded shape
    };
    const Case cases[] = {
        {"circle", {0, 0, 200, 200}, 100, kPi * 100 * 100},
        {"pill", {0, 0, 300, 80}, 40, 220 * 80 + kPi * 40 * 40},
        {"panel", {0, 0, 300, 200}, 30, 300 * 200 - (4 - kPi) * 30 * 30},
        {"square", {0, 0, 120, 60}, 0, 120 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const float feather : {0.0f, 1.5f}) {
            const RoundedRectMesh mesh = BuildRoundedRect(c.rect, c.radius, Color{1, 1, 1, 0.3f},
                                                          Color{1, 1, 1, 0.3f}, feather);
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            float fill = 0.0f;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const float area = TriangleArea(mesh, i);
                EXPECT_GT(area, 1e-3f) << "triangle " << i / 3 << " feather " << feather;
                if (mesh.indices[i] == 0) {  // the fan from the centre
                    fill += area;
                }
            }
            // The fan follows the inner ring, half a feather inside the edge,
            // and the arcs are chords: within a few percent of the shape.
            EXPECT_NEAR(fill, c.area, c.area * 0.03f) << "feather " << feather;
        }
    }
}

}  // namespace
}  // namespace mg::engine
