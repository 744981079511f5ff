#pragma once

#include "foundation/list_load.h"
#include "models/cloud_server/server_port.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace orvo {

class AppButton;
class CopyChip;
class ListErrorView;
class ServersApi;

// The "端口" page of a server: its ports with copyable host and number, the default port marked
// and any other one made the default on request, and a note per port saved when its field is
// left. One note edit sends one request; one port at a time is being made the default.
class ServerPortPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerPortPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerPortPage() override;

    QString serverId() const { return m_serverId; }
    const ListLoad<ServerPort>& ports() const { return m_ports; }
    std::optional<qint64> settingDefaultId() const { return m_settingDefault; }
    QString savedNote(qint64 portId) const { return m_savedNotes.value(portId); }
    // The views of the shown list (null when the port is not shown, or is the default).
    QLineEdit* noteField(qint64 portId) const;
    AppButton* defaultButton(qint64 portId) const;
    QList<CopyChip*> copyChips(qint64 portId) const;
    // The content area's current view: the skeleton, the error view or the list.
    QWidget* contentView() const { return m_content; }

    void _loadPorts();
    void _setDefaultPort(const ServerPort& port);
    void _updatePortNotes(const ServerPort& port, const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<QList<ServerPort>> requestPorts();
    QCoro::Task<> setDefaultPort(ServerPort port);
    QCoro::Task<> updatePortNotes(ServerPort port, QString text);
    void _buildContent();
    QWidget* _buildPortList();
    QWidget* _buildPortCard(const ServerPort& port, QWidget* parent);
    QWidget* _buildInfoItem(const QString& label, const QString& value, qint64 portId, QWidget* parent);
    QWidget* _buildRemarkField(const ServerPort& port, QWidget* parent);
    void refreshDefaultButtons();

    QString m_serverId;
    std::unique_ptr<ServersApi> m_api;
    ListLoad<ServerPort> m_ports;
    std::optional<qint64> m_settingDefault;
    QHash<QString, QLineEdit*> m_noteEditors;
    QHash<qint64, QString> m_savedNotes;
    QHash<qint64, QString> m_notesInFlight;
    QHash<qint64, AppButton*> m_defaultButtons;
    QHash<qint64, QList<CopyChip*>> m_copyChips;
    QVBoxLayout* m_contentLayout = nullptr;
    QWidget* m_content = nullptr;
    bool m_loadStarted = false;
};

} // namespace orvo
