// savekill: kills a saving game at random moments and checks that no save is
// ever lost or torn.
//
// A child process saves a full three-world economy back to back; the parent
// sends SIGKILL after a random delay, then loads the folder through the
// game's load path (FolderCheck). The delays are drawn from a seeded
// generator over a few save lengths, measured first, so most kills land
// inside a save. A last save run to completion must leave no temporary file.
//
//   savekill --cycles 10000 --seed 7
//
// Prints the cycles, the kills that landed mid-write and the failures; exits
// 1 when any cycle failed.
#include "ChildSaver.h"
#include "FolderCheck.h"
#include "engine/resources/AssetFolder.h"
#include "engine/resources/DataResources.h"
#include "engine/system/Storage.h"
#include "game/game/RecordTemplates.h"

#include <CLI/CLI.hpp>
#include <signal.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace {

using namespace mg;
using Clock = std::chrono::steady_clock;

struct Child {
    pid_t pid = -1;
    int reports = -1;
};

Child StartChild(const engine::Storage& storage, const RecordTemplates& templates,
                 std::uint64_t first, std::optional<int> saves) {
    int fds[2];
    if (::pipe(fds) != 0) {
        std::perror("savekill: pipe");
        std::exit(2);
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        std::perror("savekill: fork");
        std::exit(2);
    }
    if (pid == 0) {
        ::close(fds[0]);
        savekill::RunChild(storage, templates, first, fds[1], saves);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// One 8-byte report, or none at the end of the pipe.
std::optional<std::uint64_t> ReadReport(int fd) {
    std::uint64_t value = 0;
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&value) + got, sizeof value - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return std::nullopt;
        }
        got += static_cast<std::size_t>(n);
    }
    return value;
}

// Reads every report left in the pipe of a dead child; the last sequence.
std::uint64_t DrainReports(const Child& child, std::uint64_t last) {
    while (const auto report = ReadReport(child.reports)) {
        if (*report != savekill::kReady) {
            last = *report;
        }
    }
    ::close(child.reports);
    return last;
}

int Wait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void PrintProblems(int cycle, const savekill::Finding& finding) {
    for (const auto& problem : finding.problems) {
        std::fprintf(stderr, "savekill: cycle %d: %s\n", cycle, problem.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kills a saving game at random moments and checks every save file"};
    int cycles = 200;
    std::uint64_t seed = 1;
    std::string dir = (std::filesystem::temp_directory_path() / "marlowgate-savekill").string();
    std::string assets = MARLOWGATE_ASSET_DIR;
    cli.add_option("--cycles", cycles, "kills to make")->check(CLI::PositiveNumber);
    cli.add_option("--seed", seed, "seed of the kill delays");
    cli.add_option("--dir", dir, "data folder to save into (emptied first)");
    cli.add_option("--assets", assets, "the game's asset folder (the record templates)");
    CLI11_PARSE(cli, argc, argv);

    spdlog::set_level(spdlog::level::off);
    std::filesystem::remove_all(dir);
    auto opened = engine::Storage::Open(dir);
    if (!opened) {
        std::fprintf(stderr, "savekill: %s\n", opened.Message().c_str());
        return 2;
    }
    const engine::Storage& storage = opened.Value();
    const auto templates =
        RecordTemplates::Load(engine::DataResources(engine::AssetFolder(assets)));

    // Sequence 0 is saved whole before any kill; then an uninterrupted child
    // measures how long a save takes on this disk.
    constexpr int kMeasuredSaves = 20;
    Child measured = StartChild(storage, *templates, 0, kMeasuredSaves + 1);
    (void)ReadReport(measured.reports);
    const auto began = Clock::now();
    std::uint64_t last = DrainReports(measured, 0);
    const auto perSave = (Clock::now() - began) / (kMeasuredSaves + 1);
    if (const int status = Wait(measured.pid); !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "savekill: the measuring child failed (status %d)\n", status);
        return 2;
    }

    std::mt19937_64 random(seed);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(perSave * 4);
    std::uniform_int_distribution<std::int64_t> delay(0,
                                                      std::max<std::int64_t>(1, longest.count()));
    int midWrite = 0;
    int failures = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const Child child = StartChild(storage, *templates, last + 1, std::nullopt);
        if (ReadReport(child.reports) != savekill::kReady) {
            std::fprintf(stderr, "savekill: cycle %d: the child did not start\n", cycle);
            ++failures;
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        }
        ::kill(child.pid, SIGKILL);
        const int status = Wait(child.pid);
        last = DrainReports(child, last);
        if (!WIFSIGNALED(status)) {
            std::fprintf(stderr, "savekill: cycle %d: the child ended by itself (status %d)\n",
                         cycle, status);
            ++failures;
        }
        const auto finding = savekill::CheckFolder(storage, *templates, last);
        midWrite += finding.midWrite ? 1 : 0;
        if (!finding.Ok()) {
            PrintProblems(cycle, finding);
            ++failures;
        }
    }

    // The next save after the last kill removes whatever temporary file it left.
    Child final = StartChild(storage, *templates, last + 1, 1);
    last = DrainReports(final, last);
    const int finalStatus = Wait(final.pid);
    const auto after = savekill::CheckFolder(storage, *templates, last);
    if (!WIFEXITED(finalStatus) || WEXITSTATUS(finalStatus) != 0 || !after.Ok() ||
        after.temporaries != 0 || after.midWrite) {
        PrintProblems(cycles + 1, after);
        std::fprintf(stderr, "savekill: the save after the last kill left %d temporary files\n",
                     after.temporaries);
        ++failures;
    }

    std::printf(
        "savekill: %d cycles, %d kills mid-write, %d failures (seed %llu, %lld us a save)\n",
        cycles, midWrite, failures, static_cast<unsigned long long>(seed),
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::microseconds>(perSave).count()));
    return failures == 0 ? 0 : 1;
}
