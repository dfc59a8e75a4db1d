#pragma once
// Reads the line format shared by .sfx and .song files:
//   # comment (from a '#' at the line start or after a space)
//   key = value
//   [section name]
// Every entry remembers its line so that errors can point at it.

#include <stdexcept>
#include <string>
#include <vector>

namespace hopscape::synth {

// A problem in an input file; what() reads "FILE:LINE: message".
class ParseError : public std::runtime_error {
public:
    ParseError(const std::string& file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

struct ParamEntry {
    std::string key;
    std::string value;
    int line = 0;
};

struct ParamSection {
    std::string kind;  // "" for the entries before the first header
    std::string name;  // word after the kind in "[kind name]", may be empty
    int line = 0;
    std::vector<ParamEntry> entries;
};

struct ParamDocument {
    std::string file;
    std::vector<ParamSection> sections;  // sections[0] is always the global one

    [[noreturn]] void fail(int line, const std::string& message) const;
};

// Throws ParseError when the file cannot be read or a line is malformed.
ParamDocument readParamFile(const std::string& path);
ParamDocument parseParams(const std::string& text, const std::string& file);

// Strict number parsing: the whole value must be a finite number.
double parseNumber(const ParamDocument& doc, const ParamEntry& entry);
double parseNumberInRange(const ParamDocument& doc, const ParamEntry& entry, double lo, double hi);
bool parseBool(const ParamDocument& doc, const ParamEntry& entry);

}  // namespace hopscape::synth
