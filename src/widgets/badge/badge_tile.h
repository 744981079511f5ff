#pragma once

#include "widgets/badge/badge_hover_widget.h"

#include <QString>

namespace orvo {

class RemotePicture;

// One owned badge in the picker: an 80 × 80 tile with the picture over the title. Ticked it has a
// 2 px primary border, a light primary fill and a check mark at the top left; pointed at, a
// 1.5 px border and a lighter fill, and its content grows to 105 %. Worn badges carry a small
// "已装备" tag at the top right. A click reports the badge (the owner toggles the tick).
class BadgeTile : public BadgeHoverWidget {
    Q_OBJECT
public:
    BadgeTile(QString id, QString title, QString link, QWidget* parent = nullptr);

    const QString& badgeId() const { return m_id; }
    void setState(bool ticked, bool worn);
    bool isTicked() const { return m_ticked; }
    bool isWorn() const { return m_worn; }

    QSize sizeHint() const override { return {80, 80}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_id;
    QString m_title;
    bool m_ticked = false;
    bool m_worn = false;
    RemotePicture* m_picture;
};

// Paints a badge picture cropped to fill `box`, or, when it failed or has no address, the
// placeholder box with a picture icon. Shared by the badge widgets.
void paintBadgePicture(QPainter& painter, const RemotePicture& picture, const QRectF& box, bool brokenIcon);

} // namespace orvo
