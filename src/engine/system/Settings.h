// Settings: the game's configuration, read where it is used.
//
// The packaged assets/config.json is the base; a config.json in the data
// folder overrides it key by key (objects merge, anything else replaces), so
// a player or a tester changes one value without copying the rest. Scripts
// change values at run time with Set(); the stand-ins of outside services
// read their outcomes here at the moment they act, so a change takes effect
// from then on.
//
// Keys are dotted paths into the JSON: "ads.fill" is {"ads": {"fill": ...}}.
// Getters return the fallback for a missing key or one of another type; a
// file that does not parse is logged and skipped.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mg::engine {

class Settings {
  public:
    static constexpr std::string_view kFileName = "config.json";

    Settings() = default;
    explicit Settings(nlohmann::json values);

    // The packaged file, then the data folder's file over it. Either may be
    // missing.
    static Settings Load(const std::filesystem::path& packagedFile,
                         const std::optional<std::filesystem::path>& overrideFile);

    // Lays `overrides` over the current values.
    void Merge(const nlohmann::json& overrides);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0.0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    bool Has(std::string_view key) const;
    // The raw value, or null when missing.
    nlohmann::json Get(std::string_view key) const;

    // Logs and changes nothing for a key that IsValidKey refuses.
    void Set(std::string_view key, nlohmann::json value);
    // Names joined by single dots: "eventServer.url", not "a..b", ".x" or "x.".
    static bool IsValidKey(std::string_view key);
    // The script's `set KEY VALUE`: VALUE is read as JSON when it is a number,
    // true, false, null or a quoted text, and as plain text otherwise.
    void SetFromText(std::string_view key, std::string_view text);

    const nlohmann::json& Values() const { return values_; }

  private:
    const nlohmann::json* Find(std::string_view key) const;

    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace mg::engine
