#pragma once

#include <QFont>
#include <QWidget>

namespace orvo {

// The box of a hover hint: takes no input, so what lies beneath stays usable. Larger than its box by
// shadowMargin() on every side.
class TooltipBubble : public QWidget {
    Q_OBJECT
public:
    explicit TooltipBubble(const QString& text, QWidget* parent = nullptr);

    static int shadowMargin();
    // The box for the text, wrapped at `maxWidth` when it is longer.
    QSize boxSize(int maxWidth);
    void setBoxGeometry(const QRect& box);
    QRect boxGeometry() const;
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    QRect m_textRect; // in box coordinates
};

} // namespace orvo
