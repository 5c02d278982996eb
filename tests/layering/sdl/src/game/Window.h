// Fixture of the layer check: the game layer may not include SDL.
#pragma once
#include <SDL.h>
