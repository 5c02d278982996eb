// What a headless run reports of the player's progress when it ends: the
// selected world, cash and super cash in their on-screen form, and the levels
// of the world's market, delivery station and bought workstations.
//
// The live records hold the templates until the main scene's Game has loaded
// the save, so a run that ends before that (a bare one-second --headless run
// is still on the loading screen) reports the save itself, read without
// changing it, and says so in a "Game" line; with no save either, that line
// says there is nothing to report.
#pragma once

namespace mg::engine {
class Storage;
}

namespace mg {

struct GameRecords;
class RunSummary;

void SummariseRecords(const GameRecords& records, RunSummary& summary);

// The main economy file, else its backup. A file that does not read is
// passed over: setting it aside is the game's business when it loads. False
// when neither reads.
bool SummariseSave(const engine::Storage& storage, RunSummary& summary);

// The live records once the game has loaded them, else the save.
void SummariseProgress(bool gameLoaded, const GameRecords& records, const engine::Storage& storage,
                       RunSummary& summary);

}  // namespace mg
