/*
 * Reads an input script whole into memory and adds step numbers without wrapping. The path's type
 * is checked first, then the text is appended in chunks so that the size limit holds while it
 * grows.
 */
#include "sim/ScriptFile.hpp"

#include <climits>
#include <filesystem>
#include <fstream>

namespace hop {

bool ScriptFile::Read(const std::string& path, std::string& text, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = path + ": cannot open the input script" + (ec ? " (" + ec.message() + ")" : "");
        return false;
    }
    // Checked before opening: opening a pipe would wait for a writer.
    if (!fs::is_regular_file(status)) {
        error = path + ": the input script is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the input script";
        return false;
    }
    text.clear();
    char buffer[65536];
    // The last, shorter chunk makes read() fail, yet gcount() still counts its bytes; without that
    // test the file's tail would be lost.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > MaxBytes) {
            error = path + ": the input script is larger than " + std::to_string(MaxBytes >> 20) + " MB";
            return false;
        }
    }
    if (in.bad()) {
        error = path + ": cannot read the input script";
        return false;
    }
    return true;
}

long ScriptFile::SaturatingAdd(long a, long b) {
    long sum = 0;
    // A sum overflows only when both numbers have the same sign, so b's sign tells which end was
    // passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? LONG_MAX : LONG_MIN;
    return sum;
}

}  // namespace hop
