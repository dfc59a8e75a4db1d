/*
 * Plays short sounds from memory on mixer channels and songs as one music stream from disk. A
 * voice number is also its channel number. Play stops what the voice was playing, then sends the
 * file to PlaySong or to a cached chunk. Songs do not pass through the channel effect, so Update
 * has to run each frame to see that a pass has ended and to apply a changed loop flag. The `ended`
 * flags are shared by the game and audio threads, hence atomic.
 */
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
    long pos = 0;  // bytes into the current pass (audio thread only)
    long len = 0;  // bytes of one pass
};

namespace {
// Runs on the audio thread for each piece of the channel's chunk; SDL_mixer
// never hands a piece that crosses the chunk's end.
void PassEffect(int, void* stream, int len, void* udata) {
    auto* v = static_cast<MixerAudioBackend::Voice*>(udata);
    // Tested at the start of a piece, so the loop flag counts as it stands when the next pass
    // begins. With 10000 bytes and pieces of up to 4096, pos goes 4096, 8192, 10000, and the call
    // after that starts over or ends the voice.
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
        // Undo the subsystem start here, as a failed open leaves no object whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

// Playback stops before the song and chunks are freed, and these go before the device is closed.
MixerAudioBackend::~MixerAudioBackend() {
    StopSong();
    if (song_) Mix_FreeMusic(song_);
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
    // Channel numbers must stay below the allocated count: with 32 channels, voice 32 raises it to
    // 64.
    if (ch >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(ch * 2);
    // Held by pointer, so the address given to the effect stays valid when the vector grows.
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

// The folder decides, not the extension: .wav and .ogg songs are both streamed.
bool MixerAudioBackend::IsSong(const std::string& file) { return file.find("/music/") != std::string::npos; }

void MixerAudioBackend::StopSong() {
    if (songVoice_ < 0) return;
    Mix_HaltMusic();
    voices_[songVoice_]->ended.store(true);
    songVoice_ = -1;
}

void MixerAudioBackend::PlaySong(int v, const std::string& file, bool loop, float volume) {
    StopSong();
    // Replaying the same song reuses the open stream; after a failed load song_ is null, so the
    // next call tries again.
    if (!song_ || songFile_ != file) {
        if (song_) Mix_FreeMusic(song_);
        song_ = Mix_LoadMUS(file.c_str());
        songFile_ = file;
        if (!song_) {
            SDL_Log("hopscape: cannot load song %s: %s", file.c_str(), Mix_GetError());
            return;
        }
    }
    // Maps 0 to 1 onto the mixer's 0 to 128 and drops the fraction: 0.7 gives 89.
    Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    if (Mix_PlayMusic(song_, loop ? -1 : 1) != 0) return;
    songVoice_ = v;
    songLoops_ = songLoopWanted_ = loop;
    songPosition_ = 0.0;
    voices_[v]->ended.store(false);
}

void MixerAudioBackend::Play(int v, const std::string& file, double, bool loop, float volume) {
    if (v < 0 || v >= static_cast<int>(voices_.size())) return;
    // A voice going from a song to a sound would otherwise leave the song playing.
    if (v == songVoice_) StopSong();
    if (IsSong(file)) {
        Mix_HaltChannel(v);
        PlaySong(v, file, loop, volume);
        return;
    }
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
    if (v == songVoice_) StopSong();
    voices_[v]->ended.store(true);
    Mix_HaltChannel(v);
}

void MixerAudioBackend::SetLoop(int v, bool loop) {
    if (v == songVoice_) songLoopWanted_ = loop;
    if (v >= 0 && v < static_cast<int>(voices_.size())) voices_[v]->loop.store(loop);
}

void MixerAudioBackend::SetVolume(int v, float volume) {
    if (v == songVoice_) Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
    if (v >= 0 && v < static_cast<int>(voices_.size())) Mix_Volume(v, static_cast<int>(volume * MIX_MAX_VOLUME));
}

bool MixerAudioBackend::IsPlaying(int v) const {
    // Without the sign test, -1 would match the -1 that songVoice_ holds when no song plays.
    if (v >= 0 && v == songVoice_) return Mix_PlayingMusic() != 0;
    return v >= 0 && v < static_cast<int>(voices_.size()) && !voices_[v]->ended.load() && Mix_Playing(v);
}

void MixerAudioBackend::Update(double) {
    if (songVoice_ >= 0) {
        // A wrap of the endless stream shows only as a jump backwards, such as 59.9 seconds at the
        // last update and 0.02 now. The margin of 0.05 keeps a tiny backward step from passing for
        // a wrap, and a negative position is not used at all.
        const double position = song_ ? Mix_GetMusicPosition(song_) : -1.0;
        if (!Mix_PlayingMusic()) {
            // A single pass ended: play on if the loop was switched on meanwhile.
            if (songLoopWanted_ && song_ && Mix_PlayMusic(song_, -1) == 0) {
                songLoops_ = true;
                songPosition_ = 0.0;
            } else {
                voices_[songVoice_]->ended.store(true);
                songVoice_ = -1;
            }
        } else if (songLoops_ && !songLoopWanted_ && position >= 0.0 && position + 0.05 < songPosition_) {
            // The endless stream wrapped after its loop was switched off.
            StopSong();
        } else if (position >= 0.0) {
            songPosition_ = position;
        }
    }
    // Ended voices only play silence: free their channels.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i]->ended.load() && Mix_Playing(static_cast<int>(i))) Mix_HaltChannel(static_cast<int>(i));
}

}  // namespace hop
