#pragma once

#include "widgets/user/account_icons.h"

#include <QWidget>
#include <functional>
#include <optional>

namespace orvo {

// A 32 × 32 icon button of the conversation header: the given icon, or without one the people
// icon while `shown` and the people outline otherwise (the member panel's toggle). The hover
// colour fills its rounded box while the pointer is over it; a tap calls `onTap`.
class MemberToggleButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 32;

    MemberToggleButton(bool shown, std::function<void()> onTap, std::optional<AccountIcon> icon = {},
                       int iconSize = 24, QWidget* parent = nullptr);

    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // The icon drawn now.
    AccountIcon shownIcon() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool m_shown;
    std::function<void()> m_onTap;
    std::optional<AccountIcon> m_icon;
    int m_iconSize;
};

} // namespace orvo
