/*
 * Reads four packaged records and the name lists into one heap-allocated set, stopping at the
 * first that fails. A failure is rethrown as std::runtime_error with the resource's name ahead of
 * the original message. Unwinding frees the half-filled set, so a caller gets a complete one or
 * none.
 */
#include "game/game/RecordTemplates.h"

#include "data/json/RecordJson.h"

#include <stdexcept>
#include <string>

namespace mg {
namespace {

template <class R>
void ReadTemplate(const engine::DataResources& resources, std::string_view name, R& record) {
    try {
        // Fetching the text sits inside the try too, so a failure there also carries the name.
        ReadJsonInto(resources.Text(name), record);
    } catch (const std::exception& error) {
        throw std::runtime_error("The packaged record \"" + std::string(name) +
                                 "\" cannot be read: " + error.what());
    }
}

}  // namespace

std::unique_ptr<RecordTemplates> RecordTemplates::Load(const engine::DataResources& resources) {
    auto templates = std::make_unique<RecordTemplates>();
    ReadTemplate(resources, kEconomy, templates->economy);
    ReadTemplate(resources, kWorkstations, templates->workstations);
    ReadTemplate(resources, kGameSettings, templates->gameSettings);
    ReadTemplate(resources, kChefDataTruth, templates->chefDataTruth);
    try {
        templates->names = ParseNameLists(resources.Text(kNames));
    } catch (const std::exception& error) {
        throw std::runtime_error("The packaged name lists \"" + std::string(kNames) +
                                 "\" cannot be read: " + error.what());
    }
    return templates;
}

}  // namespace mg
