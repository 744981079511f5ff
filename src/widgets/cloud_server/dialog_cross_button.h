#pragma once

#include <QAbstractButton>

namespace orvo {

// The cross in a dialog's header that closes it: the close glyph in the secondary text colour,
// the text colour on a hover shade while the pointer is over it.
class DialogCrossButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit DialogCrossButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_hovered = false;
};

} // namespace orvo
