/*
 * Turns the typed arguments into LaunchOptions, or into an exit code and a text to print when the
 * game should not start. DescribeOptions declares the options, CLI11 checks which may appear
 * together, and ConvertArguments then checks the values themselves. A refusal from either stage
 * goes through Usage, so all of them read alike.
 */
#include "app/launch/CommandLine.h"

#include "app/headless/SecondsArgument.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace mg {
namespace {

// The options stay unset in this result; only the exit code and the error text are filled in.
CommandLineResult Usage(std::string message) {
    CommandLineResult result;
    result.exitCode = kExitUsage;
    result.err = "marlowgate: " + std::move(message) + " (see --help)\n";
    return result;
}

// A whole number >= 0 (frames), read strictly: "10", not "10x" or "1e3".
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "-5" parses as a number, so the sign needs its own test. A count too large for an int, such
    // as 3000000000, comes back as an error and is refused, not wrapped.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// The texts as typed; they are checked and converted after CLI11 is done.
struct TypedArguments {
    bool headless = false;
    std::string frames, seconds, screenshot, script, dataDir, now;
    // CLI11 owns these options, so the pointers hold only while the CLI::App lives. They tell an
    // option that was typed from one left out.
    CLI::Option* framesOption = nullptr;
    CLI::Option* secondsOption = nullptr;
};

// CLI11 keeps references to the fields of `typed` and fills them during parse, so `typed` must
// stay in place until parsing ends.
void DescribeOptions(CLI::App& cli, TypedArguments& typed) {
    auto* headless = cli.add_flag("--headless", typed.headless,
                                  "Run without a window or sound, with a fixed frame step and a "
                                  "virtual wall clock");
    cli.add_option("--data-dir", typed.dataDir, "Folder for saves, preferences and the log")
        ->type_name("DIR");
    typed.framesOption = cli.add_option("--frames", typed.frames, "Headless: run this many frames")
                             ->type_name("N")
                             ->needs(headless);
    // Frames and seconds both set the length of the run, so only one may be given; a script sets
    // its own length and excludes both.
    typed.secondsOption =
        cli.add_option("--seconds", typed.seconds, "Headless: run this many seconds of game time")
            ->type_name("S")
            ->needs(headless)
            ->excludes(typed.framesOption);
    cli.add_option("--screenshot", typed.screenshot, "Headless: save the last frame as a PNG")
        ->type_name("FILE")
        ->needs(headless);
    cli.add_option("--script", typed.script, "Headless: drive the game with a test script")
        ->type_name("FILE")
        ->needs(headless)
        ->excludes(typed.framesOption)
        ->excludes(typed.secondsOption);
    cli.add_option("--now", typed.now,
                   "Headless: local time the wall clock starts at, e.g. 2026-12-23T09:30:00")
        ->type_name("TIME")
        ->needs(headless);
}

// An empty text counts as no path at all. Whether the path exists is not checked here.
std::optional<std::filesystem::path> PathOrNone(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::filesystem::path>(text);
}

CommandLineResult ConvertArguments(const TypedArguments& typed) {
    LaunchOptions options;
    options.headless = typed.headless;
    // This asks whether the option was typed, not whether its text is blank, so a blank count
    // reaches ParseCount and is refused.
    if (!typed.framesOption->empty()) {
        options.frames = ParseCount(typed.frames);
        if (!options.frames) {
            return Usage("--frames: '" + typed.frames +
                         "' is not a whole number of frames, 0 or more");
        }
    }
    if (!typed.secondsOption->empty()) {
        const Result<double> seconds = ReadSeconds(typed.seconds, SecondsUse::RunFor);
        if (!seconds) {
            return Usage("--seconds: " + seconds.Message());
        }
        options.seconds = seconds.Value();
    }
    options.screenshot = PathOrNone(typed.screenshot);
    options.script = PathOrNone(typed.script);
    options.dataDir = PathOrNone(typed.dataDir);
    if (!typed.now.empty()) {
        auto parsed = engine::ParseIsoLocalDateTime(typed.now);
        if (!parsed) {
            return Usage("--now: " + parsed.Message());
        }
        options.now = parsed.Value();
    }
    return {std::move(options), 0, "", ""};
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args, std::string_view version) {
    CLI::App cli{"Marlowgate: a cosy idle kitchen game.", "marlowgate"};
    cli.set_version_flag("--version", "Marlowgate " + std::string(version));
    TypedArguments typed;
    DescribeOptions(cli, typed);

    // CLI11 wants the arguments last-first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // Requests for help and the version also leave parse as exceptions, and both types derive
        // from ParseError. Their handlers must stand before the general one, which would otherwise
        // report them as usage errors.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, cli.help(), ""};
    } catch (const CLI::CallForVersion& shown) {
        return {std::nullopt, 0, std::string(shown.what()) + "\n", ""};
    } catch (const CLI::ParseError& error) {
        return Usage(error.what());
    }
    // Reached only when CLI11 accepted the arguments; `cli` is still alive here, as the option
    // pointers in `typed` require.
    return ConvertArguments(typed);
}

}  // namespace mg
