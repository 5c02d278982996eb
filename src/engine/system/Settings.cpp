/*
 * Holds configuration as one JSON tree and reaches into it by dotted keys. Load reads the packaged
 * file and merges the override over it; the getters go through Find, which walks the parts
 * SplitKey produces, and Set walks the same parts but creates what is missing. The root stays a
 * JSON object throughout, which the walks and merges rely on.
 */
#include "engine/system/Settings.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <sstream>

namespace mg::engine {
namespace {

using nlohmann::json;

// Recurses where both sides hold an object: {"ads": {"fill": 1, "gap": 2}} with {"ads": {"fill":
// 0}} over it keeps gap at 2. An override of null is stored as null and does not remove the key.
void MergeInto(json& base, const json& overrides) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        auto existing = base.find(it.key());
        if (existing != base.end() && existing->is_object() && it->is_object()) {
            MergeInto(*existing, *it);
        } else {
            base[it.key()] = *it;
        }
    }
}

// The parts of a dotted key; an empty part makes the key invalid.
std::vector<std::string> SplitKey(std::string_view key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` allows one more round after a trailing dot: for "x." the second round starts at 2,
    // finds an empty part and refuses the key. "ads.fill" ends with start at 9, past its size of
    // 8. An empty key fails in the first round.
    while (start <= key.size()) {
        const std::size_t dot = key.find('.', start);
        const std::size_t end = dot == std::string_view::npos ? key.size() : dot;
        if (end == start) {
            return {};
        }
        parts.emplace_back(key.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::optional<json> ReadObject(const std::filesystem::path& file) {
    std::ifstream in(file);
    // A file that cannot be opened gives no warning here, as the override is optional; Load warns
    // for the packaged one.
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        spdlog::warn("Settings file {} is not a JSON object; it is ignored", file.string());
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

Settings::Settings(json values) {
    // Any other JSON type is dropped, leaving the default empty object.
    if (values.is_object()) {
        values_ = std::move(values);
    }
}

Settings Settings::Load(const std::filesystem::path& packagedFile,
                        const std::optional<std::filesystem::path>& overrideFile) {
    Settings settings;
    if (auto base = ReadObject(packagedFile)) {
        settings.values_ = std::move(*base);
    } else {
        spdlog::warn("Packaged settings {} missing or unreadable; using defaults",
                     packagedFile.string());
    }
    if (overrideFile) {
        if (auto overrides = ReadObject(*overrideFile)) {
            settings.Merge(*overrides);
        }
    }
    return settings;
}

void Settings::Merge(const json& overrides) {
    if (overrides.is_object()) {
        MergeInto(values_, overrides);
    }
}

// The pointer leads into `values_`, so it must not be kept across a Set or Merge.
const json* Settings::Find(std::string_view key) const {
    const json* node = &values_;
    for (const auto& part : SplitKey(key)) {
        if (!node->is_object()) {
            return nullptr;
        }
        const auto it = node->find(part);
        if (it == node->end()) {
            return nullptr;
        }
        node = &*it;
    }
    // An invalid key has no parts and never leaves the root; it counts as missing instead of
    // exposing the whole tree.
    return node == &values_ ? nullptr : node;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const json* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const json* value = Find(key);
    // Integers count too, so 3 reads as 3.0, whereas GetInt gives its fallback for 3.0.
    return value && value->is_number() ? value->get<double>() : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const json* value = Find(key);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

bool Settings::IsValidKey(std::string_view key) {
    return !SplitKey(key).empty();
}

bool Settings::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

json Settings::Get(std::string_view key) const {
    const json* value = Find(key);
    // A stored null and a missing key look the same here; Has() tells them apart.
    return value ? *value : json();
}

void Settings::Set(std::string_view key, json value) {
    const auto parts = SplitKey(key);
    if (parts.empty()) {
        spdlog::warn("Setting key '{}' is not valid; nothing changed", key);
        return;
    }
    json* node = &values_;
    for (const auto& part : parts) {
        // A value in the way of the path is replaced: with "ads" at 5, setting "ads.fill" to 1
        // gives {"ads": {"fill": 1}}. A missing part comes out of operator[] as null and becomes
        // an object in the next round.
        if (!node->is_object()) {
            *node = json::object();
        }
        node = &(*node)[part];
    }
    *node = std::move(value);
}

void Settings::SetFromText(std::string_view key, std::string_view text) {
    auto parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    const bool scalar =
        parsed.is_number() || parsed.is_boolean() || parsed.is_null() || parsed.is_string();
    // `5` is stored as a number and `"5"` with its quotes as a text. `[1]` parses but is no
    // scalar, so it is kept as the plain text [1], as is text that does not parse.
    Set(key, scalar && !parsed.is_discarded() ? std::move(parsed) : json(std::string(text)));
}

}  // namespace mg::engine
