#pragma once
#include <memory>

#include "engine/Presentation.hpp"
#include "engine/render/Screen.hpp"
#include "support/EngineFixture.hpp"

namespace hop::test {

// A fresh engine with the input, animation, camera and (silent) audio
// systems, on a 1280 x 720 screen.
class PresentationFixture : public EngineFixture {
protected:
    PresentationFixture() {
        Screen::SetSize(1280, 720);
        presentation = std::make_unique<Presentation>(*engine);
    }
    ~PresentationFixture() override {
        engine->LoadSceneNow(EmptyScene());
        presentation.reset();
    }
    static const char* EmptyScene() { return "__empty"; }
    void SetUp() override {
        engine->RegisterScene(EmptyScene(), [](Scene&, std::string&) { return true; });
    }

    std::unique_ptr<Presentation> presentation;
};

}  // namespace hop::test
