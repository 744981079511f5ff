#pragma once

#include "widgets/form/tinted_icon.h"

#include <QAbstractButton>
#include <functional>

namespace orvo {

// A flat button of a glyph and a text in one colour (asked at every painting, so it follows the
// theme); the hand cursor and a faint hover fill.
class GlyphTextButton : public QAbstractButton {
    Q_OBJECT
public:
    GlyphTextButton(const QIcon& icon, const QString& text, std::function<QColor()> color,
                    QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TintedIcon m_glyph;
    std::function<QColor()> m_color;
    bool m_hovered = false;
};

} // namespace orvo
