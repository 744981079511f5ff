#pragma once

namespace orvo {

// Registers the wallet's pictures and icons (and the login pictures the pay types share) with
// the resource system; a static library needs that by hand. Cheap after the first call.
void registerWalletResources();

} // namespace orvo
