#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// One integration package card while the packages load, in three bands: the body (title bar with
// a disc, author line, introduction block, two short bars), a strip in the page background with
// the vote bars, and a strip in the fixed dark colour with the verdict bar.
class IntegrationCardSkeleton : public QWidget {
    Q_OBJECT
public:
    IntegrationCardSkeleton(int width, int height, QWidget* parent = nullptr);

    PlaceholderAnimation& pulse() const { return *m_pulse; }

    QSize sizeHint() const override { return m_size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize m_size;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
