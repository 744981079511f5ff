#pragma once

#include "widgets/user/account_icons.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

class AppButton;
class ThemedLabel;

// What a list shows in place of its items: an empty state or an error state.
struct ListState {
    AccountIcon icon = AccountIcon::Error;
    int iconSize = 64;
    std::function<QColor()> iconColor;
    QString title;
    int titleSize = 16;
    std::function<QColor()> titleColor; // none: the text colour
    QString subtitle;                   // under the title in the secondary text colour; may be empty
    int subtitleSize = 14;
    int iconGap = 16;   // between icon and title
    bool retry = false; // a "重试" button with a refresh icon under the texts
    int retryGap = 24;
};

// The error state of a list that failed to load: an error-outline icon in the error colour at
// alpha 153, `text`, and "重试".
ListState loadFailedState(const QString& text);

// The centred empty or error state of the friend centre's lists.
class ListStateView : public QWidget {
    Q_OBJECT
public:
    explicit ListStateView(QWidget* parent = nullptr);

    void setState(ListState state);
    const ListState& state() const { return m_state; }
    // Runs when "重试" is pressed.
    void setOnRetry(std::function<void()> onRetry);
    QString title() const { return m_state.title; }
    bool showsRetry() const { return m_state.retry; }
    AppButton* retryButton() const { return m_retry; }

private:
    class Icon;
    void applyColors();

    ListState m_state;
    Icon* m_icon;
    ThemedLabel* m_title;
    ThemedLabel* m_subtitle;
    AppButton* m_retry;
    QWidget* m_iconGap;
    QWidget* m_retryGap;
};

} // namespace orvo
