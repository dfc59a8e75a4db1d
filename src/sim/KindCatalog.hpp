#pragma once
#include <string>

namespace hop {

class KindRegistry;

// Every object kind of a registry as JSON: its name and its properties with
// their types, defaults, bounds and whether a map must set them. The level
// tools turn it into the editor's project (tools/levelgen/tiled_project.py).
class KindCatalog {
public:
    static std::string Json(const KindRegistry& kinds);

    KindCatalog() = delete;
};

}  // namespace hop
