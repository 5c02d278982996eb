/*
 * Looks through the fixed list first, then the kitchen's picture aliases, and stops at the first
 * file not found, so a call reports at most one.
 */
#include "app/launch/RequiredAssets.h"

#include "simulation/visuals/PictureAliases.h"

#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace mg {
namespace {

constexpr std::array<std::string_view, 5> kRequiredAssets = {
    "config.json", "fonts/Quicksand-Regular.ttf", "fonts/Quicksand-Medium.ttf",
    "fonts/Quicksand-Bold.ttf", "twemoji/1f354.svg"};

// An empty answer means the path exists; its contents are not checked. The error_code overload
// keeps exists from throwing on a file system error, which then counts as missing.
std::string MissingMessage(const engine::AssetFolder& assets, const std::string& relative) {
    const std::filesystem::path path = assets.Resolve(relative);
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        return {};
    }
    return "missing " + path.string() + ": " + engine::AssetFolder::InstallHint(relative);
}

}  // namespace

std::string MissingAssetMessage(const engine::AssetFolder& assets) {
    for (const auto relative : kRequiredAssets) {
        if (auto missing = MissingMessage(assets, std::string(relative)); !missing.empty()) {
            return missing;
        }
    }
    for (const PictureAlias& alias : KitchenPictureAliases()) {
        // Aliases leave out the extension, so one naming "a/b" is looked up as "a/b.svg".
        if (auto missing = MissingMessage(assets, std::string(alias.file) + ".svg");
            !missing.empty()) {
            return missing;
        }
    }
    return {};
}

}  // namespace mg
