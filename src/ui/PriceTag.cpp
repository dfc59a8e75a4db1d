/*
 * Compares the wallet with the price callback and recolours the button's image and label to match,
 * in both directions.
 */
#include "ui/PriceTag.hpp"

#include "core/PlayerInfo.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

bool PriceTag::Affordable() const {
    const PlayerInfo* info = PlayerInfo::Instance.get();
    // With no price or no PlayerInfo the button counts as affordable; coins equal to the price are
    // enough.
    return !price || !info || info->coins >= price();
}

void PriceTag::Refresh() {
    const bool ok = Affordable();
    if (UiImage* image = gameObject().Get<UiImage>()) image->color = ok ? Color{} : ButtonShort;
    if (UiText* text = label.get()) text->color = ok ? Color{} : LabelShort;
}

}  // namespace hop
