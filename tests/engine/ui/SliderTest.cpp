// The slider's value stays on its bar, whatever it is handed.
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <limits>

namespace mg::engine {
namespace {

TEST(SliderTest, TheValueStaysWithinItsRange) {
    const struct {
        float given;
        float kept;
    } cases[] = {{0.25f, 0.25f},
                 {-1.0f, 0.0f},
                 {2.0f, 1.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},  // a 0/0 progress
                 {std::numeric_limits<float>::infinity(), 1.0f}};
    for (const auto& c : cases) {
        Slider slider;
        slider.SetValue(c.given);
        EXPECT_EQ(slider.Value(), c.kept) << c.given;
        EXPECT_EQ(slider.Normalized(), c.kept) << c.given;
    }
    Slider slider;
    slider.SetValue(0.75f);
    slider.SetRange(2.0f, 1.0f);  // given back to front
    EXPECT_EQ(slider.MinValue(), 1.0f);
    EXPECT_EQ(slider.Value(), 1.0f);
}

}  // namespace
}  // namespace mg::engine
