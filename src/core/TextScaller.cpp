/*
 * Hands the object's scale, bounds and direction to ScalePulse and stores the returned scale.
 */
#include "core/TextScaller.hpp"

#include "core/ScalePulse.hpp"
#include "engine/GameObject.hpp"

namespace hop {

void TextScaller::OnStep() {
    gameObject().SetLocalScale(ScalePulse::Step(gameObject().localScale(), rectOffset, minScale, maxScale, growing));
}

}  // namespace hop
