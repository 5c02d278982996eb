// KitchenEvents: the announcements without a value that cross the kitchen.
//
// Three end the opening tutorial's steps (a first station open, a first dish
// cooked, a first delivery sent); the idle manager raises the other two (its
// arrow first shown, a manager hired). Stations, workers and crews raise and
// hear them without knowing each other, and the idle layer above raises its
// two through the same objects.
//
// They live for the whole process, so a test that leaves subscribers behind
// would leak them into the next one: ResetKitchenEvents() drops every
// subscriber at once (handles held elsewhere turn inert).
#pragma once

#include "data/observable/Event.h"

namespace mg {

struct KitchenEvents {
    // WorkstationComponent: a station fully unlocked for the first time.
    Event OnFirstTutorialFinished;
    // WorkstationComponent: the first cooking cycle ended.
    Event OnSecondTutorialFinished;
    // Worker: the first tap on a delivery worker.
    Event OnThirdTutorialFinished;
    // IdleManager: its arrow was shown for the first time.
    Event OnManagerTutorialArrowShown;
    // IdleManagerDialog: the world's idle manager was hired.
    Event IdleManagerUnlocked;
};

KitchenEvents& TheKitchenEvents();

// Replaces every event with a fresh one that has no subscribers.
void ResetKitchenEvents();

}  // namespace mg
