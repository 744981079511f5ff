#include "widgets/cloud_server/package_selector/server_type.h"

#include "widgets/cloud_server/package_selector/texts.h"

namespace orvo {

QList<ServerType> ServerType::orderingKinds() {
    namespace t = package_selector_texts;
    return {ServerType{kEgg, t::kEggLabel}, ServerType{kIntegration, t::kIntegrationLabel}};
}

} // namespace orvo
