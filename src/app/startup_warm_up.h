#pragma once

namespace orvo {

// Loads, on a worker thread, what the first screens will need from the system and would
// otherwise load on the window's thread when first used: the font database (every text the
// checking screen and the shell draw), the TLS library, which the backend's https address and
// every push socket (Qt configures TLS for each WebSocket, even for a ws:// address) load, and
// the SQLite driver that the signed-in user's database opens with. Returns at once; the window's thread waits
// only if it needs either before it is ready.
void warmUpInBackground();

} // namespace orvo
