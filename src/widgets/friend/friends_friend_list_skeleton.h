#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>
#include <chrono>

namespace orvo {
class PlaceholderAnimation;
}

namespace orvo::friends {

// The placeholder of the friend lists that load page by page: rows that do not scroll, shaped
// like the list's rows (a round avatar, a name bar whose width cycles over three lengths, a
// shorter second bar and the block of the row's control at the right), in the divider colour.
// The friend multi-select dialog's is still, with a check box block; the friend picker's pulses
// (the colour's opacity from 0.08 to 0.15 and back, ease-in-out, 1500 ms each way) with an
// invite button block.
class FriendListSkeleton : public QWidget {
    Q_OBJECT
public:
    struct Style {
        int rows;
        int rowHeight;
        QSizeF control;
        bool pulses;
    };
    static constexpr Style kMultiSelect{10, 56, QSizeF(18, 18), false};
    static constexpr Style kPicker{8, 60, QSizeF(64, 32), true};

    explicit FriendListSkeleton(Style style = kMultiSelect, QWidget* parent = nullptr);
    explicit FriendListSkeleton(QWidget* parent) : FriendListSkeleton(kMultiSelect, parent) {}

    struct Row {
        QRectF avatar, name, code, control;
    };
    // The blocks of row `index` for the current width.
    Row row(int index) const;
    const Style& style() const { return m_style; }
    // The pulse of the picker's flavour; null for the still one.
    PlaceholderAnimation* pulse() const { return m_pulse; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style m_style;
    PlaceholderAnimation* m_pulse = nullptr;
};

} // namespace orvo::friends
