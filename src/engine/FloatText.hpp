#pragma once
#include <string>
#include <string_view>

namespace hop {

// Floats as text in the shortest form that reads back to the same float,
// never with the locale's separator. Where the C++ library has no
// floating-point to_chars/from_chars (the web build), a printf search stands in.
class FloatText {
public:
    static std::string Shortest(float v);
    static bool Parse(std::string_view s, float& v);  // the whole text, finite or not

    // The stand-ins, public so the desktop tests hold them to the library's answers.
    static std::string ShortestPortable(float v);
    static bool ParsePortable(std::string_view s, float& v);
};

}  // namespace hop
