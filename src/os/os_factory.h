#pragma once

#include <memory>

class QString;

namespace orvo {

class ForegroundWindow;
class InstallerVerifier;
class Preferences;
class Registry;
class SecretStore;

namespace os {

class DatagramSockets;
class ProcessEnumerator;
class TrayHoverProbe;
class WindowEnumerator;

// The implementations of the OS layer for the system the client is built for. The one place that
// chooses between the Windows and the Linux classes, so the composition root reads the same on
// both. None of them throws: a system function that cannot be bound makes the object answer "not
// available" when used.

// Windows: protected with the data-protection API, kept in `preferences`. Linux: the Secret
// Service keyring.
std::unique_ptr<SecretStore> createSecretStore(Preferences& preferences);
// Windows: the registry. Linux: the Run key as XDG autostart entries, no network profiles.
std::unique_ptr<Registry> createRegistry();
std::unique_ptr<ForegroundWindow> createForegroundWindow();
std::unique_ptr<ProcessEnumerator> createProcessEnumerator();
std::unique_ptr<WindowEnumerator> createWindowEnumerator();
std::unique_ptr<TrayHoverProbe> createTrayHoverProbe();
// Windows: the Authenticode signature of exactly `expectedPublisher`. Linux: every file refused.
std::unique_ptr<InstallerVerifier> createInstallerVerifier(const QString& expectedPublisher);
// Windows: UDP sockets, the network node's adapter carrying the room's virtual LAN. Linux: not
// available (no such adapter; a datagram to the virtual LAN would leave through the default route).
std::unique_ptr<DatagramSockets> createDatagramSockets();

} // namespace os
} // namespace orvo
