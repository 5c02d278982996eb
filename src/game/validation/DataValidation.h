// DataValidation: the repair every start runs on the loaded records, before
// migration.
//
// In order: the static data is copied in first, because every formula after
// it reads those constants and a save's copies of them may be unreadable: the
// economy's pre-world station constants, speed table, boost limits and
// hiring curve, the pre-world station list, and every template world
// (CopyStaticDataToWorld). Then the player's own amount texts that cannot be
// read as finite numbers are mended, each logged with what it held (money to
// zero, a world's price to the template's, station stocks to zero, the
// recomputed crew figures cleared), and a selected world that is no known
// city is logged and replaced by New York; then the pre-world counts are made
// consistent (pickup amount, worker counts follow the worker lists); then the
// pre-world chefs are filed (super chefs into SuperChefs, each chef onto the
// stations it is assigned to, legacy names repaired), or a first chef is made
// when there is none.
//
// Whatever is left that validation cannot work with throws; the caller treats
// the save it came from as damaged (see Game::DataValidation).
//
// A new game's first chef is also put on the first pre-world station, so the
// first session (which runs New York on the pre-world fields) can cook at once.
#pragma once

#include "chefs/RandomName.h"
#include "data/records/ChefData.h"
#include "data/records/Economy.h"
#include "data/records/Workstations.h"
#include "game/validation/StaticData.h"

namespace mg {

void DataValidation(Economy& economy, Workstations& workstations, const StaticData& truth,
                    const RandomName& nameGen);

// Chefs saved under the five names of the early fixed cast get their
// catalogue entry's figures and a new name; any other chef is left alone.
// The name is compared in lower case.
void CheckLegacyChefData(ChefData& chef, const ChefDataTruthList& truth, const RandomName& nameGen);

}  // namespace mg
