#include "widgets/dialogs/wallet_resources.h"

#include <QtGlobal>

static void registerResources() {
    Q_INIT_RESOURCE(wallet);
    Q_INIT_RESOURCE(login);
}

namespace orvo {

void registerWalletResources() {
    static const bool registered = (registerResources(), true); // once per process
    Q_UNUSED(registered);
}

} // namespace orvo
