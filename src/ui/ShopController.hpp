#pragma once
#include <array>
#include <string>

#include "boosts/BoostType.hpp"
#include "engine/Component.hpp"

namespace hop {

// What the menu shop and the in-level shop share: the price lists, the
// buying rule and the analytics report of a purchase.
class ShopController : public Component {
public:
    using Table = std::array<int, 3>;                   // by package index
    static constexpr Table lifeCost{2400, 6200, 9800};  // gems
    static constexpr Table ananasCost{2800, 7200, 12000};
    static constexpr Table shieldCost{3200, 8400, 14000};
    static constexpr Table checkPointCost{3400, 8700, 14400};
    static constexpr Table boosts{3, 9, 18};  // boosts received per package

    static const Table& CostsOf(BoostType type);

    // A package was bought; a buy was refused for want of gems.
    virtual void OnBoostBought(BoostType boostType) = 0;
    virtual void OnNotEnoughGems() = 0;
    // The front end's name, the analytics transaction context.
    virtual std::string ShopType() const = 0;

    void ShopLife(int package) { Buy(BoostType::LIFE, package); }
    void ShopAnanas(int package) { Buy(BoostType::ANANAS, package); }
    void ShopShield(int package) { Buy(BoostType::SHIELD, package); }
    void ShopCheckPoint(int package) { Buy(BoostType::CHECKPOINT, package); }

private:
    // A wallet exactly equal to the cost is enough.
    void Buy(BoostType type, int package);
    void InformAnalytics(BoostType type, int package) const;
};

}  // namespace hop
