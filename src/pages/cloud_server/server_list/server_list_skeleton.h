#pragma once

#include "widgets/form/tinted_icon.h"

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// What the server list shows while it loads: two placeholder cards with the real card's height,
// margins and layout, whose boxes shimmer between two fixed greys in every theme.
class ServerListSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kShimmerBase = 0xFFE0E0E0;
    static constexpr QRgb kShimmerHighlight = 0xFFF5F5F5;

    explicit ServerListSkeleton(QWidget* parent = nullptr);
    PlaceholderAnimation& animation() const { return *m_animation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCard(QPainter& p, const QRect& card) const;

    PlaceholderAnimation* m_animation;
    // Tinted renderings are cached per colour and size, so painting keeps them.
    mutable TintedIcon m_play;
    mutable TintedIcon m_stop;
    mutable TintedIcon m_chip;
    mutable TintedIcon m_memory;
    mutable TintedIcon m_storage;
};

} // namespace orvo
