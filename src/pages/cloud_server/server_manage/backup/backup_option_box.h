#pragma once

#include <QWidget>
#include <functional>

namespace orvo {

// One option of the backup dialogs: a title (medium weight) above its help text and, at the
// right, the control that holds the value, in a box of the card colour at 70 % with a
// divider-colour border (corners of 8 px). With `onTap` a press anywhere on the box outside the
// control runs it, under a pointing hand.
class BackupOptionBox : public QWidget {
    Q_OBJECT
public:
    BackupOptionBox(const QString& title, const QString& help, QWidget* control, QWidget* parent = nullptr);

    void setOnTap(std::function<void()> onTap);
    // A tap on the box, as the pointer gives one.
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace orvo
