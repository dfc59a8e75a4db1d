/*
 * Turns button input into a text script, one line per event, and writes it to disk when the
 * component goes away. OnCreate fixes the starting step, the scene name and the window size.
 * WatchAll and OnFrame attach listeners to buttons, and those listeners call Record, which appends
 * to script_. OnDestroyed and the destructor both call Save, where saved_ lets only the first call
 * past the guards write; with no folder or no recorded input nothing is written.
 */
#include "game/ReplayRecorder.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/SceneLoader.hpp"
#include "engine/Engine.hpp"
#include "engine/Scene.hpp"
#include "engine/Time.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/UiButton.hpp"

namespace hop {

std::string ReplayRecorder::folder;

ReplayRecorder::~ReplayRecorder() { Save(); }

void ReplayRecorder::OnCreate() {
    firstStep_ = Time::StepIndex();
    scene_ = Engine::Get().activeSceneName();
    // The wake distances and the view's width were taken from this size.
    width_ = Screen::width();
    height_ = Screen::height();
    script_.reserve(4096);
}

void ReplayRecorder::OnDestroyed() { Save(); }

void ReplayRecorder::Watch(UiButton& button, bool held) {
    const std::string name = button.binding;
    // The listeners hold a Ref instead of a bare this, so a button that outlives the recorder
    // finds it null and records nothing.
    Ref<ReplayRecorder> self(this);
    if (held) {
        button.AddPressListener([self, name] {
            if (self) self->Record(name, false, false);
        });
        button.AddReleaseListener([self, name] {
            if (self) self->Record(name, true, false);
        });
    } else {
        button.AddClickObserver([self, name] {
            if (self) self->Record(name, false, true);
        });
    }
}

void ReplayRecorder::WatchOnce(UiButton& button) {
    // Without this check a button met by both WatchAll and OnFrame would get two sets of
    // listeners, and each tap would be written twice.
    for (const Ref<UiButton>& w : watched_)
        if (w.get() == &button) return;
    watched_.emplace_back(&button);
    const std::string& b = button.binding;
    Watch(button, b == "left" || b == "right" || b == "jump");
}

void ReplayRecorder::WatchAll(Scene& scene) {
    for (const auto& o : scene.objects())
        if (UiButton* button = o->Get<UiButton>()) WatchOnce(*button);
    buttonsSeen_ = UiButton::All().size();
}

// Buttons that come up during the level (an advertisement's close button)
// are taps a player makes too.
void ReplayRecorder::OnFrame() {
    if (UiButton::All().size() == buttonsSeen_) return;
    buttonsSeen_ = UiButton::All().size();
    std::erase_if(watched_, [](const Ref<UiButton>& w) { return !w; });
    for (UiButton* b : UiButton::All())
        if (!b->binding.empty() && b->owner() && !b->gameObject().destroyed()) WatchOnce(*b);
}

void ReplayRecorder::Record(const std::string& button, bool release, bool) {
    // Input arrives between frames: it acts before the next physics step.
    const uint64_t step = Time::StepIndex() - firstStep_;
    // With firstStep_ at 100, pressing jump at step 160 appends "60 jump" and letting go at step
    // 175 appends "75 -jump".
    script_ += std::to_string(step) + " " + (release ? "-" : "") + button + "\n";
    any_ = true;
}

void ReplayRecorder::Save() {
    if (saved_ || folder.empty() || !any_) return;
    // Set before the file is opened, so a failed open is not tried again by the destructor.
    saved_ = true;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string level = scene_.empty() ? Engine::Get().activeSceneName() : scene_;
    const int n = SceneLoader::LevelNumberOf(level);
    std::string path = folder + "/" + level + "-" + stamp + ".txt";
    for (int k = 2; fs::exists(path, ec) && k < 1000; ++k)
        path = folder + "/" + level + "-" + stamp + "-" + std::to_string(k) + ".txt";
    std::ofstream out(path);
    if (!out) return;  // no replay is better than a stalled game
    out << "# Hopscape replay of " << level << ", recorded " << stamp << " UTC\n"
        << "# replay: hopscape-sim run --level " << (n > 0 ? std::to_string(n) : level) << " --input " << path << "\n"
        << "# window " << width_ << "x" << height_ << "\n"
        << script_;
    // Closed before the folder is listed, so the new file is complete and counts towards Keep.
    out.close();
    // Keep the newest few.
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        std::error_code e1, e2;
        return fs::last_write_time(a, e1) > fs::last_write_time(b, e2);
    });
    // The list is newest first: with 12 files and Keep at 10, indexes 10 and 11 are removed.
    for (size_t i = Keep; i < files.size(); ++i) fs::remove(files[i], ec);
}

}  // namespace hop
