#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <functional>
#include <optional>

class QAbstractButton;

namespace orvo {

class AppButton;
class ChannelNameField;
class DialogButton;
class ThemedLabel;

// The dialog that creates a text or voice sub-channel in one group of a server: a choice of two
// type cards, the type's description and a name. A creation runs `onCreated` (the channel page's
// reload) and closes with true; "取消" closes with false and the close cross without a result.
class CreateChannelDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 420;

    CreateChannelDialog(QString channelId, QString groupId, std::function<void()> onCreated,
                        QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null without an overlay host.
    static CreateChannelDialog* open(QWidget* context, QString channelId, QString groupId,
                                     std::function<void()> onCreated);
    // The same, completing when it closes: true after a creation, false after "取消", none after
    // the close cross or a dismissal (or when it could not be opened).
    static QCoro::Task<std::optional<bool>> show(QWidget* context, QString channelId, QString groupId,
                                                 std::function<void()> onCreated);

    QString selectedType() const { return m_selectedType; }
    void selectType(const QString& type);
    bool isCreating() const { return m_isCreating; }
    ChannelNameField* nameField() const { return m_name; }
    AppButton* createButton() const { return m_create; }
    DialogButton* cancelButton() const { return m_cancel; }
    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* typeCard(const QString& type) const;
    QString titleText() const;
    QString descriptionText() const;

public slots:
    // Creates with the trimmed name; nothing for a blank name or while a creation runs.
    void handleCreate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> create(QString name);
    void setCreating(bool creating);
    void refreshType();

    QString m_channelId;
    QString m_groupId;
    std::function<void()> m_onCreated;
    QString m_selectedType = QStringLiteral("text");
    bool m_isCreating = false;
    ThemedLabel* m_title = nullptr;
    ThemedLabel* m_description = nullptr;
    ChannelNameField* m_name = nullptr;
    AppButton* m_create = nullptr;
    DialogButton* m_cancel = nullptr;
    QAbstractButton* m_close = nullptr;
    QList<QAbstractButton*> m_cards;
};

} // namespace orvo
