#include "flow/FlowKinds.hpp"

#include "flow/FinishKind.hpp"
#include "levels/KindRegistry.hpp"

namespace hop {

// One line per kind.
void FlowKinds::Register(KindRegistry& registry) { registry.Register(FinishKind::Kind()); }

}  // namespace hop
