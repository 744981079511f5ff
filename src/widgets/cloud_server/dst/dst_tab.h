#pragma once

#include <QWidget>
#include <functional>

namespace orvo {

// A tab button of the editor: the highlight gradient with grain while selected, dark wood
// otherwise. A click always calls onTap, also on the selected tab. Its height is its place's.
class DSTTab : public QWidget {
    Q_OBJECT
public:
    DSTTab(QString label, bool selected, std::function<void()> onTap, int width, QWidget* parent = nullptr);

    const QString& label() const { return m_label; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    void tap();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_label;
    bool m_selected;
    std::function<void()> m_onTap;
};

} // namespace orvo
