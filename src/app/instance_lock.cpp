#include "app/instance_lock.h"

#include "app/app_config.h"
#include "foundation/owner_only_dir.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace orvo {

InstanceLock::InstanceLock(const QString& folder) {
    makeOwnerOnlyDir(folder);
    m_lock = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("orvo.lock")));
    // Held for as long as the client runs: only a dead owner makes the lock stale, never its age.
    m_lock->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

QString InstanceLock::folderFor(const AppConfig& config) {
    if (!config.dataDir.isEmpty())
        return config.dataDir;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Orvo"));
}

bool InstanceLock::tryAcquire() {
    return m_lock->isLocked() || m_lock->tryLock(0);
}

QString InstanceLock::filePath() const {
    return m_lock->fileName();
}

} // namespace orvo
