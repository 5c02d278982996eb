// Fixture of the layer check: idle and worlds are peers, so this include fails.
#pragma once
#include "worlds/Map.h"
