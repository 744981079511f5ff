#pragma once

#include <QImage>
#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

// A frame that blurs and lightens what lies behind its content while the pointer is over it:
// entering eases a blur of 0 to 10 px and a white layer of 0 to 10 % in over 200 ms, leaving eases
// them out. The scene behind is captured once when a hover starts, so each step blurs that still
// picture, never live content.
class HoverContainer : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 200;
    static constexpr qreal kMaxBlur = 10;
    static constexpr qreal kMaxLightness = 0.1;

    explicit HoverContainer(QWidget* content, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // The blur sigma and the white layer's opacity drawn now.
    qreal blur() const { return m_progress * kMaxBlur; }
    qreal lightness() const { return m_progress * kMaxLightness; }
    QVariantAnimation* animation() { return &m_animation; }
    // The scene behind, as captured at the last hover start (null before the first).
    const QImage& backdrop() const { return m_backdrop; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void captureBackdrop();
    void animateTo(qreal target);

    QWidget* m_content;
    QVariantAnimation m_animation;
    qreal m_progress = 0;
    QImage m_backdrop;
    QImage m_blurred; // the backdrop at m_blurredSigma
    qreal m_blurredSigma = -1;
};

} // namespace orvo
