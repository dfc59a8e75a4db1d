#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "levels/ObjectKind.hpp"

namespace hop {

// Binds an object kind's map properties to fields of its component, so that
// the field's initialiser is the one place a default is written:
//
//     static const auto fields = KindFields<EnemyMovement>()
//         .Float("moveSpeed", &EnemyMovement::moveSpeed)
//         .Float("diedInterval", &EnemyMovement::diedInterval);
//     kind.properties = fields.Specs();      // defaults read from a fresh component
//     fields.Apply(placed, walker);          // in the builder
//
// Range() bounds the field added last; a value outside is a load error.
template <class C>
class KindFields {
public:
    KindFields& Float(std::string name, float C::*field) {
        return Add(PropertySpec::Float(std::move(name), Defaults().*field),
                   [field](const PlacedObject& p, const std::string& n, C& c) { c.*field = p.Float(n); });
    }
    KindFields& Int(std::string name, int C::*field) {
        return Add(PropertySpec::Int(std::move(name), Defaults().*field),
                   [field](const PlacedObject& p, const std::string& n, C& c) { c.*field = p.Int(n); });
    }
    KindFields& Bool(std::string name, bool C::*field) {
        return Add(PropertySpec::Bool(std::move(name), Defaults().*field),
                   [field](const PlacedObject& p, const std::string& n, C& c) { c.*field = p.Bool(n); });
    }
    KindFields& String(std::string name, std::string C::*field) {
        return Add(PropertySpec::String(std::move(name), Defaults().*field),
                   [field](const PlacedObject& p, const std::string& n, C& c) { c.*field = p.String(n); });
    }
    KindFields& Range(double lo, double hi) {
        fields_.back().spec.min = lo;
        fields_.back().spec.max = hi;
        return *this;
    }

    std::vector<PropertySpec> Specs() const {
        std::vector<PropertySpec> specs;
        for (auto& f : fields_) specs.push_back(f.spec);
        return specs;
    }
    void Apply(const PlacedObject& placed, C& component) const {
        for (auto& f : fields_) f.apply(placed, f.spec.name, component);
    }

private:
    using Setter = std::function<void(const PlacedObject&, const std::string&, C&)>;
    struct Field {
        PropertySpec spec;
        Setter apply;
    };
    // A component made on its own, never attached: only its initialisers run.
    static const C& Defaults() {
        static const C probe{};
        return probe;
    }
    KindFields& Add(PropertySpec spec, Setter apply) {
        fields_.push_back({std::move(spec), std::move(apply)});
        return *this;
    }

    std::vector<Field> fields_;
};

}  // namespace hop
