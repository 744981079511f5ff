#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading look of the channel basics pages: left-aligned blocks in the divider colour at 18 %,
// pulsing gently while shown.
class BasicSettingsSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit BasicSettingsSkeleton(QWidget* parent = nullptr);

    struct Block {
        QRectF rect;
        qreal radius;
    };
    // The blocks for `width`, top to bottom.
    static QList<Block> blocks(qreal width);
    PlaceholderAnimation& pulse() const { return *m_pulse; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
