#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading look of the HTML content dialog: a heading block and eight paragraphs of bars in
// the divider colour, pulsing between 30 % and 90 % opacity (1 s each way) while shown.
class HtmlContentSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit HtmlContentSkeleton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    bool isPulsing() const;
    // The opacity the bars are drawn with now.
    qreal opacity() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
