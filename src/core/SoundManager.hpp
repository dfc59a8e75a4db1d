#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class AudioSource;

// The one place through which the game plays audio: one source per effect or
// track, set in the scene, and the two game-wide switches that silence them.
class SoundManager : public Component {
public:
    // Registries are created first: the scene's own manager replaces the last.
    static constexpr int ExecutionOrder = -1000;

    static Ref<SoundManager> Instance;
    static bool soundEnabled;  // effects on
    static bool musicEnabled;  // music on

    void OnCreate() override { Instance = Ref<SoundManager>(this); }

    // Start the source only while the matching switch is on; a missing source
    // plays nothing.
    static void PlaySound(AudioSource* source);
    static void PlayMusic(AudioSource* source);

    // Sources, set in the scene.
    Ref<AudioSource> Jump;   // jump, double jump, stomp bounce
    Ref<AudioSource> Feder;  // spring launch
};

}  // namespace hop
