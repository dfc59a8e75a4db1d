/*
 * Copies Emscripten's in-memory files to the browser's storage without waiting for the result; the
 * state sits on Module, so it outlasts each call.
 */
#include "engine/platform/WebStorage.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hop {

// Three calls during one sync set `again` once, so a single further sync covers them, even after
// an error.
void WebStorage::Flush() {
#ifdef __EMSCRIPTEN__
    // clang-format off
    EM_ASM({
        const s = Module.hopStorage || (Module.hopStorage = {busy: false, again: false});
        const run = () => {
            s.busy = true;
            s.again = false;
            FS.syncfs(false, (err) => {
                if (err) console.warn("hopscape: cannot write the saved game to the browser's storage", err);
                s.busy = false;
                if (s.again) run();
            });
        };
        if (s.busy) s.again = true; else run();
    });
    // clang-format on
#endif
}

}  // namespace hop
