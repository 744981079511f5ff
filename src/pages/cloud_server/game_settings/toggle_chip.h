#pragma once

#include <QWidget>

namespace orvo {

// One choice of a multiple-choice setting: a painted chip that reports a click; the owner holds
// the selection and sets it back.
class ToggleChip : public QWidget {
    Q_OBJECT
public:
    explicit ToggleChip(QString label, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;

signals:
    void toggled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_label;
    bool m_selected = false;
};

} // namespace orvo
