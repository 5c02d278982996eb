// WorkstationColumn: lays the selected world's workstations down the kitchen,
// one scene node per entry of its workstationList, "Workstation0" at the top.
//
// Station i stands at (0, kitchen::StationY(i)) in world units (KitchenLayout):
// under the market and the delivery station, with room between stations for
// the workers' boxes. What a station node holds is its template's business
// (the scene's object template fills each new node).
//
// The column follows Economy.SelectedWorldName: its first notification builds
// the stations. A repeat of the same world changes nothing (the name is
// force-notified on purpose elsewhere); another world replaces the column, so
// the view never shows one city's stations under another's name.
#pragma once

#include "base/Subscription.h"
#include "data/records/Economy.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mg {

struct WorkstationSlot {
    std::size_t index = 0;
    std::shared_ptr<WorkstationData> workstation;
    std::shared_ptr<WorldData> world;
};

class WorkstationColumn final : public engine::Component {
  public:
    using StationTemplate = std::function<void(engine::Node& station, const WorkstationSlot& slot)>;

    WorkstationColumn(Economy& economy, StationTemplate stationTemplate)
        : economy_(economy), template_(std::move(stationTemplate)) {}

    static std::string StationName(std::size_t index) {
        return "Workstation" + std::to_string(index);
    }

    // The stations built for the world shown, top to bottom.
    std::size_t StationCount() const { return stations_.size(); }

  protected:
    void Start() override;

  private:
    void Build();
    void Clear();

    Economy& economy_;
    StationTemplate template_;
    std::string builtFor_;
    std::vector<engine::Ref<engine::Node>> stations_;
    Subscription selectedWorld_;
};

}  // namespace mg
