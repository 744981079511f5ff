#pragma once

#include "foundation/guard.h"
#include "foundation/notifier.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace orvo {

class CloudServer;
class ServerFileUploads;

// The hosted-server store: the user's servers with their daemon connections, a loading state and
// an error text. One process-wide instance, registered in AppContext. `changed()` follows every
// change; a live change of one record (state, figures, a console line) also emits
// `serverChanged(id)` first, so a list can repaint that server alone.
class CloudServerProvider : public Notifier {
    Q_OBJECT
public:
    // `uploads`: the file manager's upload queue (not owned); none queues nothing.
    explicit CloudServerProvider(ServerFileUploads* uploads = nullptr, QObject* parent = nullptr);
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

    QCoro::Task<> uploadFiles(QString serverId, QStringList files, std::function<void()> onComplete,
                              QString targetFolder);
    void cancelFileUpload(const QString& fileName);
    void cancelAllFileUploads();

signals:
    void serverChanged(const QString& id);

private:
    ServerFileUploads& uploads() const;

    std::unique_ptr<ServerFileUploads> m_noUploads;
    ServerFileUploads* m_uploads;
    QList<std::shared_ptr<CloudServer>> m_servers;
    Generation m_fetches;
    bool m_loading = false;
    QString m_error;
};

} // namespace orvo
