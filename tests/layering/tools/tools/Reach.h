// Fixture of the layer check: the tools use the data-side layers only, never the game.
#pragma once
#include "game/game/Game.h"
