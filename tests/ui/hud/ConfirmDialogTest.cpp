// The two confirmation dialogs built by their factories and answered by real
// taps: each runs at most one callback, at most once, skips a missing one and
// closes; the super-cash one shows its cost in the short form; and on a
// dialog stack the dialog is closed through the stack before its answer runs.
#include "engine/render/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/ViewFixture.h"
#include "game/ports/DialogPort.h"
#include "ui/hud/ConfirmDialogLayout.h"
#include "ui/hud/ConfirmationDialog.h"
#include "ui/hud/SuperCashConfirmPurchaseDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mg {
namespace {

using Factory = engine::Node& (*)(engine::Node&, DialogContext);

// One row of the answer table: which dialog to build, which button to tap, and how often each
// callback must have run afterwards. With withNo false the context has no onNo, so a tap on
// NoButton must leave both counts at 0.
struct AnswerCase {
    const char* dialog;
    Factory factory;
    const char* button;
    bool withNo;
    int confirms;
    int noes;
};

// GoogleTest prints a failing parameter through this, for example "ConfirmationDialog/NoButton
// without OnNoTap".
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) {
    return out << c.dialog << "/" << c.button << (c.withNo ? "" : " without OnNoTap");
}

// Opens a dialog through its factory on a fresh canvas and counts its answers in two members,
// which the callbacks from Counting raise.
class ConfirmDialogTest : public engine::testing::ViewFixture {
  protected:
    // The context is moved into the factory inside the scene builder, so the builder can serve
    // only one build per call. The returned node belongs to the scene, so the reference is good
    // only until the dialog closes and is destroyed.
    engine::Node& Open(Factory factory, DialogContext context) {
        engine::Node* dialog = nullptr;
        Build([&](engine::Scene& scene) {
            engine::Node& canvas = AddCanvas(scene);
            canvas.SetName("MainCanvas");
            dialog = &factory(canvas, std::move(context));
        });
        // Past the pop-in.
        app_.Step(0.3);
        return *dialog;
    }
    DialogContext Counting(bool withNo) {
        DialogContext context;
        context.text = "Confirm purchase?";
        context.amount = "1500";
        context.onConfirm = [this] { ++confirms; };
        // Left unset, onNo stays empty, which is the missing callback the dialog has to skip.
        if (withNo) {
            context.onNo = [this] { ++noes; };
        }
        return context;
    }
    void Tap(std::string_view path) {
        const auto placement = engine::UiLayout::Locate(*GetScene().Find(path));
        // A failed assertion returns from Tap only; the calling test carries on and its own
        // expectations then fail too.
        ASSERT_TRUE(placement.has_value()) << path;
        const engine::RectF bounds = placement->Bounds();
        TapAt({bounds.CentreX(), bounds.CentreY()});
    }
    std::string TextAt(std::string_view path) {
        return GetScene().Find(path)->GetComponent<engine::Text>()->GetText();
    }

    int confirms = 0;
    int noes = 0;
};

class ConfirmDialogAnswerTest : public ConfirmDialogTest,
                                public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConfirmDialogAnswerTest, ATapRunsThatButtonsAnswerOnceAndCloses) {
    const AnswerCase& c = GetParam();
    Open(c.factory, Counting(c.withNo));
    // Proves the path finds the dialog while it is open, so the null result after the tap means it
    // closed and not that the name was wrong.
    ASSERT_NE(GetScene().Find(std::string("MainCanvas/") + c.dialog), nullptr);

    Tap(std::string("MainCanvas/") + c.dialog + "/" + c.button);
    EXPECT_EQ(confirms, c.confirms);
    EXPECT_EQ(noes, c.noes);
    EXPECT_EQ(GetScene().Find(std::string("MainCanvas/") + c.dialog), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    BothDialogs, ConfirmDialogAnswerTest,
    ::testing::Values(
        AnswerCase{"ConfirmationDialog", &BuildConfirmationDialog, "ConfirmButton", true, 1, 0},
        AnswerCase{"ConfirmationDialog", &BuildConfirmationDialog, "NoButton", true, 0, 1},
        AnswerCase{"ConfirmationDialog", &BuildConfirmationDialog, "NoButton", false, 0, 0},
        AnswerCase{"SuperCashConfirmPurchaseDialog", &BuildSuperCashConfirmPurchaseDialog,
                   "ConfirmButton", true, 1, 0},
        AnswerCase{"SuperCashConfirmPurchaseDialog", &BuildSuperCashConfirmPurchaseDialog,
                   "NoButton", false, 0, 0}));

// Calls the handlers directly with no frame in between, so the dialog still exists for the second
// and third calls. The first answer has to block a repeat of itself as well as the opposite one.
TEST_F(ConfirmDialogTest, AnswersInOneFrameCountOnlyTheFirst) {
    engine::Node& node = Open(&BuildConfirmationDialog, Counting(true));
    auto* dialog = node.GetComponent<ConfirmationDialog>();
    dialog->ConfirmTapped();
    dialog->ConfirmTapped();
    dialog->NoTapped();
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(noes, 0);
}

// The amount "1500" from Counting appears as "1.5 K", while the question is shown word for word.
TEST_F(ConfirmDialogTest, TheSuperCashDialogShowsTheCostShortAndTheQuestion) {
    Open(&BuildSuperCashConfirmPurchaseDialog, Counting(true));
    EXPECT_EQ(TextAt("MainCanvas/SuperCashConfirmPurchaseDialog/CostAmount"), "1.5 K");
    EXPECT_EQ(TextAt("MainCanvas/SuperCashConfirmPurchaseDialog/ConfirmText"), "Confirm purchase?");
}

// Stands for the dialog stack: it holds every dialog asked about and notes
// each close.
class RecordingStack final : public DialogPort {
  public:
    engine::Node* OpenDialog(std::string_view, DialogContext) override { return nullptr; }
    // Only notes the name and destroys nothing, so the order of events is all this stack can show.
    void CloseDialog(std::string_view name) override {
        events.push_back("close " + std::string(name));
    }
    // Claims every dialog is on the stack, so that the dialog under test closes through the port.
    bool IsOpen(std::string_view) const override { return true; }

    std::vector<std::string> events;
};

TEST_F(ConfirmDialogTest, OnTheStackTheDialogIsClosedThroughItBeforeTheAnswerRuns) {
    RecordingStack stack;
    app_.Services().Provide<DialogPort>(stack);
    DialogContext context;
    // Writes to the same list as CloseDialog, so a single comparison checks both the order and
    // that neither event happens twice.
    context.onConfirm = [&stack] { stack.events.push_back("confirmed"); };
    Open(&BuildConfirmationDialog, std::move(context));

    Tap("MainCanvas/ConfirmationDialog/ConfirmButton");
    const std::vector<std::string> expected{"close ConfirmationDialog", "confirmed"};
    EXPECT_EQ(stack.events, expected);
    // The stack is a local while the app belongs to the fixture and outlives the test body, so the
    // port is withdrawn before the stack goes.
    app_.Services().Withdraw<DialogPort>();
}

}  // namespace
}  // namespace mg
