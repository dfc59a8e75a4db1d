// libFuzzer entry: every input is a level file's text, read, checked and
// built exactly as `hopscape-sim lint` does. Any crash, sanitizer report or
// runaway allocation is a fault; a rejected file is the expected outcome.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sim/LevelLinter.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    hop::LevelLinter::LintText(text, "fuzz.tmj");
    return 0;
}
