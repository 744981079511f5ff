#pragma once

#include "api/cloud_server/servers_api.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QWidget>

class QBoxLayout;
class QLabel;
class QPlainTextEdit;

namespace orvo {

class AppButton;
class AppSwitch;
class AppTextField;
class DropdownField;
class LaunchArgsCard;
class Spinner;
class WideWindowWatch;

// The launch settings of one server: its name, a reinstall that keeps its files, the startup
// command (read only), the runtime image among its template's, auto-renewal, and below them its
// startup variables. Every change is sent at once; after a success the store's record changes in
// place and the store notifies. The card pairs stand side by side when the window is wider than
// 1200 px.
class ServerLaunchSettingsPage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString serverId READ serverId CONSTANT)
public:
    explicit ServerLaunchSettingsPage(const QString& serverId, QWidget* parent = nullptr);
    ~ServerLaunchSettingsPage() override;

    const QString& serverId() const { return m_serverId; }
    bool isRenaming() const { return m_renaming; }
    bool isChangingImage() const { return m_changingImage; }
    bool isChangingAutoRenew() const { return m_changingAutoRenew; }
    bool isReinstalling() const { return m_reinstalling; }
    // Both cards of each pair stand side by side.
    bool standsSideBySide() const;

    AppTextField* nameField() const { return m_nameField; }
    AppButton* reinstallButton() const { return m_reinstallButton; }
    QPlainTextEdit* commandBox() const { return m_command; }
    DropdownField* imageDropdown() const { return m_imageDropdown; }
    QLabel* currentImageLabel() const { return m_currentImage; }
    AppSwitch* autoRenewSwitch() const { return m_autoRenewSwitch; }
    LaunchArgsCard* argsCard() const { return m_args; }

    // As the confirmation's action does: starts the reinstall without waiting for it.
    void confirmReinstall();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _loadServerData();
    QCoro::Task<> _updateServerName(QString name);
    QCoro::Task<> _updateDockerImage(QString label);
    QCoro::Task<> _updateServerAutoRenew(bool on);
    static QCoro::Task<> reinstall(QPointer<ServerLaunchSettingsPage> page, QString serverId);
    void showReinstallConfirmation();

    QWidget* _buildServerInfoCard();
    QWidget* _buildReinstallCard();
    QWidget* _buildLaunchCommandCard();
    QWidget* _buildDockerImageCard();
    QWidget* _buildAutoRenewalSwitch();
    QBoxLayout* _buildCardRow(QWidget* first, QWidget* second);
    void placeRows(bool wide);
    void refreshRuntime();
    void refreshBusy();

    QString m_serverId;
    ServersApi m_api;
    QString m_rememberedName;
    QString m_image;
    QList<QPair<QString, QString>> m_images;
    bool m_autoRenew = false;
    bool m_renaming = false;
    bool m_changingImage = false;
    bool m_changingAutoRenew = false;
    bool m_reinstalling = false;
    QString m_loadedId;
    bool m_loaded = false;

    QList<QBoxLayout*> m_rows;
    WideWindowWatch* m_watch = nullptr;
    AppTextField* m_nameField = nullptr;
    Spinner* m_nameSpinner = nullptr;
    AppButton* m_reinstallButton = nullptr;
    QPlainTextEdit* m_command = nullptr;
    QWidget* m_imageChoice = nullptr;
    Spinner* m_imageSpinner = nullptr;
    DropdownField* m_imageDropdown = nullptr;
    QWidget* m_noImages = nullptr;
    QLabel* m_currentImage = nullptr;
    Spinner* m_autoRenewSpinner = nullptr;
    QLabel* m_autoRenewState = nullptr;
    AppSwitch* m_autoRenewSwitch = nullptr;
    LaunchArgsCard* m_args = nullptr;
};

} // namespace orvo
