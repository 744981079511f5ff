#pragma once

#include "foundation/session.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

class QWidget;

namespace orvo {

class AppContext;
class Clock;
class InstallerVerifier;
struct ConfirmDialogOptions;

// What the update screen works with: addresses, the installer check and the operations that
// leave the process. Tests replace the operations; `production` builds the real ones.
struct UpdatingAppEnvironment {
    QString apiUrl;   // the API base address; the installer is fetched below it
    QString tempRoot; // the folder that receives the owner-only "OrvoTemp"
    std::shared_ptr<const InstallerVerifier> verifier;
    // Starts a program without waiting for it; false when it could not be started.
    std::function<bool(const QString& program, const QStringList& arguments)> startDetached;
    std::function<void()> closeWindow; // ends the client
    // Asks a question over `screen`; true when confirmed. Empty: the kit's confirm dialog.
    std::function<QCoro::Task<bool>(QWidget* screen, QString title, QString content, ConfirmDialogOptions)>
        ask;
    QString ownExecutable;  // started anew by the failure dialog's retry
    QString currentVersion; // empty while unknown
    std::chrono::milliseconds stallTimeout{15000};
    std::chrono::milliseconds speedInterval{1000};
    const Clock* clock = nullptr; // times the speed samples
    // Notes the session a download started now belongs to (foundation/session.h); empty: none.
    std::function<RequestSession()> requestSession;

    // The real environment of `window` in `context`: the temporary folder below ORVO_DATA_DIR when
    // set (else the system's), the platform's installer verifier for the configured publisher.
    static UpdatingAppEnvironment production(AppContext& context, QWidget* window);
};

} // namespace orvo
