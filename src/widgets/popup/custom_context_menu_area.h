#pragma once

#include "widgets/popup/custom_context_menu.h"

#include <QPointer>
#include <QWidget>

namespace orvo {

// Shows its child; a press of the right mouse button on it (one the child does not take itself)
// opens the context menu of its builder at the pointer.
class CustomContextMenuArea : public QWidget {
    Q_OBJECT
public:
    CustomContextMenuArea(QWidget* child, ContextMenuBuilder builder,
                          int menuWidth = ContextMenuPanel::kDefaultWidth, QWidget* parent = nullptr);

    QWidget* child() const { return m_child; }
    void setBuilder(ContextMenuBuilder builder) { m_builder = std::move(builder); }
    void setMenuWidth(int width) { m_menuWidth = width; }

    // Opens the menu at a global position, as a right click there does.
    void openMenu(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QWidget> m_child;
    ContextMenuBuilder m_builder;
    int m_menuWidth;
};

} // namespace orvo
