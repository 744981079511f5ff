#pragma once

#include <QPointer>
#include <QWidget>

class QPainter;

namespace orvo {

// A row of a list of roles or members: a click on it reports clicked(), and while the pointer is
// over it the row is hovered and shows its trailing control (when it has one) at its right end.
class HoverRow : public QWidget {
    Q_OBJECT
public:
    bool isHovered() const { return m_hovered; }
    QWidget* trailing() const { return m_trailing; }

    // The background of a row: the selected colour, else the hover colour while hovered.
    static void paintFill(QPainter& painter, const QRect& row, bool selected, bool hovered);

signals:
    void clicked();

protected:
    // `insetX` is the room kept at the right of the trailing control.
    HoverRow(QWidget* trailing, int insetX, QWidget* parent);

    // Where the content may end: before the shown trailing control, else at the inset.
    int contentRight() const;

    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void placeTrailing();

    QPointer<QWidget> m_trailing;
    int m_insetX;
    bool m_hovered = false;
};

} // namespace orvo
