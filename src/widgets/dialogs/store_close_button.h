#pragma once

#include "widgets/form/tinted_icon.h"

#include <QAbstractButton>
#include <functional>

namespace orvo {

// The circular close button of the store and of its dialogs: 44 across, a close icon in the text
// colour (white on the dark theme), a border and fill that follow the hover state. A tap runs the
// given action.
class StoreCloseButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 44;

    explicit StoreCloseButton(std::function<void()> onTap, QWidget* parent = nullptr);
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TintedIcon m_icon;
    bool m_hovered = false;
};

} // namespace orvo
