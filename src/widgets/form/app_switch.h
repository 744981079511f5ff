#pragma once

#include <QWidget>

namespace orvo {

// An on/off switch in the primary colour. A click, Space or Enter asks for the other state through
// changed(); the switch keeps showing its state until the owner passes the new one with
// setChecked(). Disabled (QWidget's enabled state), it takes no input.
class AppSwitch : public QWidget {
    Q_OBJECT
public:
    explicit AppSwitch(QWidget* parent = nullptr);

    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

    QSize sizeHint() const override { return {44, 24}; }

signals:
    void changed(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_checked = false;
    bool m_pressed = false;
};

} // namespace orvo
