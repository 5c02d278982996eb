// Purchase: one thing a player can spend cash on.
#pragma once

#include <cstdint>
#include <string_view>

namespace mg::balance {

enum class PurchaseKind : std::uint8_t {
    StationLevel,   // one level of an open workstation
    MarketLevel,    // one level of the market station
    DeliveryLevel,  // one level of the delivery station
    NextStation,    // the first locked workstation of the column
    Chef,           // a hire, who goes to a station that has no chef
    Manager,        // the world's idle manager
    World,          // the next city on the map; the player moves there
};

struct Purchase {
    PurchaseKind kind = PurchaseKind::StationLevel;
    // The workstation (StationLevel, NextStation) or world (World) index.
    std::int32_t index = -1;

    friend bool operator==(const Purchase&, const Purchase&) = default;
};

constexpr std::string_view KindName(PurchaseKind kind) {
    switch (kind) {
        case PurchaseKind::StationLevel:
            return "station level";
        case PurchaseKind::MarketLevel:
            return "market level";
        case PurchaseKind::DeliveryLevel:
            return "delivery level";
        case PurchaseKind::NextStation:
            return "next station";
        case PurchaseKind::Chef:
            return "chef";
        case PurchaseKind::Manager:
            return "manager";
        case PurchaseKind::World:
            return "world";
    }
    return "?";
}

}  // namespace mg::balance
