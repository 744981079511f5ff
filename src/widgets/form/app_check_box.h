#pragma once

#include <QAbstractButton>
#include <QColor>
#include <functional>

namespace orvo {

// The kit's check box: a rounded square, filled with the primary colour and a white check mark
// while set, otherwise outlined in the secondary text colour. Clicks and Space toggle it;
// toggled() reports the new value.
class AppCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppCheckBox(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(24, 24); }
    // The outline of the unset box, read at painting time (default: the secondary text colour).
    void setOutlineColor(std::function<QColor()> color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QColor()> m_outline;
};

} // namespace orvo
