#pragma once

#include "widgets/form/dropdown_option.h"

#include <QElapsedTimer>
#include <QFont>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

namespace orvo {

// The entries of an open drop-down menu, painted in one widget: the current value's entry filled
// with the primary colour at 10 % and its label in primary at weight 600, a hovered entry filled
// with the dialog hover colour at weight 500. Hover fills fade over 100 ms.
class DropdownMenuList : public QWidget {
    Q_OBJECT
public:
    DropdownMenuList(DropdownOptions options, std::optional<QString> current, QWidget* parent = nullptr);

    const DropdownOptions& options() const { return m_options; }
    int hoveredIndex() const { return m_hovered; }
    QRect entryRect(int index) const;
    int entryAt(QPoint pos) const;
    QSize sizeHint() const override;
    // Its whole height, so that a scroll area around it scrolls instead of squeezing it.
    QSize minimumSizeHint() const override;

signals:
    void chosen(const QString& value);
    void cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setHovered(int index);
    void revealHovered();
    void tick();

    DropdownOptions m_options;
    std::optional<QString> m_current;
    int m_hovered = -1;
    int m_pressed = -1;
    std::vector<qreal> m_fill; // hover fill per entry, 0..1
    QTimer m_fade;
    QElapsedTimer m_clock;
    QFont m_regular;
    QFont m_medium;
    QFont m_bold;
    int m_entryHeight = 0;
};

} // namespace orvo
