#pragma once

#include "models/game/game_info.h"
#include "widgets/form/tinted_icon.h"

#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

class CoverPicture;

// One game of a game grid: its picture over the title, the introduction and a row with the
// players online and the hot figure, all painted. Under the pointer it grows to 103 % about its
// centre and its shadow deepens; a click runs the action with the card's game.
//
// The widget is larger than the card by `kOutset` on every side, the room the growth and the
// shadow take; a grid places it over its tile grown by that much (ResponsiveGridLayout's tile
// outset). Only the card itself reacts to the pointer.
class GameCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOutset = 10;

    GameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent = nullptr);

    const GameInfo& game() const { return m_game; }
    // The card at rest, in the widget's coordinates.
    QRectF cardRect() const;
    bool isHovered() const { return m_hovered; }
    // 0 at rest, 1 fully grown.
    qreal hoverProgress() const;
    // "N人在线".
    QString playersText() const;
    const CoverPicture& picture() const { return *m_picture; }
    // Runs the action, as a click does.
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);

    GameInfo m_game;
    std::function<void(const GameInfo&)> m_onTap;
    CoverPicture* m_picture;
    TintedIcon m_flame;
    QVariantAnimation m_hover;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace orvo
