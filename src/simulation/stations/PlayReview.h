// PlayReview: the in-app review request a station makes when the fifth or a
// later station is bought, as a routine: ask the platform for a review flow,
// then launch it with the handle it granted. Each step logs where it got to
// ("(ZORVIK Play Review) 1" ... "4"), which is all the game ever learns: the
// platform alone decides whether a prompt appears, and nothing waits on it.
#pragma once

#include "engine/routine/Routine.h"
#include "platform/review/ReviewService.h"

namespace mg {

engine::Routine PlayReviewSetup(platform::ReviewService& review);

}  // namespace mg
