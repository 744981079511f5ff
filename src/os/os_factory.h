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
class Elevation;
class FolderPreparer;
class ProcessEnumerator;
class ProgramDataFolder;
class SystemFolder;
class TrayHoverProbe;
class VirtualFileDrag;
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
// Windows: the folder that Windows reports for its own programs. Linux: none.
std::unique_ptr<SystemFolder> createSystemFolder();
// Windows: the process token, and a new start through the system's consent prompt. Linux: not
// applicable, and no new start.
std::unique_ptr<Elevation> createElevation();
// Windows: the known folder ProgramData. Linux: "program-data" in `dataDir` (ORVO_DATA_DIR), else in
// the user's own data location.
std::unique_ptr<ProgramDataFolder> createProgramDataFolder(const QString& dataDir);
// Windows: new folders for administrators only, reparse points refused. Linux: owner-only folders,
// symbolic links refused.
std::unique_ptr<FolderPreparer> createFolderPreparer();
// Windows: UDP sockets, the network node's adapter carrying the room's virtual LAN. Linux: not
// available (no such adapter; a datagram to the virtual LAN would leave through the default route).
std::unique_ptr<DatagramSockets> createDatagramSockets();
// Windows: the shell's file group record and contents in the drag's data. Linux: not available.
std::unique_ptr<VirtualFileDrag> createVirtualFileDrag();

} // namespace os
} // namespace orvo
