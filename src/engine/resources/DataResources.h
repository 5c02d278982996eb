// Packaged data by name: resource "New Economy Data" is the file
// data/New Economy Data.json of the asset folder. JSON resources are parsed on
// each request (they are read a handful of times per run, and the caller owns
// the parsed value it reads records from).
#pragma once

#include "engine/resources/AssetFolder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace mg::engine {

class DataResources {
  public:
    explicit DataResources(AssetFolder assets) : assets_(std::move(assets)) {}

    bool Has(std::string_view name) const;
    // The file behind a name: data/<name>.json, else data/<name>.txt.
    std::filesystem::path PathOf(std::string_view name) const;
    // The raw text. Throws ResourceError naming the file when it is missing.
    std::string Text(std::string_view name) const;
    // The parsed JSON. Throws ResourceError naming the file and the parse
    // failure when the text is not JSON.
    nlohmann::json Json(std::string_view name) const;

  private:
    AssetFolder assets_;
};

}  // namespace mg::engine
