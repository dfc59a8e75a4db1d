#pragma once

namespace hop {

// The browser keeps the data folder in its own storage (IndexedDB), loaded
// into memory before the game starts. Flush writes the folder back; a write
// still in flight when another is asked for is followed by one more, so the
// last committed state always reaches the storage. Nothing on the desktop.
class WebStorage {
public:
    static void Flush();
    static const char* DataDir() { return "/data"; }  // where the page mounts it
};

}  // namespace hop
