// DialogFactories: where the layers below the ui register the dialogs they
// own (the idle manager's welcome-back and hire dialogs), by the class name
// of the dialog's main component. The dialog stack provides it beside
// DialogPort; a factory builds the dialog under the node it is given and
// answers the dialog's node.
#pragma once

#include "game/ports/DialogPort.h"

#include <functional>
#include <string>

namespace mg {

using DialogFactory = std::function<engine::Node&(engine::Node& parent, DialogContext context)>;

class DialogFactories {
  public:
    virtual ~DialogFactories() = default;
    virtual void Register(std::string name, DialogFactory factory) = 0;
};

}  // namespace mg
