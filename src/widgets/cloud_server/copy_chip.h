#pragma once

#include "widgets/form/tinted_icon.h"

#include <QString>
#include <QWidget>

namespace orvo {

class CustomTooltip;

// A value that copies itself: the text (cut with an ellipsis when there is no room) and a small
// copy icon, under the hint "点击复制". A click puts the value alone on the clipboard and shows
// "已复制: " + the value.
class CopyChip : public QWidget {
    Q_OBJECT
public:
    explicit CopyChip(QString value, QWidget* parent = nullptr);

    QString value() const { return m_value; }
    // The chip wrapped in its hint: the widget to place.
    CustomTooltip* withTooltip();
    void copy();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QFont valueFont() const;

    QString m_value;
    TintedIcon m_icon;
};

} // namespace orvo
