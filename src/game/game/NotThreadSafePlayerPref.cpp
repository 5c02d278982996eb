/*
 * Builds the single instance on first use; Reset assigns over it, so references already held stay
 * valid.
 */
#include "game/game/NotThreadSafePlayerPref.h"

namespace mg {

NotThreadSafePlayerPref& NotThreadSafePlayerPref::Instance() {
    static NotThreadSafePlayerPref instance;
    return instance;
}

void NotThreadSafePlayerPref::Reset() {
    Instance() = NotThreadSafePlayerPref{};
}

}  // namespace mg
