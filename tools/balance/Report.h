// Report: the simulator's outputs as text: the milestone table, the
// per-minute CSV and the log-scale SVG chart of income and cash.
//
// Game times read "H:MM:SS" with hours running past 24 ("26:05:00"), so a
// table of a three-day run sorts and compares at a glance. Amounts in the
// table use the game's short form ("1.23 K"); the CSV keeps the stored amount
// texts, which spreadsheets read as numbers.
#pragma once

#include "balance/Simulation.h"

#include <ostream>
#include <string>
#include <vector>

namespace mg::balance {

std::string FormatGameTime(double seconds);

// One line per milestone: name, game time, income per minute after it; then
// the fixed milestones not reached.
void PrintMilestones(std::ostream& out, const SimulationResult& result);

// Header, then one row per simulated minute:
// minute,seconds,world,cash,income_per_minute,open_stations,station_levels,market_level,delivery_level
void WriteCsv(std::ostream& out, const std::vector<MinuteSample>& samples);

// A self-contained SVG: income per minute and cash over game time, on one
// logarithmic amount axis.
void WriteSvgChart(std::ostream& out, const std::vector<MinuteSample>& samples);

}  // namespace mg::balance
