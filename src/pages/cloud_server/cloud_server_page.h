#pragma once

#include <QWidget>

class QLabel;

namespace orvo {

class AppButton;
class ServerList;
class UpdateCoalescer;
class UserAvatar;

// "/cloud-server": a 260-pixel column with the signed-in user, the number of servers, "创建云服务器"
// and the integration-package entries, beside the server list.
class CloudServerPage : public QWidget {
    Q_OBJECT
public:
    explicit CloudServerPage(QWidget* parent = nullptr);

    ServerList* serverList() const { return m_list; }
    UserAvatar* avatar() const { return m_avatar; }
    QString nickname() const;
    QString countText() const;
    AppButton* createButton() const { return m_create; }
    AppButton* uploadButton() const { return m_upload; }
    AppButton* manageButton() const { return m_manage; }

private:
    QWidget* buildUserInfo();
    QWidget* buildServerCount();
    QWidget* buildUploadIntegration();
    void refreshCount();
    void createNewServer();
    void uploadIntegration();
    void manageIntegration();

    UserAvatar* m_avatar = nullptr;
    QLabel* m_nickname = nullptr;
    QLabel* m_count = nullptr;
    AppButton* m_create = nullptr;
    AppButton* m_upload = nullptr;
    AppButton* m_manage = nullptr;
    ServerList* m_list = nullptr;
    UpdateCoalescer* m_countUpdates = nullptr;
};

} // namespace orvo
