#pragma once
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace hop {

class AudioSource;
class GameObject;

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

    // Reads both switches from the stored settings (absent means on).
    static void Activate();
    // Start the source only while the matching switch is on; a missing source
    // plays nothing.
    static void PlaySound(AudioSource* source);
    static void PlayMusic(AudioSource* source);
    // Flip a switch and store it. Neither starts nor stops a source: the
    // menus and the pause panel decide what the change means for the music.
    static void SoundSettingsChange();
    static void MusicSettingsChange();

    // The scene's "Audio" object: this manager and one source per slot, each
    // playing the generated clip of its own name.
    static SoundManager& CreateAudio(GameObject& audio);

    // Sources, set in the scene, in slot order.
    Ref<AudioSource> BlockBreaking;
    Ref<AudioSource> BlockFalling;
    Ref<AudioSource> BulletLauncher;
    Ref<AudioSource> BulletHitting;
    Ref<AudioSource> EnemyDie;
    Ref<AudioSource> StoneFalling;
    Ref<AudioSource> Click;
    Ref<AudioSource> Levels;  // menu music
    Ref<AudioSource> Shop;
    Ref<AudioSource> Ananas;
    Ref<AudioSource> Chest;
    Ref<AudioSource> Coin;
    Ref<AudioSource> Life;
    Ref<AudioSource> GameLoopBasic;   // levels not a multiple of 5
    Ref<AudioSource> GameLoopCastle;  // levels that are
    Ref<AudioSource> Jump;            // jump, double jump, stomp bounce
    Ref<AudioSource> Feder;           // spring launch
    Ref<AudioSource> GameOver;
    Ref<AudioSource> Boost;
    Ref<AudioSource> LostLife;
    Ref<AudioSource> LevelComplete;
    Ref<AudioSource> IncSum;
    Ref<AudioSource> Star;

    static constexpr int SlotCount = 23;
};

}  // namespace hop
