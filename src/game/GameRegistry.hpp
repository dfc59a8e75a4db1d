#pragma once

namespace hop {

class KindRegistry;

// The list of folders that declare object kinds: one line per folder.
class GameRegistry {
public:
    // Throws std::logic_error when two kinds share a name.
    static void RegisterKinds(KindRegistry& kinds);
    static constexpr const char* MenuScene = "Levels";

    GameRegistry() = delete;
};

}  // namespace hop
