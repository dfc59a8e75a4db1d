#pragma once

namespace hop {

// Where a level run stands with respect to its special area: before it,
// inside it, or neither (not started, sinking, or done with it).
enum class SpecialThemeState { NOT_ACTIVE = 0, BEFORE_SPECIAL_GAME = 1, INSIDE_SPECIAL_GAME = 2 };

}  // namespace hop
