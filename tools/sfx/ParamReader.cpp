/*
 * Turns the text of a parameter file into sections of key/value entries and converts single values
 * on demand. Reading a file hands its whole text to parseParams, which strips comments and blanks,
 * then treats each remaining line as a header or an entry of the latest section. Values stay
 * strings until a caller that knows the key asks for a number or a boolean. Problems in all these
 * stages are thrown as ParseError with the file name and, where there is one, the line.
 */
#include "ParamReader.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hopscape::synth {

namespace {

std::string trim(const std::string& s) {
    // Files are opened in binary mode, so lines with Windows endings still carry a '\r' that has
    // to go here.
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::string formatError(const std::string& file, int line, const std::string& message) {
    std::ostringstream out;
    out << file;
    if (line > 0) out << ':' << line;
    out << ": " << message;
    return out.str();
}

// A comment starts at a '#' that begins the line or follows a space, so
// sharp notes such as "G#5" stay intact.
std::string stripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

}  // namespace

ParseError::ParseError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(formatError(file, line, message)), file_(file), line_(line) {}

void ParamDocument::fail(int line, const std::string& message) const { throw ParseError(file, line, message); }

ParamDocument readParamFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ParseError(path, 0, "cannot open file");
    std::ostringstream text;
    text << in.rdbuf();
    return parseParams(text.str(), path);
}

ParamDocument parseParams(const std::string& text, const std::string& file) {
    ParamDocument doc;
    doc.file = file;
    // The unnamed section must exist before the loop, because entries ahead of any header are
    // appended to sections.back().
    doc.sections.push_back(ParamSection{});
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trim(stripComment(raw));
        if (line.empty()) continue;
        if (line.front() == '[') {
            // A lone "[" fails here too, so the substr below has at least two characters to work
            // with.
            if (line.back() != ']') doc.fail(lineNo, "section header must end with ']'");
            std::istringstream words(line.substr(1, line.size() - 2));
            ParamSection section;
            section.line = lineNo;
            words >> section.kind >> section.name;
            std::string extra;
            // "[voice lead]" fills kind and name, "[voice]" leaves name empty, and "[]" or a third
            // word is an error.
            if (section.kind.empty() || (words >> extra))
                doc.fail(lineNo, "section header must be [kind] or [kind name]");
            doc.sections.push_back(std::move(section));
            continue;
        }
        // Only the first '=' splits the line, so "a = b = c" gives key "a" and value "b = c".
        const auto eq = line.find('=');
        if (eq == std::string::npos) doc.fail(lineNo, "expected 'key = value'");
        ParamEntry entry{trim(line.substr(0, eq)), trim(line.substr(eq + 1)), lineNo};
        if (entry.key.empty()) doc.fail(lineNo, "missing key before '='");
        if (entry.value.empty()) doc.fail(lineNo, "missing value for '" + entry.key + "'");
        doc.sections.back().entries.push_back(std::move(entry));
    }
    return doc;
}

double parseNumber(const ParamDocument& doc, const ParamEntry& entry) {
    const char* begin = entry.value.c_str();
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    // The three tests reject text without a number, trailing characters as in "10ms", and values
    // such as "inf", "nan" or an overflowing "1e999".
    if (end == begin || *end != '\0' || !std::isfinite(v))
        doc.fail(entry.line, "'" + entry.key + "' needs a number, got '" + entry.value + "'");
    return v;
}

double parseNumberInRange(const ParamDocument& doc, const ParamEntry& entry, double lo, double hi) {
    const double v = parseNumber(doc, entry);
    // Both bounds are themselves accepted.
    if (v < lo || v > hi) {
        std::ostringstream msg;
        msg << "'" << entry.key << "' must be between " << lo << " and " << hi << ", got " << entry.value;
        doc.fail(entry.line, msg.str());
    }
    return v;
}

bool parseBool(const ParamDocument& doc, const ParamEntry& entry) {
    if (entry.value == "true" || entry.value == "yes" || entry.value == "1") return true;
    if (entry.value == "false" || entry.value == "no" || entry.value == "0") return false;
    // No return follows because fail is [[noreturn]]; the accepted words are case-sensitive.
    doc.fail(entry.line, "'" + entry.key + "' needs true or false, got '" + entry.value + "'");
}

}  // namespace hopscape::synth
