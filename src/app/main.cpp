// marlowgate: parses the command line and runs the game; all the work lives
// in the app library so tests can reach it.
#include "app/launch/CommandLine.h"
#include "app/launch/GameLauncher.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = mg::ParseCommandLine(args, MARLOWGATE_VERSION);
    if (!parsed.options) {
        std::cout << parsed.out;
        std::cerr << parsed.err;
        return parsed.exitCode;
    }
    try {
        return mg::RunGame(*parsed.options, MARLOWGATE_VERSION, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "marlowgate: stopped by an unexpected error: " << error.what() << "\n";
        return mg::kExitFailure;
    }
}
