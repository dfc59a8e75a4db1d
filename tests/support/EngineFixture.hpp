#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "game/GameWideState.hpp"

namespace hop::test {

// A fresh engine for each test, stepped at exactly 1/60 s, with every piece of
// game-wide state as a fresh process has it (before the test and after).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        GameWideState::Reset();
        engine = std::make_unique<Engine>();
    }
    ~EngineFixture() override {
        engine.reset();
        GameWideState::Reset();
    }

    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->RunFrame(dt);
    }
    // Loads a scene built by `build` at once.
    template <class F>
    void Load(const std::string& name, F build) {
        engine->RegisterScene(name, [build](Scene& s, std::string&) {
            build(s);
            return true;
        });
        std::string error;
        ASSERT_TRUE(engine->LoadSceneNow(name, &error)) << error;
    }

    std::unique_ptr<Engine> engine;
};

// A shared log that components write their hook calls into.
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace hop::test
