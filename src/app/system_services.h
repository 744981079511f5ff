#pragma once

namespace orvo {

class AppContext;

// Registers what online play needs of the system: the system folder, the process runner over it,
// the system commands, elevation, the program-data folder and the folder preparation. Nothing runs
// until a caller asks.
void provideSystemServices(AppContext& context);

} // namespace orvo
