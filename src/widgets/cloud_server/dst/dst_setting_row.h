#pragma once

#include "models/cloud_server/game_config_setting.h"

#include <QWidget>
#include <functional>

namespace orvo {

// One world setting as a tile: its icon, the left arrow, the title over the shown value, the
// right arrow; corner brackets while hovered. The tile holds only its setting and value; the
// arrows call the tab's actions. The arrows are painted and hit-tested by the tile itself, as
// DSTArrowButton draws and behaves (a disabled one takes no click and no hover): a world tab holds
// a hundred tiles and more.
class DSTSettingRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 72;
    static constexpr int kIconBox = 48;
    static constexpr int kIcon = 24;

    // What a tile shows for a value, and which arrows are disabled.
    struct State {
        QString shownText;
        bool leftDisabled = false;
        bool rightDisabled = false;
        bool operator==(const State&) const = default;
    };
    static State stateOf(const GameConfigSetting& setting, const QString& value);

    // How the icon box is filled.
    enum class IconKind { Picture, Loading, Broken, Gear };

    DSTSettingRow(GameConfigSetting setting, QString value, std::function<void()> onPrevious,
                  std::function<void()> onNext, QWidget* parent = nullptr);

    const GameConfigSetting& setting() const { return m_setting; }
    const QString& value() const { return m_value; }
    void setValue(const QString& value);
    const State& state() const { return m_state; }
    bool isHovered() const { return m_hovered; }
    IconKind iconKind() const;
    QRect arrowRect(bool left) const;
    // The arrow under the pointer: 0 none, -1 the left one, 1 the right one.
    int hoveredArrow() const { return m_hoveredArrow; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintIcon(QPainter& p, const QRectF& box);
    QSize iconPixels() const;
    int arrowAt(const QPoint& pos) const; // 0 when no enabled arrow is there
    void setHoveredArrow(int arrow);

    GameConfigSetting m_setting;
    QString m_value;
    State m_state;
    bool m_hovered = false;
    int m_hoveredArrow = 0;
    std::function<void()> m_onPrevious;
    std::function<void()> m_onNext;
};

} // namespace orvo
