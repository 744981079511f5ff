#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace orvo {

struct AppConfig;

// Whether this process is the client's only instance on its data folder: an OS-level lock on a
// file there, held for the life of the process and let go by the system however the process
// ends (a lock left by a process that is gone is taken over). This lock alone decides; the
// loopback call of a second start only asks the running instance to raise its window, so a
// running instance whose endpoint is busy or down is never joined by a second full client on the
// same data.
class InstanceLock {
public:
    explicit InstanceLock(const QString& folder);
    ~InstanceLock();

    // The folder of the client's data: ORVO_DATA_DIR when set, else the per-user folder.
    static QString folderFor(const AppConfig& config);

    // True when this process holds the lock now; false while another live process holds it.
    bool tryAcquire();
    QString filePath() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace orvo
