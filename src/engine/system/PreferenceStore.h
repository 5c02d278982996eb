// PreferenceStore: small key-value settings that outlive a run (the session
// id, the attribution campaign, the time the game was last seen).
//
// Values are texts, integers or floats, held in memory and written to one
// JSON file in the data folder only when Save() is called, as the game flushes
// at the moments that matter (a cash change, a pause). Reading a key as
// another type than it was set with gives the default, as a typo would.
// A file that cannot be read or is damaged is logged and moved aside to
// "preferences.json.damaged", and the store starts empty rather than failing;
// should the move fail, Save() refuses for the rest of the run, so the only
// copy of the player's preferences is never overwritten with defaults. A file
// larger or more deeply nested than any preferences file is damaged too:
// parsing or printing it would cost the memory and stack it asks for.
//
// The file is written compact, and not at all when the values are the ones
// it already holds, so the store never grows a file it did not change.
#pragma once

#include "base/Result.h"
#include "engine/system/Storage.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace mg::engine {

class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.json";
    // Preferences are a few short texts and numbers, never nested.
    static constexpr std::size_t kLargestFile = 1u << 20;
    static constexpr std::size_t kDeepestNesting = 16;

    // Loads the file from `storage` if it is there. Keeps a copy of the
    // storage handle (a folder path), not a reference.
    explicit PreferenceStore(Storage storage, std::string fileName = std::string(kFileName));

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every key to the file, atomically, unless the file already
    // holds exactly these values.
    Status Save();

  private:
    const nlohmann::json* Find(std::string_view key) const;
    void SetAsideDamagedFile(const std::string& why);

    Storage storage_;
    std::string fileName_;
    nlohmann::json values_ = nlohmann::json::object();
    // What the file holds, as far as this store knows: none before a load or
    // a save succeeded.
    std::optional<nlohmann::json> saved_;
    // False while a damaged file that could not be moved aside is in the way.
    bool writable_ = true;
};

}  // namespace mg::engine
