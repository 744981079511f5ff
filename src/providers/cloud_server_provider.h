#pragma once

#include "foundation/notifier.h"

namespace orvo {

// The hosted-server store: the user's servers with their daemon connections, a loading state and
// an error text. One process-wide instance, registered in AppContext.
class CloudServerProvider : public Notifier {
    Q_OBJECT
public:
    explicit CloudServerProvider(QObject* parent = nullptr);
    ~CloudServerProvider() override;
    static CloudServerProvider& instance();

    bool isLoading() const { return m_loading; }
    QString errorText() const { return m_error; }

    // Closes the daemon connection of every server that has one and drops its event stream.
    virtual void disconnectAll();
    // Empties the server list, clears the loading state and the error text, and notifies.
    virtual void resetServers();

private:
    bool m_loading = false;
    QString m_error;
};

} // namespace orvo
