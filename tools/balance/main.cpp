// marlowgate-balance: plays the authored economy over hours of game time and
// prints when each milestone is reached.
//
//   marlowgate-balance --hours 72 --policy greedy [--income walking|idle] [--ads]
//                      [--csv run.csv] [--svg run.svg] [--data FOLDER]
//
// Exit codes: 0 for a full run, 1 when the kitchen is blocked (income stayed
// zero for an hour), 2 for bad input (an unknown option or policy, a template
// that cannot be read).
#include "balance/BalanceTemplates.h"
#include "balance/Policy.h"
#include "balance/Report.h"
#include "balance/Simulation.h"
#include "data/amounts/CurrencyUtil.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>

namespace {

constexpr int kBlocked = 1;
// Also returned when the run went its full length but a CSV or SVG file could not be written.
constexpr int kBadInput = 2;

// The defaults stand for options left out. Policy and income stay as text until Run checks them,
// and an empty csv or svg path means that file is not written.
struct Arguments {
    double hours = 72.0;
    double step = 1.0;
    std::string policy = "greedy";
    std::string income = "walking";
    bool ads = false;
    std::string csv;
    std::string svg;
    std::string data = std::string(MARLOWGATE_ASSET_DIR) + "/data";
};

bool WriteFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    std::ofstream out(path, std::ios::binary);
    write(out);
    // Closing first flushes the buffer, so the one check below catches a failed open, a failed
    // write and a failed flush alike.
    out.close();
    if (!out) {
        std::cerr << "marlowgate-balance: cannot write " << path << '\n';
        return false;
    }
    return true;
}

// Checks the names before loading anything, so a typo costs no work, then simulates, prints the
// summary and writes the files. The return value is the process exit code.
int Run(const Arguments& arguments) {
    const auto policy = mg::balance::ParsePolicy(arguments.policy);
    if (!policy) {
        std::cerr << "marlowgate-balance: --policy: unknown policy '" << arguments.policy
                  << "' (expected greedy, cheapest or ladder)\n";
        return kBadInput;
    }
    mg::balance::IncomeModel income = mg::balance::IncomeModel::Walking;
    if (arguments.income == "idle") {
        income = mg::balance::IncomeModel::Idle;
    } else if (arguments.income != "walking") {
        std::cerr << "marlowgate-balance: --income: unknown income model '" << arguments.income
                  << "' (expected walking or idle)\n";
        return kBadInput;
    }
    std::shared_ptr<mg::Economy> economy;
    // Only template errors become an exit code here; another exception type would leave Run
    // uncaught.
    try {
        economy = mg::balance::LoadEconomyTemplate(arguments.data);
    } catch (const mg::balance::TemplateError& error) {
        std::cerr << "marlowgate-balance: " << error.what() << '\n';
        return kBadInput;
    }

    // The zero-income limit is not set from the command line, so it keeps its default of 3600
    // seconds.
    mg::balance::SimulationOptions options;
    options.hours = arguments.hours;
    options.stepSeconds = arguments.step;
    options.policy = *policy;
    options.income = income;
    options.ads = arguments.ads;

    // Only the simulation is timed, not loading or output, and the steady clock is immune to
    // changes of the system time.
    const auto started = std::chrono::steady_clock::now();
    const mg::balance::SimulationResult result = mg::balance::Simulate(economy, options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

    std::cout << "Policy " << arguments.policy << ", " << arguments.income << " income, "
              << arguments.hours << " h of game time in steps of " << arguments.step << " s, ads "
              << (arguments.ads ? "on" : "off") << "\n\n";
    mg::balance::PrintMilestones(std::cout, result);
    // The end time can be earlier than the hours asked for when the run was blocked. The income
    // shown leaves out a running boost, so with ads the last CSV row may show twice this figure.
    std::cout << "\nAt " << mg::balance::FormatGameTime(result.endSeconds) << " in " << result.world
              << ": cash " << mg::CurrencyUtil::DisplayWithZero(result.cash.ToString())
              << ", income " << mg::CurrencyUtil::DisplayWithZero(result.incomePerMinute.ToString())
              << " per minute, " << result.purchases.size() << " purchases.\n";
    // The simulated span comes from the real end time: a run stopped at 4500 s prints 1.25 h.
    char timing[96];
    std::snprintf(timing, sizeof timing, "Simulated %.4g h of game time in %.3f s.\n",
                  result.endSeconds / 3600.0, took.count());
    std::cout << timing;

    // The &= still calls WriteFile after an earlier failure, so a CSV that cannot be written does
    // not stop the SVG.
    bool written = true;
    if (!arguments.csv.empty()) {
        written &= WriteFile(
            arguments.csv, [&](std::ostream& out) { mg::balance::WriteCsv(out, result.samples); });
    }
    if (!arguments.svg.empty()) {
        written &= WriteFile(arguments.svg, [&](std::ostream& out) {
            mg::balance::WriteSvgChart(out, result.samples);
        });
    }
    // Checked after the files are written, so a blocked run still leaves its samples on disk for
    // study. Being blocked also outranks a failed write in the exit code.
    if (result.blocked) {
        std::cout << "Blocked: " << *result.blocked << '\n';
        return kBlocked;
    }
    return written ? 0 : kBadInput;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the authored economy over game time and prints its milestones."};
    Arguments arguments;
    // Zero hours is accepted and still plays the single step at time 0, which gives one sample;
    // the upper bound is a year of 365 days.
    app.add_option("--hours", arguments.hours, "Game time to simulate, in hours")
        ->check(CLI::Range(0.0, 24.0 * 365));
    app.add_option("--step", arguments.step, "Fixed simulation step, in seconds")
        ->check(CLI::Range(0.01, 3600.0));
    app.add_option("--policy", arguments.policy, "Spending policy: greedy, cheapest or ladder");
    app.add_option("--income", arguments.income,
                   "Income model: walking (the crews' steady state while playing) or idle (the "
                   "offline rate)");
    app.add_flag("--ads", arguments.ads, "Watch one cash boost ad per boost window");
    app.add_option("--csv", arguments.csv, "Write one row per simulated minute to FILE");
    app.add_option("--svg", arguments.svg, "Draw income and cash over time to FILE");
    app.add_option("--data", arguments.data, "Folder holding the record templates");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a help request through the same exception, with code 0. The exit call
        // prints the help or the error text, and every nonzero library code is folded into the one
        // for bad input.
        const int code = app.exit(error);
        return code == 0 ? 0 : kBadInput;
    }
    // A range check lets NaN through: every comparison with it is false.
    if (std::isnan(arguments.hours) || std::isnan(arguments.step)) {
        std::cerr << "marlowgate-balance: --hours and --step must be numbers\n";
        return kBadInput;
    }
    return Run(arguments);
}
