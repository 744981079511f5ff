#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <optional>

namespace orvo {

// The chip of one channel role: the name on a tint of the role's colour, with fully rounded ends
// and a 1 px divider-coloured border; a two-colour gradient role draws tint and name in its
// gradient. Hovering shows the name.
class RoleTag : public QWidget {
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

    const QString& name() const { return m_name; }
    Look look() const { return look(m_roleColor, m_colorType); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr qreal kFixedWidth = 100;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont tagFont() const;

    QString m_name;
    QString m_roleColor;
    std::optional<QString> m_colorType;
    bool m_fixedWidth;
    qreal m_height;
    qreal m_padding;
    qreal m_fontSize;
};

} // namespace orvo
