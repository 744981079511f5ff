#pragma once

#include <QFont>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

// One line of the user card: plain text (never markup) in a colour read at painting time, cut
// with an ellipsis at its width; at most `maxWidth` wide when that is above 0.
class CardText : public QWidget {
    Q_OBJECT
public:
    using ColorFn = std::function<QColor()>;

    CardText(QString text, int pixelSize, int weight, ColorFn color, int maxWidth = 0,
             QWidget* parent = nullptr, bool italic = false);

    const QString& text() const { return m_text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QFont m_font;
    ColorFn m_color;
    int m_maxWidth;
};

} // namespace orvo
