#pragma once

#include <QAbstractButton>

namespace orvo {

// The kit's check box: a rounded square, filled with the primary colour and a white check mark
// while set, otherwise outlined in the secondary text colour. Clicks and Space toggle it;
// toggled() reports the new value.
class AppCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppCheckBox(QWidget* parent = nullptr);

    QSize sizeHint() const override { return QSize(24, 24); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
