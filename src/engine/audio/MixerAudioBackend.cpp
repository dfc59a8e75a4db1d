#include "engine/audio/MixerAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cstring>

namespace hop {

struct MixerAudioBackend::Voice {
    bool used = false;
    std::atomic<bool> loop{false};
    std::atomic<bool> ended{true};
    long pos = 0;   // bytes into the current pass (audio thread only)
    long len = 0;   // bytes of one pass
};

namespace {
// Runs on the audio thread for each piece of the channel's chunk; SDL_mixer
// never hands a piece that crosses the chunk's end.
void PassEffect(int, void* stream, int len, void* udata) {
    auto* v = static_cast<MixerAudioBackend::Voice*>(udata);
    if (!v->ended.load() && v->pos >= v->len) {
        v->pos = 0;
        if (!v->loop.load()) v->ended.store(true);
    }
    if (v->ended.load()) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    v->pos += len;
}
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (size_t i = 0; i < voices_.size(); ++i) Mix_UnregisterAllEffects(static_cast<int>(i));
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::Chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    chunks_[file] = c;  // a failed load stays null: one message, then silence
    if (!c) SDL_Log("hopscape: cannot load sound %s: %s", file.c_str(), Mix_GetError());
    return c;
}

int MixerAudioBackend::NewVoice() {
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i]->used) {
            voices_[i]->used = true;
            return static_cast<int>(i);
        }
    const int ch = static_cast<int>(voices_.size());
    if (ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch * 2);
    voices_.push_back(std::make_unique<Voice>());
    voices_.back()->used = true;
    Mix_RegisterEffect(ch, PassEffect, nullptr, voices_.back().get());
    return ch;
}

void MixerAudioBackend::FreeVoice(int v) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    Stop(v);
    voices_[v]->used = false;
}

void MixerAudioBackend::Play(int v, const std::string& file, double, bool loop, float volume) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    Mix_HaltChannel(v);
    Mix_Chunk* c = Chunk(file);
    if (!c) return;
    SDL_LockAudio();  // the effect reads these on the audio thread
    Voice& voice = *voices_[v];
    voice.pos = 0;
    voice.len = static_cast<long>(c->alen);
    voice.loop.store(loop);
    voice.ended.store(false);
    SDL_UnlockAudio();
    Mix_Volume(v, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(v, c, -1);
}

void MixerAudioBackend::Stop(int v) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    voices_[v]->ended.store(true);
    Mix_HaltChannel(v);
}

void MixerAudioBackend::SetLoop(int v, bool loop) {
    if (v >= 0 && v < static_cast<int>(voices_.size())) voices_[v]->loop.store(loop);
}

void MixerAudioBackend::SetVolume(int v, float volume) {
    if (v >= 0 && v < static_cast<int>(voices_.size())) Mix_Volume(v, static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(int v) const {
    return v >= 0 && v < static_cast<int>(voices_.size()) && !voices_[v]->ended.load() && Mix_Playing(v);
}

void MixerAudioBackend::Update(double) {
    // Ended voices only play silence: free their channels.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i]->ended.load() && Mix_Playing(static_cast<int>(i))) Mix_HaltChannel(static_cast<int>(i));
}

}  // namespace hop
