/*
 * Finds a named file under data/ and returns it as text or parsed JSON. Lookups go through PathOf
 * and Json reads through Text, so a missing file raises the same ResourceError from both. Nothing
 * is cached: each call goes back to the disk.
 */
#include "engine/resources/DataResources.h"

#include "engine/resources/ResourceError.h"

#include <fstream>
#include <sstream>

namespace mg::engine {

// With both names.json and names.txt present, the JSON file wins. With neither, the .json path
// comes back anyway, so Has reports false and Text can name it in its error.
std::filesystem::path DataResources::PathOf(std::string_view name) const {
    const std::string stem = "data/" + std::string(name);
    std::filesystem::path json = assets_.Resolve(stem + ".json");
    if (std::filesystem::exists(json)) {
        return json;
    }
    std::filesystem::path text = assets_.Resolve(stem + ".txt");
    return std::filesystem::exists(text) ? text : json;
}

bool DataResources::Has(std::string_view name) const {
    return std::filesystem::exists(PathOf(name));
}

std::string DataResources::Text(std::string_view name) const {
    const std::filesystem::path path = PathOf(name);
    // Binary mode keeps the bytes as stored, with no line-ending conversion.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string relative = "data/" + std::string(name) + ".json";
        throw ResourceError("Resource \"" + std::string(name) + "\" not found: " + path.string() +
                            " is missing; " + AssetFolder::InstallHint(relative));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json DataResources::Json(std::string_view name) const {
    // Read outside the try, so a missing file isn't reported as invalid JSON.
    const std::string text = Text(name);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        throw ResourceError("Resource \"" + std::string(name) + "\" (" + PathOf(name).string() +
                            ") is not valid JSON: " + error.what());
    }
}

}  // namespace mg::engine
