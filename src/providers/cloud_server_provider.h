#pragma once

#include "foundation/guard.h"
#include "foundation/notifier.h"
#include "models/cloud_server/picked_file.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace orvo {

class CloudServer;
class CloudServerWebSocketService;
class ServerFileUploads;

// The hosted-server store: the user's servers with their daemon connections, a loading state and
// an error text. One process-wide instance, registered in AppContext. It holds no records of its
// own: the daemon service does, and the store adds the list's loading state and error. `changed()`
// follows every change; a live change of one record (state, figures, a console line) also emits
// `serverChanged(id)` first, so a list can repaint that server alone. Observers coalesce the
// notices (UpdateCoalescer): a burst of console lines costs one rebuild.
class CloudServerProvider : public Notifier {
    Q_OBJECT
public:
    // Over the current context's daemon service, when it has one (without it the store stays
    // empty).
    CloudServerProvider();
    // `connections` and `uploads` are not owned; no upload queue queues nothing.
    explicit CloudServerProvider(CloudServerWebSocketService* connections,
                                 ServerFileUploads* uploads = nullptr, QObject* parent = nullptr);
    ~CloudServerProvider() override;
    static CloudServerProvider& instance();

    // In the order of the last list (a new list on each call).
    QList<std::shared_ptr<CloudServer>> servers() const;
    std::shared_ptr<CloudServer> getServerById(const QString& id) const;
    // Replaces every record (closing their connections) and starts connecting the new ones.
    void setServers(QList<std::shared_ptr<CloudServer>> servers);

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_error; }
    void setLoading(bool loading);
    void setErrorMessage(const QString& text);

    // Closes the daemon connection of every server that has one and drops its event stream.
    virtual void disconnectAll();
    // Empties the server list, clears the loading state and the error text, and notifies. Any list
    // fetch still running is dropped when it answers.
    virtual void resetServers();

    // A record changed in place; the daemon service calls it after each live change.
    void serverUpdated(const QString& id);

    // The list fetches: each takes a ticket, and only the newest one applies its answer.
    Generation& fetchGeneration() { return m_fetches; }

    // Queues through the context's upload queue (or none: nothing is queued).
    QCoro::Task<> uploadFiles(QString serverId, QList<PickedFile> files, std::function<void()> onComplete,
                              QString targetFolder);
    void cancelFileUpload(const QString& fileName);
    void cancelAllFileUploads();

signals:
    void serverChanged(const QString& id);

private:
    ServerFileUploads& uploads() const;

    QPointer<CloudServerWebSocketService> m_connections;
    std::unique_ptr<ServerFileUploads> m_noUploads;
    ServerFileUploads* m_uploads;
    Generation m_fetches;
    bool m_loading = false;
    QString m_error;
};

} // namespace orvo
