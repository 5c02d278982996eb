// The toast: found by its tag or through its port, open-hold-fade in 1.25 s,
// a second request while it plays only swaps the text, and the next toast
// starts afresh.
#include "engine/app/App.h"
#include "engine/render/Text.h"
#include "engine/ui/Image.h"
#include "game/ports/ToastPort.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/NeedMoreLayout.h"
#include "ui/hud/NeedMorePresenter.h"

#include <gtest/gtest.h>

namespace mg {
namespace {

class NeedMorePresenterTest : public testing::HudFixture {
  protected:
    void SetUp() override {
        Build([](engine::Node& canvas) { BuildNeedMorePresenter(canvas); });
        toast = NeedMorePresenter::Find(app.ActiveScene());
        bar = Find("MainCanvas/NeedMorePresenter/BarContainer");
    }
    std::string Shown() {
        return Find("MainCanvas/NeedMorePresenter/BarContainer/NeedMoreText")
            ->GetComponent<engine::Text>()
            ->GetText();
    }

    NeedMorePresenter* toast = nullptr;
    engine::Node* bar = nullptr;
};

TEST_F(NeedMorePresenterTest, ASecondRequestSwapsTheTextWithoutRestartingTheToast) {
    ASSERT_NE(toast, nullptr);
    EXPECT_FALSE(bar->IsActiveSelf());

    // Asked through the port, as the layers below the ui ask.
    app.Services().Get<ToastPort>().CustomText("Wait for cooldown");
    EXPECT_TRUE(bar->IsActiveSelf());
    EXPECT_TRUE(toast->IsPlaying());
    EXPECT_FLOAT_EQ(bar->LocalScale().x, NeedMorePresenter::kClosedWidth);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 1.0f);

    toast->CustomText("Already Active!");
    EXPECT_EQ(Shown(), "Already Active!");
    EXPECT_FLOAT_EQ(bar->LocalScale().x, 1.0f);
    Seconds(0.55);
    EXPECT_TRUE(bar->IsActiveSelf());
    // 1.25 s after the first request, not the second.
    Seconds(0.25);
    EXPECT_FALSE(bar->IsActiveSelf());
    EXPECT_FALSE(toast->IsPlaying());
}

TEST_F(NeedMorePresenterTest, TheNextToastStartsWholeAfterTheLastHasFaded) {
    toast->Locked();
    Seconds(1.3);
    auto* image = bar->GetComponent<engine::Image>();
    auto& text = *Find("MainCanvas/NeedMorePresenter/BarContainer/NeedMoreText");
    EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 0.0f);

    toast->PresentNeedMoreSuperCash();
    EXPECT_EQ(Shown(), "Need More Super Cash");
    EXPECT_FLOAT_EQ(image->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(text.LocalScale().x, 1.0f);
    Seconds(0.9);
    // Fading: half way through, both the pill and the text.
    EXPECT_GT(image->Alpha(), 0.0f);
    EXPECT_LT(image->Alpha(), 1.0f);
    EXPECT_LT(text.LocalScale().x, 1.0f);
    Seconds(0.4);
    EXPECT_FALSE(bar->IsActiveSelf());
}

}  // namespace
}  // namespace mg
