// The hire-chef dialog standing alone on a canvas over a New York column
// (pizza, hot dog) and a Tokyo one (ramen): hiring onto an empty and onto a
// staffed station, who the list offers, moving chefs between stations and
// worlds through the confirmation, super chefs freed again, and the limits.
#include "chefs/WorldChefs.h"
#include "data/records/ChefType.h"
#include "ui/DialogFixture.h"
#include "ui/dialogs/chefs/HireChefDialogObject.h"

#include <deque>

namespace mg {
namespace {

// Drives the hire dialog by taps and checks that the chef records and the stations stay in step. A
// chef at work exists twice: as the record in the world's or the economy's list, and as a copy on
// the station. Most moves are therefore checked on both sides. Hiring goes through a scripted
// callback that takes the next kind from a queue and charges the world's cost. The fixture records
// the confirmation dialogs and toasts, and Confirm plays the player's yes.
constexpr const char* kDialog = "HireChefDialogObject/";

// Makes a chef of the given kind, free unless a station is named. Each has the same half second of
// cook speed, so the kind alone decides the tab.
std::shared_ptr<ChefData> Chef(std::string name, ChefType type, std::string station = "") {
    auto chef = std::make_shared<ChefData>(test::MakeChef(std::move(name), 0.5f));
    chef->ChefType = type;
    chef->AssignedStation = std::move(station);
    if (type == ChefType::Super) {
        chef->tier = 99;
    }
    return chef;
}

class HireChefDialogTest : public test::DialogFixture {
  protected:
    HireChefDialogTest() {
        // A base of 100 with a factor of 1 makes a cash of 100 pay for exactly one hire.
        World()->hiringData->baseCost = BigDouble(100);
        World()->hiringData->costMultiplier = BigDouble(1);
        auto tokyo = WorldData::CreateEmptyWorldData();
        tokyo->WorldName = "Tokyo";
        tokyo->workstationList = {test::MakeStation("ramen", 3)};
        // Tokyo is appended after New York, so the tests reach it as AllWorlds[1].
        economy.AllWorlds.push_back(tokyo);
    }

    // Staffs `station` with `chef` as the game does: the world's record marked,
    // the station holding its own copy.
    void Staff(WorkstationData& station, const std::shared_ptr<ChefData>& chef) {
        // The record is marked before it is copied, so the station's copy carries the station name
        // as well.
        chef->AssignedStation = station.stationName;
        station.chef = std::make_shared<ChefData>(*chef);
    }
    // The list shares the chef with the test, which can then watch its AssignedStation through its
    // own pointer.
    void AddToWorld(const std::shared_ptr<ChefData>& chef) { World()->chefDatas.push_back(chef); }

    HireChefDialogObject& Open(std::size_t station) {
        // The hire callback calls back into this fixture, so each test sets the cash and the queue
        // before it taps.
        HireChefDialogObject::Wiring wiring{economy, settings, [this] { return Hire(); }, nullptr};
        engine::Node& node = BuildHireChefDialog(*canvas, std::move(wiring), Station(station));
        return *node.GetComponent<HireChefDialogObject>();
    }
    // The scripted hire: the next kind in `hires`, for the world's hire cost.
    std::shared_ptr<ChefData> Hire() {
        const std::string cost = HireCost(*World()->hiringData).ToString();
        // Null stands for a failed hire, whether the cash or the script ran out, and nothing has
        // been charged or queued off by then.
        if (!economy.CanPurchaseAmount(cost) || hires.empty()) {
            return nullptr;
        }
        // The counter rises before it is used, so the first chef is named Hired 1.
        auto chef = Chef("Hired " + std::to_string(++hired), hires.front());
        hires.pop_front();
        economy.SubtractFromNetWorth(cost);
        HireChefToWorld(*World(), chef);
        return chef;
    }
    std::string At(const std::string& path) { return TextOf(kDialog + path); }
    // Rows count from 0, so after n chefs the test asks for row n to show that the list has ended.
    bool Listed(std::size_t row) {
        return Shown(std::string(kDialog) + "ChefList/Row" + std::to_string(row));
    }
    std::string RowName(std::size_t row) {
        return At("ChefList/Row" + std::to_string(row) + "/NameText");
    }
    // Answers the latest dialog with yes. The asserts end just this helper, but they keep it from
    // calling into an empty list.
    void Confirm() {
        ASSERT_FALSE(dialogs.opened.empty());
        ASSERT_EQ(dialogs.opened.back().name, "ConfirmationDialog");
        dialogs.opened.back().context.onConfirm();
    }

    std::deque<ChefType> hires;
    int hired = 0;
};

TEST_F(HireChefDialogTest, HiringForAStationWithoutAChefPutsTheNewChefStraightOnIt) {
    // Exactly one hire's worth, so the button must be on before the tap and off after it.
    economy.netWorth.Set("100");
    hires = {ChefType::ProductionIncreased};
    Open(1);
    EXPECT_FALSE(Shown(std::string(kDialog) + "AssignedChef"));
    EXPECT_TRUE(Interactable(std::string(kDialog) + "HireButton"));
    EXPECT_TRUE(Shown(std::string(kDialog) + "HireButtonTutorialArrow"));

    Tap(std::string(kDialog) + "HireButton");
    // Asserted, because the next line follows the station's chef pointer.
    ASSERT_TRUE(Station(1)->HasAssignedChef());
    EXPECT_EQ(Station(1)->chef->Name, "Hired 1");
    // The world's record must name the station too, or the chef would still count as free
    // elsewhere.
    EXPECT_EQ(World()->chefDatas.back()->AssignedStation, "hot dog");
    EXPECT_TRUE(dialogs.opened.empty());  // nothing to confirm
    EXPECT_EQ(At("AssignedChef/NameText"), "Hired 1");
    EXPECT_EQ(At("AssignedChef/AssignButton/Label"), "Unassign");
    EXPECT_TRUE(settings.HireChefButtonTutorialShown);
    EXPECT_FALSE(Shown(std::string(kDialog) + "HireButtonTutorialArrow"));
    EXPECT_FALSE(Interactable(std::string(kDialog) + "HireButton"));  // the cash is gone
}

TEST_F(HireChefDialogTest, HiringForAStaffedStationShowsTheNewChefLastOnItsTab) {
    const auto cook = Chef("Old Cook", ChefType::CookSpeed);
    const auto saver = Chef("Early Saver", ChefType::IngredientsReduced);
    AddToWorld(cook);
    AddToWorld(saver);
    Staff(*Station(0), cook);
    economy.netWorth.Set("100");
    hires = {ChefType::IngredientsReduced};
    auto& dialog = Open(0);

    Tap(std::string(kDialog) + "HireButton");
    // A staffed station keeps its chef: the new one joins the list and waits to be assigned.
    EXPECT_EQ(Station(0)->chef->Name, "Old Cook");
    // The dialog turns to the new chef's tab by itself, so the player sees who was hired.
    EXPECT_EQ(dialog.SelectedChefTypeTab, ChefType::IngredientsReduced);
    // The list keeps hiring order, so the newcomer comes after Early Saver. Old Cook is on the
    // card and of another kind, which leaves two rows.
    EXPECT_EQ(RowName(0), "Early Saver");
    EXPECT_EQ(RowName(1), "Hired 1");
    EXPECT_FALSE(Listed(2));
}

TEST_F(HireChefDialogTest, TheStationsOwnChefIsOnTheCardAndNeverInTheList) {
    const auto here = Chef("Ada Here", ChefType::CookSpeed);
    const auto free = Chef("Bo Free", ChefType::CookSpeed);
    AddToWorld(here);
    AddToWorld(free);
    // Cy is free but of another kind, so the open tab must leave this chef out.
    AddToWorld(Chef("Cy Saver", ChefType::IngredientsReduced));
    Staff(*Station(0), here);
    Open(0);
    EXPECT_EQ(At("AssignedChef/NameText"), "Ada Here");
    EXPECT_EQ(At("AssignedChef/TierText"), "Junior Chef");
    EXPECT_EQ(At("AssignedChef/AssignButton/Label"), "Unassign");
    EXPECT_EQ(RowName(0), "Bo Free");
    EXPECT_EQ(At("ChefList/Row0/AssignButton/Label"), "Assign");
    EXPECT_EQ(At("ChefList/Row0/ChefPassiveEffects/CookSpeedText"), "0.5s faster cooking");
    // Of three chefs one is on the card and one on another tab, so a single row remains.
    EXPECT_FALSE(Listed(1));
}

TEST_F(HireChefDialogTest, AChefAtAnotherStationMovesOnlyOnceThePlayerConfirms) {
    const auto busy = Chef("Dee Busy", ChefType::CookSpeed);
    AddToWorld(busy);
    Staff(*Station(1), busy);
    Open(0);
    // A chef who is busy elsewhere is still offered in the list.
    ASSERT_EQ(RowName(0), "Dee Busy");
    Tap(std::string(kDialog) + "ChefList/Row0/AssignButton");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].context.text,
              "Chef already assigned to Hot Dog. Would you like to remove them from their "
              "station?");
    EXPECT_FALSE(Station(0)->HasAssignedChef());  // not before the answer
    // The tap itself completes the tutorial step, whatever the player answers.
    EXPECT_TRUE(settings.AssignChefButtonTutorialShown);

    Confirm();
    // Confirming has to empty the old station as well as fill the new one, or the chef would work
    // at both.
    EXPECT_FALSE(Station(1)->HasAssignedChef());
    ASSERT_TRUE(Station(0)->HasAssignedChef());
    EXPECT_EQ(Station(0)->chef->Name, "Dee Busy");
    EXPECT_EQ(busy->AssignedStation, "pizza");
    EXPECT_EQ(At("AssignedChef/NameText"), "Dee Busy");
    EXPECT_FALSE(Listed(0));
}

TEST_F(HireChefDialogTest, ASuperChefInAnotherWorldIsAskedForByStationAndWorld) {
    const auto niki = Chef("Niki", ChefType::Super);
    // Super chefs are kept with the economy and not with a world, which is why a New York station
    // can ask for one working in Tokyo.
    economy.SuperChefs.push_back(niki);
    Staff(*economy.AllWorlds[1]->workstationList[0], niki);
    Open(0);
    Tap(std::string(kDialog) + "SuperChefTab");
    ASSERT_EQ(RowName(0), "Niki");
    EXPECT_EQ(At("ChefList/Row0/TierText"), "Super Chef");
    Tap(std::string(kDialog) + "ChefList/Row0/AssignButton");
    ASSERT_EQ(dialogs.opened.size(), 1u);
    // The question names the world here because the chef's station lies outside the selected one.
    EXPECT_EQ(dialogs.opened[0].context.text,
              "Chef already assigned to Ramen in Tokyo. Would you like to remove them from "
              "their station?");

    Confirm();
    EXPECT_FALSE(economy.AllWorlds[1]->workstationList[0]->HasAssignedChef());
    EXPECT_EQ(Station(0)->chef->Name, "Niki");
    EXPECT_EQ(niki->AssignedStation, "pizza");
}

// Niki leaves the station twice, once replaced by Eve and once unassigned, and the shared record
// must be freed each time.
TEST_F(HireChefDialogTest, ASuperChefTakenOffOrReplacedIsFreeForEveryStationAgain) {
    const auto niki = Chef("Niki", ChefType::Super);
    economy.SuperChefs.push_back(niki);
    Staff(*Station(0), niki);
    const auto cook = Chef("Eve Cook", ChefType::CookSpeed);
    AddToWorld(cook);

    auto& dialog = Open(0);
    Tap(std::string(kDialog) + "ChefList/Row0/AssignButton");  // Eve replaces Niki
    // Eve was free, so replacing Niki takes nobody from another station and needs no question.
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(Station(0)->chef->Name, "Eve Cook");
    EXPECT_EQ(niki->AssignedStation, "");
    // Tab 3 holds the super chefs. Niki being listed there shows the dialog counts the chef as
    // free again.
    dialog.TabTap(3);
    EXPECT_EQ(RowName(0), "Niki");

    // Back on, then off through the card's Unassign.
    Tap(std::string(kDialog) + "ChefList/Row0/AssignButton");
    EXPECT_EQ(Station(0)->chef->Name, "Niki");
    // The same swap the other way round: this time Eve is the one set free.
    EXPECT_EQ(cook->AssignedStation, "");
    Tap(std::string(kDialog) + "AssignedChef/AssignButton");
    EXPECT_FALSE(Station(0)->HasAssignedChef());
    EXPECT_EQ(niki->AssignedStation, "");
    EXPECT_FALSE(Shown(std::string(kDialog) + "AssignedChef"));
    EXPECT_EQ(RowName(0), "Niki");
}

TEST_F(HireChefDialogTest, TheSuperTabWithoutSuperChefsSaysSoOverAnEmptyList) {
    AddToWorld(Chef("Bo Free", ChefType::CookSpeed));
    auto& dialog = Open(0);
    EXPECT_FALSE(Shown(std::string(kDialog) + "NoSuperChefText"));
    dialog.TabTap(3);
    // The notice belongs to the tab, so it appears on entering and must go again on leaving.
    EXPECT_TRUE(Shown(std::string(kDialog) + "NoSuperChefText"));
    EXPECT_FALSE(Listed(0));
    dialog.TabTap(7);  // not a tab: the super tab stays
    EXPECT_EQ(dialog.SelectedChefTypeTab, ChefType::Super);
    dialog.TabTap(0);
    EXPECT_FALSE(Shown(std::string(kDialog) + "NoSuperChefText"));
    EXPECT_EQ(RowName(0), "Bo Free");
}

TEST_F(HireChefDialogTest, AnEmptyTabSaysSoUntilAChefIsListedAndTheSuperTabKeepsItsOwnWord) {
    const std::string empty = std::string(kDialog) + "EmptyChefListText";
    AddToWorld(Chef("Bo Free", ChefType::CookSpeed));
    auto& dialog = Open(0);
    EXPECT_EQ(RowName(0), "Bo Free");
    EXPECT_FALSE(Shown(empty));

    // Tab 1 holds another kind, and the only chef is a cook speed one, so nothing is listed.
    dialog.TabTap(1);
    EXPECT_FALSE(Listed(0));
    EXPECT_TRUE(Shown(empty));
    dialog.TabTap(3);
    EXPECT_TRUE(Shown(std::string(kDialog) + "NoSuperChefText"));
    EXPECT_FALSE(Shown(empty)) << "one line over the super tab, its own";

    // The list empties without a tab change: the only chef takes the station.
    dialog.TabTap(0);
    EXPECT_FALSE(Shown(empty));
    Tap(std::string(kDialog) + "ChefList/Row0/AssignButton");
    EXPECT_EQ(Station(0)->chef->Name, "Bo Free");
    EXPECT_FALSE(Listed(0));
    // The notice must follow the list after an assignment as well as after a tab change.
    EXPECT_TRUE(Shown(empty));
}

TEST_F(HireChefDialogTest, MoreThanAHundredChefsStopsHiring) {
    // 101 is the first count above a hundred. Cash and a scripted hire are both ready, so the
    // limit alone can stop this one.
    for (int i = 0; i < 101; ++i) {
        AddToWorld(Chef("Chef " + std::to_string(i), ChefType::ProductionIncreased));
    }
    economy.netWorth.Set("100");
    hires = {ChefType::CookSpeed};
    Open(1);
    Tap(std::string(kDialog) + "HireButton");
    EXPECT_EQ(World()->chefDatas.size(), 101u);
    // The limit is checked before the hire callback runs, so no cash is taken.
    EXPECT_EQ(economy.netWorth.Value(), "100");
    EXPECT_EQ(toasts.shown, std::vector<std::string>{"Chef employees exceeded!"});
}

}  // namespace
}  // namespace mg
