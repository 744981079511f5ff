#pragma once

#include <QLabel>

namespace orvo {

// A word-wrapped plain-text label that measures its text once per width: a form of many fields
// asks each label for its height at the same few widths again and again while it lays out, and
// every question to a plain label lays the whole text out anew. Meant for texts set once.
class MeasuredLabel : public QLabel {
public:
    MeasuredLabel(const QString& text, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void forget() const;

    mutable QSize m_sizeHint;
    mutable QSize m_minimumSizeHint;
    mutable int m_widths[2] = {-1, -1};
    mutable int m_heights[2] = {0, 0};
    mutable int m_next = 0;
    mutable QString m_measured; // the text the figures belong to
};

} // namespace orvo
