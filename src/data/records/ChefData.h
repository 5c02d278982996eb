// ChefData: one chef, hired into a world, bought as a super chef, or the copy
// working at a workstation. An empty Name means "no chef".
#pragma once

#include "data/amounts/BigDouble.h"
#include "data/records/ChefType.h"
#include "data/records/Sex.h"

#include <cstdint>
#include <string>

namespace mg {

struct ChefData {
    std::string Name;
    // stationName of the workstation the chef works at; empty when unassigned.
    std::string AssignedStation;
    BigDouble FirstGeneratorReduceFactor;
    BigDouble SecondGeneratorIncreaseFactor;
    float WorkTimeReducer = 0.0f;
    std::int32_t tier = 0;
    // The members share their types' names, so the types are named in full.
    mg::ChefType ChefType = mg::ChefType::Unassigned;
    mg::Sex Sex = mg::Sex::Male;

    template <class V>
    void Fields(V& v) {
        v("Name", Name);
        v("AssignedStation", AssignedStation);
        v("FirstGeneratorReduceFactor", FirstGeneratorReduceFactor);
        v("SecondGeneratorIncreaseFactor", SecondGeneratorIncreaseFactor);
        v("WorkTimeReducer", WorkTimeReducer);
        v("tier", tier);
        v("ChefType", ChefType);
        v("Sex", Sex);
    }
};

}  // namespace mg
