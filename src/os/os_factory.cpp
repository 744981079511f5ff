#include "os/os_factory.h"

#include "os/datagram_sockets.h"
#include "os/elevation.h"
#include "os/folder_preparer.h"
#include "os/foreground_window.h"
#include "os/installer_verifier.h"
#include "os/process_enumerator.h"
#include "os/program_data_folder.h"
#include "os/registry.h"
#include "os/secret_store.h"
#include "os/system_folder.h"
#include "os/tray_hover.h"
#include "os/virtual_file_drag.h"
#include "os/window_enumerator.h"

#ifdef Q_OS_WIN
#include "os/udp_datagram_sockets.h"
#include "os/windows/qt/authenticode_installer_verifier.h"
#include "os/windows/qt/dpapi_secret_store.h"
#include "os/windows/qt/windows_virtual_file_drag.h"
#include "os/windows/windows_elevation.h"
#include "os/windows/windows_folder_preparer.h"
#include "os/windows/windows_foreground_window.h"
#include "os/windows/windows_process_enumerator.h"
#include "os/windows/windows_program_data_folder.h"
#include "os/windows/windows_registry.h"
#include "os/windows/windows_system_folder.h"
#include "os/windows/windows_tray_hover_probe.h"
#include "os/windows/windows_window_enumerator.h"
#else
#include "os/linux/keychain_secret_store.h"
#include "os/linux/linux_elevation.h"
#include "os/linux/linux_folder_preparer.h"
#include "os/linux/linux_foreground_window.h"
#include "os/linux/linux_program_data_folder.h"
#include "os/linux/linux_registry.h"
#include "os/linux/no_system_folder.h"
#include "os/linux/no_tray_hover_probe.h"
#include "os/linux/proc_process_enumerator.h"
#include "os/linux/unavailable_datagram_sockets.h"
#include "os/linux/unavailable_virtual_file_drag.h"
#include "os/linux/unsupported_installer_verifier.h"
#include "os/linux/x11_window_enumerator.h"
#endif

namespace orvo::os {

#ifdef Q_OS_WIN

std::unique_ptr<SecretStore> createSecretStore(Preferences& preferences) {
    return std::make_unique<DpapiSecretStore>(preferences);
}

std::unique_ptr<Registry> createRegistry() {
    return std::make_unique<win::WindowsRegistry>();
}

std::unique_ptr<ForegroundWindow> createForegroundWindow() {
    return std::make_unique<win::WindowsForegroundWindow>();
}

std::unique_ptr<ProcessEnumerator> createProcessEnumerator() {
    return std::make_unique<win::WindowsProcessEnumerator>();
}

std::unique_ptr<WindowEnumerator> createWindowEnumerator() {
    return std::make_unique<win::WindowsWindowEnumerator>();
}

std::unique_ptr<TrayHoverProbe> createTrayHoverProbe() {
    return std::make_unique<win::WindowsTrayHoverProbe>();
}

std::unique_ptr<InstallerVerifier> createInstallerVerifier(const QString& expectedPublisher) {
    return std::make_unique<AuthenticodeInstallerVerifier>(expectedPublisher);
}

std::unique_ptr<SystemFolder> createSystemFolder() {
    return std::make_unique<win::WindowsSystemFolder>();
}

std::unique_ptr<Elevation> createElevation() {
    return std::make_unique<win::WindowsElevation>();
}

std::unique_ptr<ProgramDataFolder> createProgramDataFolder(const QString&) {
    return std::make_unique<win::WindowsProgramDataFolder>();
}

std::unique_ptr<FolderPreparer> createFolderPreparer() {
    return std::make_unique<win::WindowsFolderPreparer>();
}

std::unique_ptr<DatagramSockets> createDatagramSockets() {
    return std::make_unique<UdpDatagramSockets>();
}

std::unique_ptr<VirtualFileDrag> createVirtualFileDrag() {
    return std::make_unique<WindowsVirtualFileDrag>();
}

#else

std::unique_ptr<SecretStore> createSecretStore(Preferences&) {
    return std::make_unique<KeychainSecretStore>();
}

std::unique_ptr<Registry> createRegistry() {
    return std::make_unique<LinuxRegistry>();
}

std::unique_ptr<ForegroundWindow> createForegroundWindow() {
    return std::make_unique<LinuxForegroundWindow>();
}

std::unique_ptr<ProcessEnumerator> createProcessEnumerator() {
    return std::make_unique<ProcProcessEnumerator>();
}

std::unique_ptr<WindowEnumerator> createWindowEnumerator() {
    return std::make_unique<X11WindowEnumerator>();
}

std::unique_ptr<TrayHoverProbe> createTrayHoverProbe() {
    return std::make_unique<NoTrayHoverProbe>();
}

std::unique_ptr<InstallerVerifier> createInstallerVerifier(const QString&) {
    return std::make_unique<UnsupportedInstallerVerifier>();
}

std::unique_ptr<SystemFolder> createSystemFolder() {
    return std::make_unique<NoSystemFolder>();
}

std::unique_ptr<Elevation> createElevation() {
    return std::make_unique<LinuxElevation>();
}

std::unique_ptr<ProgramDataFolder> createProgramDataFolder(const QString& dataDir) {
    return std::make_unique<LinuxProgramDataFolder>(dataDir);
}

std::unique_ptr<FolderPreparer> createFolderPreparer() {
    return std::make_unique<LinuxFolderPreparer>();
}

std::unique_ptr<DatagramSockets> createDatagramSockets() {
    return std::make_unique<UnavailableDatagramSockets>();
}

std::unique_ptr<VirtualFileDrag> createVirtualFileDrag() {
    return std::make_unique<UnavailableVirtualFileDrag>();
}

#endif

} // namespace orvo::os
