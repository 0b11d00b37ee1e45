#pragma once
// Stands on the shell, which sits above it: the include check must refuse this tree.
#include "game/shell/app.hpp"
