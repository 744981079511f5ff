#pragma once

#include "models/user/user_badge.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <vector>

class QLabel;

namespace orvo {

class AppButton;
class BadgeTile;

// The content of the badge popup: the header "选择徽章" with the action button, then the owned
// badges as tiles in owned order, wrapping within 300 px ("暂无徽章数据" without any). It shows
// what it is told (refresh) and reports tile clicks and the action; the selector decides.
class BadgePicker : public QWidget {
    Q_OBJECT
public:
    explicit BadgePicker(const std::vector<UserBadge>& owned, QWidget* parent = nullptr);

    // Ticks, worn tags and the action button for these lists.
    void refresh(const QStringList& worn, const QStringList& ticked);

    AppButton* actionButton() const { return m_action; }
    const QList<BadgeTile*>& tiles() const { return m_tiles; }
    BadgeTile* tile(const QString& id) const;
    bool showsEmptyText() const { return m_empty != nullptr; }

signals:
    void tileClicked(const QString& id);
    void actionPressed();

private:
    AppButton* m_action = nullptr;
    QList<BadgeTile*> m_tiles;
    QLabel* m_empty = nullptr;
    QStringList m_worn;
    QStringList m_ticked;
};

} // namespace orvo
