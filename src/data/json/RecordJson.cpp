/*
 * Turns records into JSON text and back for the record types instantiated at the end. Writing
 * streams the fields straight into a string; reading parses the text into a document, then checks
 * it and applies it in two passes. Both read entry points go through ReadChecked and differ in
 * what the top object must hold.
 */
#include "data/json/RecordJson.h"

#include "base/JsonNesting.h"
#include "data/json/JsonWriter.h"
#include "data/json/RecordJsonReader.h"
#include "data/json/RecordJsonWriter.h"
#include "data/records/BoostData.h"
#include "data/records/ChefData.h"
#include "data/records/ChefDataTruthList.h"
#include "data/records/ChefHiringData.h"
#include "data/records/DeliveryStatsData.h"
#include "data/records/Economy.h"
#include "data/records/GameSettings.h"
#include "data/records/IdleManagerData.h"
#include "data/records/MarketStatsData.h"
#include "data/records/WorkerData.h"
#include "data/records/WorkerSpeedCurveData.h"
#include "data/records/WorkstationData.h"
#include "data/records/Workstations.h"
#include "data/records/WorldData.h"

#include <string>

namespace mg {

template <class R>
std::string ToJson(const R& record) {
    std::string text;
    // The writer keeps a reference to the string, so the string must be declared first and outlive
    // it.
    JsonWriter writer(text);
    json_detail::RecordJsonWriter(writer).WriteRecord(record);
    return text;
}

namespace {

json_detail::Json ParseRecordText(std::string_view text) {
    // The limit itself passes: 16777216 bytes are accepted, one more is refused.
    if (text.size() > kLargestRecordText) {
        throw JsonReadError("", "larger than any save (" + std::to_string(text.size()) + " bytes)");
    }
    if (!JsonNestsWithin(text, kDeepestRecordNesting)) {
        throw JsonReadError("", "nested more deeply than any save");
    }
    // Parser exceptions are rethrown as JsonReadError, so callers need not know the JSON library.
    try {
        return json_detail::Json::parse(text.begin(), text.end());
    } catch (const json_detail::Json::exception& error) {
        throw JsonReadError("", std::string("not valid JSON: ") + error.what());
    }
}

}  // namespace

// Counts the members of a document that name a field of the record.
struct KnownMembers {
    const json_detail::Json& document;
    int found = 0;
    template <class T>
    void operator()(const char* name, T&) {
        // Only the key counts, at the top level: a null value still counts, and a nested record
        // counts once by its own name.
        found += document.contains(name) ? 1 : 0;
    }
};

template <class R>
void ReadChecked(std::string_view text, R& record, std::span<const std::string_view> required,
                 bool needsOwnMember) {
    const json_detail::Json document = ParseRecordText(text);
    // A top value that is not an object skips both member tests and is refused by the checker
    // instead.
    if (document.is_object() && needsOwnMember) {
        KnownMembers known{document};
        record.Fields(known);
        if (known.found == 0) {
            throw JsonReadError("", "holds no member of this record");
        }
    }
    if (document.is_object()) {
        // Tests presence only; the checker judges the type.
        for (const std::string_view member : required) {
            if (!document.contains(member)) {
                throw JsonReadError(std::string(member), "missing, and every save has it");
            }
        }
    }
    // The check must finish first, or a bad last member would leave earlier fields already
    // overwritten.
    json_detail::RecordJsonChecker().CheckRecord(document, record);
    json_detail::RecordJsonApplier().ApplyRecord(document, record);
}

template <class R>
void ReadSaveInto(std::string_view text, R& record, std::span<const std::string_view> required) {
    ReadChecked(text, record, required, true);
}

// Accepts `{}`, which leaves the record as it was.
template <class R>
void ReadJsonInto(std::string_view text, R& record) {
    ReadChecked(text, record, {}, false);
}

// The template bodies are visible only here, so using a type not listed fails at link time.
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
