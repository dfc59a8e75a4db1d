/*
 * Converts floats to the shortest text that reads back to the same value, and parses such text
 * back. Shortest and Parse pick their route at compile time: the library's to_chars and
 * from_chars, or the portable pair built on snprintf and strtof.
 */
#include "engine/FloatText.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hop {

#if defined(_LIBCPP_VERSION)
#define HOP_FLOAT_CHARCONV 0  // libc++ lacks them in the versions the web build uses
#else
#define HOP_FLOAT_CHARCONV 1
#endif

std::string FloatText::Shortest(float v) {
#if HOP_FLOAT_CHARCONV
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string();
#else
    return ShortestPortable(v);
#endif
}

bool FloatText::Parse(std::string_view s, float& v) {
#if HOP_FLOAT_CHARCONV
    if (s.empty()) return false;
    // v may already be written when trailing text makes the result false, so go by the return
    // value.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
#else
    return ParsePortable(s, v);
#endif
}

std::string FloatText::ShortestPortable(float v) {
    // NaN equals nothing, itself included, so the search below could not match it.
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[48];
    // The game never changes the C locale, so printf writes a point.
    for (int precision = 1; precision <= 9; ++precision) {
        // Nine significant digits identify any float, so the last round matches at the latest.
        // 0.1f stops at precision 1, while 16777216 needs 8 because seven digits read back as
        // 16777220.
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    // to_chars's shortest form: no "+" and no leading zero in the exponent.
    std::string out(buf);
    // Only zeros beyond two exponent digits are dropped: 1e-07 stays as it is, e+007 becomes e+07.
    if (auto e = out.find('e'); e != std::string::npos) {
        std::string mant = out.substr(0, e), exp = out.substr(e + 1);
        const bool neg = exp[0] == '-';
        if (exp[0] == '+' || exp[0] == '-') exp.erase(0, 1);
        while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
        out = mant + "e" + (neg ? "-" : "+") + exp;
    }
    return out;
}

bool FloatText::ParsePortable(std::string_view s, float& v) {
    // strtof would skip leading space and accept a plus, which from_chars refuses.
    if (s.empty() || s[0] == '+' || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    // strtof needs a terminating null, which a string_view does not promise.
    const std::string text(s);
    char* end = nullptr;
    const float parsed = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    v = parsed;
    return true;
}

}  // namespace hop
