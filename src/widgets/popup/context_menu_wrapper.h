#pragma once

#include <QPointer>
#include <QWidget>

namespace orvo {

// Placed around the application's content; shows its child unchanged (the child fills it).
class ContextMenuWrapper : public QWidget {
    Q_OBJECT
public:
    explicit ContextMenuWrapper(QWidget* child, QWidget* parent = nullptr);

    QWidget* child() const { return m_child; }

private:
    QPointer<QWidget> m_child;
};

} // namespace orvo
