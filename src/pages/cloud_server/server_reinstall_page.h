#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QVBoxLayout;

namespace orvo {

class AppButton;
class CloudServer;
class PackageInfoCard;
class PackageSelector;
class ServersApi;

// A server's "重新安装" page: redeploys it with another official or integration package after a
// confirmation, since that wipes its data. When the server runs an integration package, that
// package's card stands above the chooser. The server is read from the store once after the first
// frame (and again after each reinstall), so the page opens on the package it runs now; with no
// such server it shows "无法获取服务器信息" and offers no reinstall.
class ServerReinstallPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    // The reinstall request being prepared.
    struct Form {
        QString packageType;
        QString eggId;
        QString integrationId;
        QString serverId;
    };

    explicit ServerReinstallPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerReinstallPage() override;

    QString serverId() const { return m_serverId; }
    const Form& form() const { return m_form; }
    bool isReinstalling() const { return m_reinstalling; }
    bool isPrepared() const { return m_prepared; }
    const std::shared_ptr<CloudServer>& server() const { return m_server; }
    // Raised by one after each successful reinstall: a new card loads the new package.
    int cardGeneration() const { return m_cardGeneration; }
    PackageInfoCard* packageCard() const { return m_card; }
    PackageSelector* packageSelector() const { return m_selector; }
    AppButton* reinstallButton() const { return m_button; }
    QLabel* unknownServerLabel() const { return m_unknown; }

    void _handleReinstall();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepare();
    void showServer();
    void showCard();
    void choosePackageType(const QString& packageType);
    void chooseEgg(const QString& eggId);
    void chooseIntegration(const QString& integrationId);
    void setReinstalling(bool reinstalling);
    QCoro::Task<> confirmReinstall();

    QString m_serverId;
    std::unique_ptr<ServersApi> m_api;
    Form m_form;
    bool m_reinstalling = false;
    bool m_prepareQueued = false;
    bool m_prepared = false;
    QMetaObject::Connection m_waitForList;
    std::shared_ptr<CloudServer> m_server;
    int m_cardGeneration = 0;
    QVBoxLayout* m_cardSlot;
    PackageInfoCard* m_card = nullptr;
    QWidget* m_chooser;
    PackageSelector* m_selector;
    QLabel* m_unknown;
    AppButton* m_button;
};

} // namespace orvo
