/*
 * Defines the room kind by calling the shared special area builder with its room flag set.
 */
#include "areas/SpecialRoomKind.hpp"

#include "areas/SpecialAreaKind.hpp"

namespace hop {

ObjectKind SpecialRoomKind::Kind() {
    return {"SpecialRoom", {}, [](LevelContext& level, const PlacedObject& placed, std::string& error) {
                return SpecialAreaKind::Build(level, placed, error, true);
            }};
}

}  // namespace hop
