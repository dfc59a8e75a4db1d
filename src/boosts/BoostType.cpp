/*
 * Gives each boost its fixed name as a string literal, which callers need not free.
 */
#include "boosts/BoostType.hpp"

namespace hop {

const char* BoostTypeName(BoostType type) {
    switch (type) {
        case BoostType::LIFE:
            return "LIFE";
        case BoostType::ANANAS:
            return "ANANAS";
        case BoostType::SHIELD:
            return "SHIELD";
        case BoostType::CHECKPOINT:
            return "CHECKPOINT";
    }
    // Reached only by a value outside the four.
    return "";
}

}  // namespace hop
