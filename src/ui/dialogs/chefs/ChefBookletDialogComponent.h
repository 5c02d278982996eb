// The chef booklet: every bought workstation of the selected world, in column
// order, with its chef and its share of the world's income. Read-only: chefs
// are hired and moved in the hire dialog.
//
// Opened through the dialog port as MainCanvas/ChefBookletDialogComponent (no
// subject). The entries Entry0, Entry1, ... sit in the scroll window
// "Entries", in its content node "Content".
#pragma once

#include "data/records/Economy.h"
#include "data/records/WorldData.h"
#include "engine/scene/Component.h"
#include "ui/dialogs/DialogBackHandler.h"

#include <cstddef>

namespace mg {

class ChefBookletScrollComponent final : public engine::Component {
  public:
    static constexpr float kEntryHeight = 170.0f;
    static constexpr float kEntryGap = 12.0f;

    void UpdateBookletDisplay(const WorldData& world);
    std::size_t EntryCount() const { return entries_; }

  private:
    std::size_t entries_ = 0;
};

class ChefBookletDialogComponent final : public engine::Component, public DialogBackHandler {
  public:
    static constexpr std::string_view kName = "ChefBookletDialogComponent";

    explicit ChefBookletDialogComponent(Economy& economy) : economy_(economy) {}

    void ChefBookletDialogDisplayed();
    void ChefBookletDialogClosed();
    void OnBackPressed() override { ChefBookletDialogClosed(); }

  private:
    Economy& economy_;
};

engine::Node& BuildChefBookletDialog(engine::Node& canvas, Economy& economy);

}  // namespace mg
