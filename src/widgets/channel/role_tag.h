#pragma once

#include "widgets/popup/custom_tooltip.h"

#include <QColor>
#include <QString>
#include <optional>

class QPainter;
class QRectF;

namespace orvo {

// The chip of one channel role: the name on a tint of the role's colour, with fully rounded ends
// and a 1 px divider-coloured border; a two-colour gradient role draws tint and name in its
// gradient. Hovering shows the name 16 px below the chip.
class RoleTag : public CustomTooltip {
    Q_OBJECT
public:
    // How a role's colour text is drawn, resolved against the current theme.
    struct Look {
        bool gradient = false;
        QColor first;  // the single colour, or the gradient's left end
        QColor second; // the gradient's right end (equal to `first` for a single colour)
    };

    // `roleColor` is a colour text ("#RRGGBBAA", "#RRGGBB", two of them joined by "," for a
    // gradient, or "#DEFAULT" for the theme's text colour). With `fixedWidth` the tag is 100 wide,
    // otherwise as wide as its content.
    RoleTag(QString name, QString roleColor, std::optional<QString> colorType, bool fixedWidth, qreal height,
            qreal horizontalPadding, qreal fontSize, QWidget* parent = nullptr);

    static Look look(const QString& roleColor, const std::optional<QString>& colorType);
    // The chip as the tag draws it, for painted lists: `rect` is the whole chip.
    static void paintChip(QPainter& painter, const QRectF& rect, const QString& name, const Look& look,
                          qreal horizontalPadding, qreal fontSize);
    // The width of a chip that is as wide as its content.
    static qreal chipWidth(const QString& name, qreal horizontalPadding, qreal fontSize);

    const QString& name() const { return m_name; }
    Look look() const { return look(m_roleColor, m_colorType); }

    static constexpr qreal kFixedWidth = 100;

private:
    QString m_name;
    QString m_roleColor;
    std::optional<QString> m_colorType;
};

} // namespace orvo
