/*
 * Registers four factories, each of which turns a DialogContext into a dialog built under the
 * given parent. The lambdas capture nothing: those that need the run's records find them through
 * the parent's scene at the moment of opening, so registration itself does not require the
 * services to be there. Three factories take their station from the context's subject, while the
 * booklet ignores its context. The hire dialog also receives a function that performs the hire, so
 * the lookup of its random source waits until a chef is really hired.
 */
#include "ui/dialogs/StationDialogs.h"

#include "base/Random.h"
#include "chefs/ChefHireManager.h"
#include "engine/app/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/game/CoreServices.h"
#include "game/game/Game.h"
#include "game/game/GameRecords.h"
#include "platform/analytics/AppEventsService.h"
#include "ui/dialogs/DialogStack.h"
#include "ui/dialogs/WorkstationLevelDialog.h"
#include "ui/dialogs/WorkstationUnlockedDialog.h"
#include "ui/dialogs/chefs/ChefBookletDialogComponent.h"
#include "ui/dialogs/chefs/HireChefDialogObject.h"

#include <spdlog/spdlog.h>

#include <memory>

namespace mg {
namespace {

std::shared_ptr<WorkstationData> StationOf(const DialogContext& context) {
    // The pointer form of any_cast gives null instead of throwing when the subject is empty or
    // holds another type. The type must match exactly: a raw WorkstationData pointer, for example,
    // counts as no station and leads to the warning.
    if (const auto* station = std::any_cast<std::shared_ptr<WorkstationData>>(&context.subject)) {
        return *station;
    }
    spdlog::warn("(ZORVIKGames) A station dialog was opened without its station");
    return nullptr;
}

const CoreServices& ServicesOf(engine::Node& parent) {
    // The parent must already be in a scene that belongs to an app, as neither pointer is tested.
    return parent.GetScene()->GetApp()->Services().Get<CoreServices>();
}

// Hires through the chef catalogue with the game's random source and the run's
// name generator; none of either (a bare test app) hires nobody.
std::function<std::shared_ptr<ChefData>()> HirerFor(engine::App& app, GameRecords& records) {
    // Captures app and records by reference, so both must outlive the returned function. Random
    // and Game are looked up again at every hire rather than kept, and a null result tells the
    // caller that nobody was hired.
    return [&app, &records]() -> std::shared_ptr<ChefData> {
        Random* random = app.Services().Find<Random>();
        Game* game = Game::Instance();
        if (random == nullptr || game == nullptr) {
            return nullptr;
        }
        return ChefHireManager::HireChef(records.economy, records.chefDataTruth, *random,
                                         game->NameGen());
    };
}

}  // namespace

void RegisterStationDialogs(DialogStack& stack) {
    stack.Register(std::string(WorkstationLevelDialog::kName),
                   [](engine::Node& parent, DialogContext context) -> engine::Node& {
                       GameRecords& records = ServicesOf(parent).records;
                       return BuildWorkstationLevelDialog(parent, records.economy,
                                                          records.gameSettings, StationOf(context));
                   });
    stack.Register(std::string(HireChefDialogObject::kName),
                   [](engine::Node& parent, DialogContext context) -> engine::Node& {
                       const CoreServices& services = ServicesOf(parent);
                       engine::App& app = *parent.GetScene()->GetApp();
                       HireChefDialogObject::Wiring wiring{
                           services.records.economy, services.records.gameSettings,
                           HirerFor(app, services.records), &services.appEvents};
                       return BuildHireChefDialog(parent, std::move(wiring), StationOf(context));
                   });
    stack.Register(std::string(WorkstationUnlockedDialog::kName),
                   [](engine::Node& parent, DialogContext context) -> engine::Node& {
                       // The local shared_ptr keeps the record alive while the builder runs, since
                       // the builder gets only a raw pointer, null when the context had no
                       // station. Of the context's callbacks only onConfirm is passed on.
                       const auto station = StationOf(context);
                       return BuildWorkstationUnlockedDialog(parent, station.get(),
                                                             std::move(context.onConfirm));
                   });
    stack.Register(std::string(ChefBookletDialogComponent::kName),
                   [](engine::Node& parent, DialogContext) -> engine::Node& {
                       return BuildChefBookletDialog(parent, ServicesOf(parent).records.economy);
                   });
}

}  // namespace mg
