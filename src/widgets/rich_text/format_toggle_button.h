#pragma once

#include "widgets/kit_drawing/line_icon.h"

#include <QAbstractButton>

namespace orvo {

// A formatting toggle of a rich-text toolbar: a line icon on a rounded square, filled with the
// primary colour while on and the hover colour under the pointer. It never takes the keyboard
// focus, so the editor keeps its selection while it is used.
class FormatToggleButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 28;
    static constexpr int kIconSize = 16;

    explicit FormatToggleButton(LineIcon icon, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineIcon m_icon;
};

} // namespace orvo
