#include "data/json/RecordJson.h"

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

namespace mg {

template <class R>
std::string ToJson(const R& record) {
    std::string text;
    JsonWriter writer(text);
    json_detail::RecordJsonWriter(writer).WriteRecord(record);
    return text;
}

template <class R>
void ReadJsonInto(std::string_view text, R& record) {
    json_detail::Json document;
    try {
        document = json_detail::Json::parse(text.begin(), text.end());
    } catch (const json_detail::Json::exception& error) {
        throw JsonReadError("", std::string("not valid JSON: ") + error.what());
    }
    json_detail::RecordJsonChecker().CheckRecord(document, record);
    json_detail::RecordJsonApplier().ApplyRecord(document, record);
}

#define MG_RECORD_JSON(R)                            \
    template std::string ToJson<R>(const R& record); \
    template void ReadJsonInto<R>(std::string_view text, R & record);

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
