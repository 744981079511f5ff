#pragma once

#include <QWidget>
#include <functional>

namespace orvo {

// The editor's stepping arrow, 24 × 44. Disabled it takes no clicks and follows no hover; its
// hover flag then keeps the value it had, and the disabled look wins.
class DSTArrowButton : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{24, 44};

    DSTArrowButton(bool isLeft, std::function<void()> onTap, bool disabled, QWidget* parent = nullptr);

    bool isLeft() const { return m_isLeft; }
    bool isDisabled() const { return m_disabled; }
    void setDisabled(bool disabled);
    bool isHovered() const { return m_hovered; }
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

    QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_isLeft;
    std::function<void()> m_onTap;
    bool m_disabled;
    bool m_hovered = false;
};

} // namespace orvo
