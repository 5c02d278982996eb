/*
 * Turns records into JSON text and reads such text back into records that already exist. Reading
 * passes through fixed stages: the size and nesting limits, the parse, the search for required
 * members, then one pass that checks and one that applies. The first three throw JsonReadError
 * before the record is handed to anything.
 */
#include "core/json/RecordJson.h"

#include "core/json/JsonWriter.h"
#include "core/json/RecordJsonReader.h"
#include "core/json/RecordJsonWriter.h"
#include "core/records/BoostData.h"
#include "core/records/ChefData.h"
#include "core/records/ChefDataTruthList.h"
#include "core/records/ChefHiringData.h"
#include "core/records/DeliveryStatsData.h"
#include "core/records/Economy.h"
#include "core/records/GameSettings.h"
#include "core/records/IdleManagerData.h"
#include "core/records/MarketStatsData.h"
#include "core/records/WorkerData.h"
#include "core/records/WorkerSpeedCurveData.h"
#include "core/records/WorkstationData.h"
#include "core/records/Workstations.h"
#include "core/records/WorldData.h"
#include "engine/system/JsonNesting.h"

#include <string>

namespace mg {

template <class R>
std::string ToJson(const R& record) {
    std::string text;
    JsonWriter writer(text);
    json_detail::RecordJsonWriter(writer).WriteRecord(record);
    return text;
}

namespace {

json_detail::Json ParseRecordText(std::string_view text) {
    if (text.size() > kLargestRecordText) {
        throw JsonReadError("", "larger than any save (" + std::to_string(text.size()) + " bytes)");
    }
    // Measured on the raw text, so a document nested too deeply is refused before a tree is built
    // from it.
    if (!engine::JsonNestsWithin(text, kDeepestRecordNesting)) {
        throw JsonReadError("", "nested more deeply than any save");
    }
    try {
        return json_detail::Json::parse(text.begin(), text.end());
    } catch (const json_detail::Json::exception& error) {
        // The library's exception becomes a JsonReadError, so callers need not know the parser;
        // the path is empty because the whole text is at fault.
        throw JsonReadError("", std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace

template <class R>
void ReadSaveInto(std::string_view text, R& record, std::span<const std::string_view> required) {
    const json_detail::Json document = ParseRecordText(text);
    if (document.is_object()) {
        for (const std::string_view member : required) {
            // Only top-level members are looked for, and one that is present but null passes.
            if (!document.contains(member)) {
                throw JsonReadError(std::string(member), "missing, and every save has it");
            }
        }
    }
    // The checker must finish before the applier starts, since the applier writes into a live
    // record.
    json_detail::RecordJsonChecker().CheckRecord(document, record);
    json_detail::RecordJsonApplier().ApplyRecord(document, record);
}

template <class R>
void ReadJsonInto(std::string_view text, R& record) {
    ReadSaveInto(text, record, {});
}

// The templates are defined in this source file, so other sources can link only to the types
// instantiated here; a new record type needs its own line below.
#define MG_RECORD_JSON(R)                                             \
    template std::string ToJson<R>(const R& record);                  \
    template void ReadJsonInto<R>(std::string_view text, R & record); \
    template void ReadSaveInto<R>(std::string_view text, R & record,  \
                                  std::span<const std::string_view> required);

MG_RECORD_JSON(BoostData)
MG_RECORD_JSON(ChefData)
MG_RECORD_JSON(ChefDataTruthList)
MG_RECORD_JSON(ChefHiringData)
MG_RECORD_JSON(DeliveryStatsData)
MG_RECORD_JSON(Economy)
MG_RECORD_JSON(GameSettings)
MG_RECORD_JSON(IdleManagerData)
MG_RECORD_JSON(MarketStatsData)
MG_RECORD_JSON(WorkerData)
MG_RECORD_JSON(WorkerSpeedCurveData)
MG_RECORD_JSON(WorkstationData)
MG_RECORD_JSON(Workstations)
MG_RECORD_JSON(WorldData)

#undef MG_RECORD_JSON

}  // namespace mg
