// The folder the game's packaged files are read from: data/ (record templates,
// name lists), svg/ (our own chrome), twemoji/ (food and people art) and
// fonts/. The build gathers it next to the binary; tests and tools point at the
// build's copy through MARLOWGATE_ASSET_DIR.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace mg::engine {

class AssetFolder {
  public:
    explicit AssetFolder(std::filesystem::path root) : root_(std::move(root)) {}

    // MARLOWGATE_ASSET_DIR when set, else "assets" next to the running binary.
    static AssetFolder Default();

    const std::filesystem::path& Root() const { return root_; }
    std::filesystem::path Resolve(std::string_view relative) const {
        return root_ / std::filesystem::path(std::string(relative));
    }

    // What to run when a file the build gathers is missing: the pictures come
    // from npm, the fonts from Debian, the rest from our own assets target.
    static std::string InstallHint(std::string_view relative);

  private:
    std::filesystem::path root_;
};

}  // namespace mg::engine
