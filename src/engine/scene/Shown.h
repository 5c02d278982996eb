// SetShown: show or hide a node that may be missing, touching it only when
// its state changes (activating a node wakes and re-enables its parts).
#pragma once

#include "engine/scene/Node.h"

namespace mg::engine {

inline void SetShown(Node* node, bool shown) {
    if (node != nullptr && node->IsActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

}  // namespace mg::engine
