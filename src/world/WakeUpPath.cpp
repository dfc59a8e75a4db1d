#include "world/WakeUpPath.hpp"

// Both operations are empty and defined in the header; this file keeps the
// class's file pair complete.
