// GameSettings: the top record of the game-settings file: the player id, cloud
// permission, tutorial progress, the next-day reward, the idle-time cap,
// feature unlocks and the sound switches.
#pragma once

#include "data/observable/Observable.h"
#include "data/records/NotificationState.h"

#include <cstdint>
#include <string>

namespace mg {

struct GameSettings {
    bool NewUserGameStartLogged = false;
    // From the analytics service on the first start; empty for a new user.
    std::string userId;
    // Writing the cloud saved game is allowed.
    bool canSave = false;
    // False while a dialog, the loading screen or a tutorial step covers the
    // game. Written only by the game's tap gate, from the covers it holds.
    Observable<bool> canTapInGame;
    bool firstTutorialFinished = false;
    bool secondTutorialFinished = false;
    bool thirdTutorialFinished = false;
    bool managerTutorialShown = false;
    bool hireManagerTutorialShown = false;
    bool MarketManagerLevelTutorialShown = false;
    bool MarketLevelUpTutorialShown = false;
    bool DeliveryManagerLevelTutorialShown = false;
    bool DeliveryLevelUpTutorialShown = false;
    bool WorkstationLevelUpTutorialShown = false;
    bool WorkstationDialogLevelUpTutorialShown = false;
    bool HireChefTutorialShown = false;
    bool HireChefButtonTutorialShown = false;
    bool AssignChefButtonTutorialShown = false;
    bool BoostTutorialShown = false;
    mg::NotificationState NextDayRewardState = mg::NotificationState::NotShown;
    // Cap on the offline minutes that earn idle cash.
    std::int32_t maxIdleMinutes = 0;
    Observable<bool> ChefBookUnlocked;
    Observable<bool> MapUnlocked;
    Observable<bool> ShopUnlocked;
    bool MusicOn = false;
    bool SoundsOn = false;

    bool IsNewUser() const noexcept { return userId.empty(); }

    template <class V>
    void Fields(V& v) {
        v("NewUserGameStartLogged", NewUserGameStartLogged);
        v("userId", userId);
        v("canSave", canSave);
        v("canTapInGame", canTapInGame);
        v("firstTutorialFinished", firstTutorialFinished);
        v("secondTutorialFinished", secondTutorialFinished);
        v("thirdTutorialFinished", thirdTutorialFinished);
        v("managerTutorialShown", managerTutorialShown);
        v("hireManagerTutorialShown", hireManagerTutorialShown);
        v("MarketManagerLevelTutorialShown", MarketManagerLevelTutorialShown);
        v("MarketLevelUpTutorialShown", MarketLevelUpTutorialShown);
        v("DeliveryManagerLevelTutorialShown", DeliveryManagerLevelTutorialShown);
        v("DeliveryLevelUpTutorialShown", DeliveryLevelUpTutorialShown);
        v("WorkstationLevelUpTutorialShown", WorkstationLevelUpTutorialShown);
        v("WorkstationDialogLevelUpTutorialShown", WorkstationDialogLevelUpTutorialShown);
        v("HireChefTutorialShown", HireChefTutorialShown);
        v("HireChefButtonTutorialShown", HireChefButtonTutorialShown);
        v("AssignChefButtonTutorialShown", AssignChefButtonTutorialShown);
        v("BoostTutorialShown", BoostTutorialShown);
        v("NextDayRewardState", NextDayRewardState);
        v("maxIdleMinutes", maxIdleMinutes);
        v("ChefBookUnlocked", ChefBookUnlocked);
        v("MapUnlocked", MapUnlocked);
        v("ShopUnlocked", ShopUnlocked);
        v("MusicOn", MusicOn);
        v("SoundsOn", SoundsOn);
    }
};

}  // namespace mg
