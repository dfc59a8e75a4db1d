#pragma once
#include <string>

namespace hop {

// Opens a web address in the system's browser. Callers pass only addresses
// from the game's settings; nothing is logged (the address may carry ids).
class LinkOpener {
public:
    static bool Open(const std::string& url);
};

}  // namespace hop
