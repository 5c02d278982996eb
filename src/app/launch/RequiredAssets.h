// The files without which the game cannot look right: the settings, the
// three weights of the font, the loading screen's picture and every picture
// the kitchen names. Checked before a window opens, so the message names the
// file and how to get it back rather than a picture quietly missing later.
#pragma once

#include "engine/resources/AssetFolder.h"

#include <string>

namespace mg {

// "missing <path>: <how to get it back>" for the first one missing; empty
// when all are there.
std::string MissingAssetMessage(const engine::AssetFolder& assets);

}  // namespace mg
