#pragma once
// Everything of the tween library. It is plain C++ and knows nothing of the engine: values are
// reached through getters and setters, targets are opaque ids, lifetimes are weak tokens.
#include "tween/ease.hpp"
#include "tween/factories.hpp"
#include "tween/handle.hpp"
#include "tween/manager.hpp"
#include "tween/values.hpp"
