/*
 * Walks a registry of object kinds and writes it as indented JSON, with kinds and keys in a fixed
 * order, so that equal registries give equal text.
 */
#include "sim/KindCatalog.hpp"

#include <charconv>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "levels/KindRegistry.hpp"

namespace hop {
namespace {
// Components hold floats: 0.2f reads 0.2, not 0.20000000298023224.
double Short(double x) {
    char buf[32];
    // to_chars gives the fewest digits that read back as the same float, so the cast has to come
    // first; it writes no terminator, hence the string built from both ends.
    const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(x)).ptr;
    return std::strtod(std::string(buf, end).c_str(), nullptr);
}
nlohmann::ordered_json Value(const MapProperty& p) {
    switch (p.type) {
        case MapProperty::Type::Int:
            return p.intValue;
        case MapProperty::Type::Float:
            return Short(p.floatValue);
        case MapProperty::Type::Bool:
            return p.boolValue;
        default:
            return p.stringValue;
    }
}
}  // namespace

std::string KindCatalog::Json(const KindRegistry& kinds) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [name, kind] : kinds.kinds()) {  // the registry is sorted by name
        nlohmann::ordered_json properties = nlohmann::ordered_json::array();
        for (const PropertySpec& spec : kind.properties) {
            nlohmann::ordered_json p;
            p["name"] = spec.name;
            p["type"] = KindRegistry::TypeName(spec.type);
            p["default"] = Value(spec.defaultValue);
            // This tests whether a bound is set, not its value: a minimum of 0 is still written,
            // and an unset bound leaves its key out.
            if (spec.min) p["min"] = Short(*spec.min);
            if (spec.max) p["max"] = Short(*spec.max);
            if (spec.required) p["required"] = true;
            properties.push_back(std::move(p));
        }
        list.push_back({{"name", name}, {"properties", std::move(properties)}});
    }
    return nlohmann::ordered_json{{"kinds", std::move(list)}}.dump(2) + "\n";
}

}  // namespace hop
