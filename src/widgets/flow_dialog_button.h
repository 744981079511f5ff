#pragma once

#include <QAbstractButton>

namespace orvo {

// The action buttons of in-window dialogs: "primary" filled in the primary colour, otherwise
// outlined. Colours are read from the theme at drawing time.
class FlowDialogButton : public QAbstractButton {
    Q_OBJECT
public:
    FlowDialogButton(const QString& text, bool primary, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_primary;
};

} // namespace orvo
