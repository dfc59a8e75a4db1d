/*
 * Copies the walker's kind and changes only its name.
 */
#include "enemies/SnailKind.hpp"

#include "enemies/WalkerKind.hpp"

namespace hop {

ObjectKind SnailKind::Kind() {
    ObjectKind kind = WalkerKind::Kind();
    kind.name = "Snail";
    return kind;
}

}  // namespace hop
