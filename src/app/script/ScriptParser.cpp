/*
 * Parses a script line by line into typed actions. Each line is split into words, the first word
 * picks a builder from a table, and that builder checks the remaining words and makes the action.
 * A word remembers whether it was quoted, because that decides whether it may serve as a command
 * name, a number, a key or a text. Failures travel back as plain messages; ParseScript adds the
 * file name, line number and line, and returns at the first one, so a caller gets the whole script
 * or none of it.
 */
#include "app/script/ScriptParser.h"

#include "app/headless/SecondsArgument.h"
#include "engine/system/Settings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace mg {
namespace {

// The quotes are stripped from text, so quoted is the only trace of them: 5 and "5" have the same
// text.
struct Word {
    std::string text;
    bool quoted = false;
};

// The words of one line; a failure message when a quote is left open.
Result<std::vector<Word>> SplitWords(std::string_view line) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested only where a word begins, so a#b stays one word and a # inside quotes is text.
        if (line[i] == '#') {
            break;
        }
        Word word;
        if (line[i] == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word.text += line[i++];
                } else {
                    word.text += c;
                }
            }
            if (!closed) {
                return Status::Failure("a quoted text is not closed");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word.text += line[i++];
            }
        }
        // An empty quoted text "" is pushed too, so it counts as an argument.
        words.push_back(std::move(word));
    }
    return words;
}

// A finite decimal number, read strictly ("-40", not "40px").
std::optional<float> ParseDistance(const Word& word) {
    float value = 0.0f;
    const char* first = word.text.data();
    const char* last = first + word.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // from_chars accepts inf and nan, hence the isfinite test. It takes no leading plus, so +40 is
    // refused, and an empty word gives an error code.
    if (word.quoted || error != std::errc() || end != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

using Args = std::vector<Word>;
using Builder = std::function<Result<ScriptAction>(const Args&)>;

Status WrongCount(std::string_view usage) {
    return Status::Failure("expected '" + std::string(usage) + "'");
}

// One path argument, as tap and the expectations of a node take.
template <class Command>
Builder PathCommand(std::string_view usage) {
    // The lambda lives on in the table and usage is only a view, so callers must pass text that
    // stays alive, as the string literals in Builders do.
    return [usage](const Args& args) -> Result<ScriptAction> {
        if (args.size() != 1 || args[0].text.empty()) {
            return WrongCount(usage);
        }
        return ScriptAction{Command{args[0].text}};
    };
}

template <class Command>
Builder NoArguments(std::string_view usage) {
    return [usage](const Args& args) -> Result<ScriptAction> {
        if (!args.empty()) {
            return WrongCount(usage);
        }
        return ScriptAction{Command{}};
    };
}

template <class Command>
Builder SecondsCommand(std::string_view usage, SecondsUse use) {
    return [usage, use](const Args& args) -> Result<ScriptAction> {
        if (args.size() != 1) {
            return WrongCount(usage);
        }
        // Refused before reading, since ReadSeconds gets the text alone and could not tell "5"
        // from 5.
        if (args[0].quoted) {
            return Status::Failure("'" + args[0].text + "' is not a number of seconds");
        }
        const Result<double> seconds = ReadSeconds(args[0].text, use);
        if (!seconds) {
            return seconds.ToStatus();
        }
        return ScriptAction{Command{seconds.Value()}};
    };
}

Result<ScriptAction> Drag(const Args& args) {
    if (args.size() != 3 || args[0].text.empty()) {
        return WrongCount("drag PATH DX DY");
    }
    const auto dx = ParseDistance(args[1]);
    const auto dy = ParseDistance(args[2]);
    if (!dx || !dy) {
        // Names the first bad distance: in drag a 1x 2y, dx is empty, so args[1], the 1x, is
        // shown.
        return Status::Failure("'" + args[dx ? 2 : 1].text + "' is not a distance in canvas units");
    }
    return ScriptAction{DragCommand{args[0].text, *dx, *dy}};
}

const std::map<std::string, Builder, std::less<>>& Builders() {
    // Built once, on the first call. A new command needs an entry here and a handler in
    // ScriptRunner::Execute.
    static const std::map<std::string, Builder, std::less<>> kBuilders = {
        {"tap", PathCommand<TapCommand>("tap PATH")},
        {"drag", Drag},
        {"wait", SecondsCommand<WaitCommand>("wait SECONDS", SecondsUse::Wait)},
        {"advance-clock",
         SecondsCommand<AdvanceClockCommand>("advance-clock SECONDS", SecondsUse::MoveClock)},
        {"expect-text",
         [](const Args& args) -> Result<ScriptAction> {
             // The text must be quoted but may be empty, so a script can expect a node to show an
             // empty text.
             if (args.size() != 2 || args[0].text.empty() || !args[1].quoted) {
                 return WrongCount("expect-text PATH \"TEXT\"");
             }
             return ScriptAction{ExpectTextCommand{args[0].text, args[1].text}};
         }},
        {"expect-visible", PathCommand<ExpectVisibleCommand>("expect-visible PATH")},
        {"expect-hidden", PathCommand<ExpectHiddenCommand>("expect-hidden PATH")},
        {"expect-gone", PathCommand<ExpectGoneCommand>("expect-gone PATH")},
        {"screenshot",
         [](const Args& args) -> Result<ScriptAction> {
             if (args.size() != 1 || args[0].text.empty()) {
                 return WrongCount("screenshot FILE");
             }
             return ScriptAction{ScreenshotCommand{args[0].text}};
         }},
        {"pause", NoArguments<PauseCommand>("pause")},
        {"resume", NoArguments<ResumeCommand>("resume")},
        {"focus-lost", NoArguments<FocusLostCommand>("focus-lost")},
        {"focus-gained", NoArguments<FocusGainedCommand>("focus-gained")},
        {"quit", NoArguments<QuitCommand>("quit")},
        {"set",
         [](const Args& args) -> Result<ScriptAction> {
             if (args.size() != 2 || args[0].text.empty() || args[0].quoted) {
                 return WrongCount("set KEY VALUE");
             }
             if (!engine::Settings::IsValidKey(args[0].text)) {
                 return Status::Failure("'" + args[0].text +
                                        "' is not a setting key (names joined by single dots)");
             }
             // The flag goes along because the runner stores a quoted value as text and hands an
             // unquoted one to SetFromText.
             return ScriptAction{SetCommand{args[0].text, args[1].text, args[1].quoted}};
         }},
    };
    return kBuilders;
}

// words must hold at least one word, as words[0] is read unchecked; ParseScript skips blank lines
// before calling.
Result<ScriptAction> ParseWords(const std::vector<Word>& words) {
    const auto& builders = Builders();
    const auto builder = words[0].quoted ? builders.end() : builders.find(words[0].text);
    if (builder == builders.end()) {
        return Status::Failure("unknown command '" + words[0].text + "'");
    }
    return builder->second(Args(words.begin() + 1, words.end()));
}

}  // namespace

Result<std::vector<ScriptCommand>> ParseScript(std::string_view text, std::string_view fileName) {
    std::vector<ScriptCommand> commands;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // On a last line without a newline find gives npos, which min turns into the end of the
        // text. start then becomes size + 1 and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        auto words = SplitWords(line);
        // Result has no default constructor, so action starts as a failure. Its empty message is
        // never shown: when splitting failed, the message of words is used instead.
        Result<ScriptAction> action = Status::Failure("");
        if (words && words.Value().empty()) {
            continue;
        }
        if (words) {
            action = ParseWords(words.Value());
        }
        // Trims the end only, including the \r of a Windows line ending; indentation and a
        // trailing comment stay in the source shown in messages.
        const std::string source(line.substr(0, line.find_last_not_of(" \t\r") + 1));
        if (!words || !action) {
            const auto& why = words ? action.Message() : words.Message();
            return Status::Failure(std::string(fileName) + ":" + std::to_string(lineNumber) +
                                   ": malformed line '" + source + "': " + why);
        }
        commands.push_back({std::move(action).Value(), lineNumber, source});
    }
    return commands;
}

}  // namespace mg
