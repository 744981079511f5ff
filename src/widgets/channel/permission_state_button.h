#pragma once

#include "widgets/form/tinted_icon.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

namespace orvo {

class CustomTooltip;

// The state of one permission in an override: three segments in a rounded box, deny (a cross,
// red), inherit (a minus, the secondary text colour) and allow (a check, green). The current
// state's segment is filled with its colour and cannot be pressed; pressing another reports its
// flag. Without a flag no segment is filled and all three can be pressed. Each segment has a
// tooltip.
class PermissionStateButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSegmentWidth = 32;
    static constexpr int kHeight = 26;

    explicit PermissionStateButton(std::optional<QString> flag = std::nullopt, QWidget* parent = nullptr);

    // The flags in segment order: "stop", "extends", "success".
    static const std::array<QString, 3>& flags();

    const std::optional<QString>& flag() const { return m_flag; }
    void setFlag(std::optional<QString> flag);
    // While inert no segment can be pressed (a save runs).
    void setInert(bool inert);
    bool isInert() const { return m_inert; }
    // The segment's area (a transparent child that takes the presses and holds the tooltip).
    QWidget* segment(int index) const;
    CustomTooltip* segmentTooltip(int index) const { return m_tooltips.value(index); }
    // Whether pressing segment `index` changes the state now.
    bool canPress(int index) const;

    QSize sizeHint() const override;

signals:
    void chosen(const QString& flag);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCursors();

    std::optional<QString> m_flag;
    bool m_inert = false;
    QList<CustomTooltip*> m_tooltips;
    std::array<TintedIcon, 3> m_icons;
};

} // namespace orvo
