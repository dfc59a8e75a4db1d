#pragma once
#include <string>

#include "engine/Component.hpp"

namespace hop {

// On the menu's persistent canvas, whose black fade panel covers the change
// to a level: it goes once the next scene runs, so a scene without a
// persistent canvas of its own to replace it is not left behind black.
class LoadCover : public Component {
public:
    void OnSetup() override;
    void OnFrame() override;

private:
    std::string scene_;
};

}  // namespace hop
