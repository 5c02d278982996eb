// The authored templates as shipped in assets/data/, read straight from the
// source tree so a test sees exactly what a commit changed.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mg::test {

inline std::string ReadTemplateText(const std::string& fileName) {
    const auto path = std::filesystem::path(MARLOWGATE_SOURCE_DIR) / "assets" / "data" / fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "missing template " << path;
        return "{}";
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Member order matters in the save format, so the templates are parsed keeping it.
inline nlohmann::ordered_json ReadTemplate(const std::string& fileName) {
    return nlohmann::ordered_json::parse(ReadTemplateText(fileName));
}

}  // namespace mg::test
