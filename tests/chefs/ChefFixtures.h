// Test doubles for the chef rules: a random source that hands out the rolls a
// test scripts (and fails the test when asked for one more), and a catalogue
// whose every entry is named after its member and carries the sex, tier and
// kind its name promises.
#pragma once

#include "base/Random.h"
#include "data/records/ChefData.h"
#include "data/records/ChefDataTruthList.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace mg::test {

class ScriptedRandom final : public Random {
  public:
    std::deque<float> values;
    std::deque<int> indices;

    float Value() override {
        if (values.empty()) {
            ADD_FAILURE() << "an unscripted roll was drawn";
            return 0.0f;
        }
        const float value = values.front();
        values.pop_front();
        return value;
    }
    float Range(float min, float max) override { return min + (max - min) * Value(); }
    int Range(int min, int maxExclusive) override {
        if (indices.empty()) {
            ADD_FAILURE() << "an unscripted index was drawn";
            return min;
        }
        const int index = indices.front();
        indices.pop_front();
        EXPECT_GE(index, min);
        EXPECT_LT(index, maxExclusive);
        return index;
    }
};

struct ChefTraits {
    Sex sex = Sex::Male;
    int tier = 0;
    ChefType kind = ChefType::Unassigned;
};

// What a regular entry's name says about it: "TokyoBlueFemaleTier2IngredientReduce"
// is a female tier-2 ingredient saver.
inline ChefTraits TraitsFromName(std::string_view name) {
    ChefTraits traits;
    traits.sex = name.find("Female") != std::string_view::npos ? Sex::Female : Sex::Male;
    const auto tier = name.find("Tier");
    traits.tier = tier == std::string_view::npos ? 0 : name[tier + 4] - '0';
    if (name.ends_with("CookSpeed")) {
        traits.kind = ChefType::CookSpeed;
    } else if (name.ends_with("IngredientReduce")) {
        traits.kind = ChefType::IngredientsReduced;
    } else if (name.ends_with("ProductionIncrease")) {
        traits.kind = ChefType::ProductionIncreased;
    }
    return traits;
}

// Visits the catalogue's entries with their member names.
template <class F>
void ForEachEntry(ChefDataTruthList& truth, F f) {
    struct Visitor {
        F& f;
        void operator()(const char* name, std::shared_ptr<ChefData>& entry) { f(name, entry); }
    } visitor{f};
    truth.Fields(visitor);
}

inline std::shared_ptr<ChefDataTruthList> NamedCatalogue() {
    auto truth = std::make_shared<ChefDataTruthList>();
    ForEachEntry(*truth, [](const char* name, std::shared_ptr<ChefData>& entry) {
        entry = std::make_shared<ChefData>();
        entry->Name = name;
        const ChefTraits traits = TraitsFromName(name);
        entry->Sex = traits.sex;
        entry->tier = traits.kind == ChefType::Unassigned ? 99 : traits.tier;
        entry->ChefType = traits.kind == ChefType::Unassigned ? ChefType::Super : traits.kind;
        entry->FirstGeneratorReduceFactor = BigDouble(0.9);
        entry->SecondGeneratorIncreaseFactor = BigDouble(1.25);
        entry->WorkTimeReducer = 0.5f;
    });
    return truth;
}

}  // namespace mg::test
