#include "os/linux/no_tray_hover_probe.h"

#ifdef __linux__

namespace orvo::os {

std::unique_ptr<TrayHoverProbe> createTrayHoverProbe() {
    return std::make_unique<NoTrayHoverProbe>();
}

} // namespace orvo::os

#endif
