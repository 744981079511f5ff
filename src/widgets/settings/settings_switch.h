#pragma once

#include <QAbstractButton>

namespace orvo {

// An on/off switch in the primary colour; it moves at once when pressed.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsSwitch(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {44, 24}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
