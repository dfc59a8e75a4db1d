#pragma once
#include <string>

namespace hop {

// Reads a text file the runner was pointed at (an input script): only a
// regular file, and at most MaxBytes of it, so a folder, a pipe or a device
// like /dev/zero is refused instead of hanging or filling memory.
class ScriptFile {
public:
    static constexpr size_t MaxBytes = 16u << 20;
    // False with `error` naming the file and the problem.
    static bool Read(const std::string& path, std::string& text, std::string& error);
    // a + b for step numbers, stopping at the largest instead of wrapping.
    static long SaturatingAdd(long a, long b);
};

}  // namespace hop
