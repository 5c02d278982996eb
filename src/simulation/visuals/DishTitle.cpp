#include "simulation/visuals/DishTitle.h"

#include "data/amounts/StringUtils.h"

#include <array>
#include <utility>

namespace mg {
namespace {

// Keys whose spelling is wrong in the data and must stay so.
constexpr std::array kCorrectedTitles{
    std::pair<std::string_view, std::string_view>{"chips & guacomole", "Chips & Guacamole"},
};

}  // namespace

std::string DishTitle(std::string_view stationName) {
    for (const auto& [key, title] : kCorrectedTitles) {
        if (stationName == key) {
            return std::string(title);
        }
    }
    return StringUtils::CapitalizeFirstLetter(stationName);
}

}  // namespace mg
