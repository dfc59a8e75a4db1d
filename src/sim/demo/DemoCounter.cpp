/*
 * Shows a running frame count as four digits on its object's label.
 */
#include "sim/demo/DemoCounter.hpp"

#include <cstdio>

#include "engine/GameObject.hpp"
#include "engine/ui/UiText.hpp"

namespace hop {

void DemoCounter::OnFrame() {
    ++frames;
    if (UiText* t = gameObject().Get<UiText>()) {
        char buf[16];
        // The remainder keeps four digits: frame 10000 shows 0000, 10001 shows 0001.
        const int n = std::snprintf(buf, sizeof buf, "%04ld", frames % 10000);
        t->SetText(buf, static_cast<size_t>(n));
    }
}

}  // namespace hop
