#pragma once

#include <QWidget>

class QVBoxLayout;

namespace orvo {

// The rounded card of an in-window dialog, drawn in the theme's dialog colour with a soft
// shadow; its content goes into `body()`.
class FlowDialogCard : public QWidget {
    Q_OBJECT
public:
    explicit FlowDialogCard(int contentWidth, QWidget* parent = nullptr);
    QVBoxLayout* body() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_content;
};

} // namespace orvo
