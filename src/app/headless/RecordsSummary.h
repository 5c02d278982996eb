// What a headless run reports of the player's progress when it ends: the
// selected world, cash and super cash in their on-screen form, and the levels
// of the world's market, delivery station and bought workstations.
#pragma once

namespace mg {

struct GameRecords;
class RunSummary;

void SummariseRecords(const GameRecords& records, RunSummary& summary);

}  // namespace mg
