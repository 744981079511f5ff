#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;

namespace orvo {

class AppTextField;
class DialogButton;
class Spinner;

// The create step of the join-or-create dialog: the new server's name (a random one proposed at
// once) and icon; "创建" creates it from the chosen template and closes the dialog with true.
class CreateChannelPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 410;

    CreateChannelPage(std::function<void()> onBack, QString templateId, QWidget* parent = nullptr);
    ~CreateChannelPage() override;

    AppTextField* nameField() const { return m_name; }
    QAbstractButton* diceButton() const { return m_dice; }
    // Stands in for the dice while a random name is on its way.
    QWidget* diceSpinner() const;
    QAbstractButton* iconBox() const { return m_iconBox; }
    DialogButton* createButton() const { return m_create; }
    DialogButton* backButton() const { return m_back; }
    QAbstractButton* closeButton() const { return m_closeButton; }
    bool isFetchingName() const { return m_fetchingName; }
    bool isCreating() const { return m_creating; }
    const std::optional<QString>& iconAddress() const { return m_iconAddress; }

public slots:
    void getRandomNickname();
    // Takes the icon from the image picker's answer ("previewPath").
    void handleImageSelected(const Json& answer);
    void handleCreateChannel();

signals:
    void closeRequested();
    // The server was created while the step was shown.
    void created();

private:
    QCoro::Task<> fetchName();
    QCoro::Task<> create(QString name);
    QCoro::Task<> pickIcon();
    void setFetchingName(bool fetching);
    void setCreating(bool creating);
    bool isStepShown() const;

    std::function<void()> m_onBack;
    QString m_templateId;
    std::optional<QString> m_iconAddress;
    bool m_fetchingName = false;
    bool m_creating = false;

    AppTextField* m_name = nullptr;
    QAbstractButton* m_dice = nullptr;
    Spinner* m_diceSpinner = nullptr;
    QAbstractButton* m_iconBox = nullptr;
    DialogButton* m_create = nullptr;
    DialogButton* m_back = nullptr;
    QAbstractButton* m_closeButton = nullptr;
};

} // namespace orvo
