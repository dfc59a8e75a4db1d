#include "player/PlatformBase.hpp"

// The base carries no state; the file keeps the one-pair-per-class layout.
