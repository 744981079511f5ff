#pragma once

#include "foundation/json.h"
#include "widgets/popup/popup_overlay.h"

namespace orvo {

// One badge as a 20 × 20 picture; while the pointer rests on it a card floats 20 px above it,
// 150 wide: the picture at 50 × 50, the title, the introduction when there is one, and
// "获得时间: " with the date obtained. The badge comes as a map with "link", "title",
// "introduction" and "createTime" (an ISO-8601 text); every text is shown as plain text.
class BadgeTooltip : public PopupOverlay {
    Q_OBJECT
public:
    struct Fields {
        QString link;
        QString title;
        QString introduction;
        QString createTime;
        // "获得时间: yyyy-MM-dd" in local time; empty without a readable time.
        QString obtainedLine() const;
    };

    explicit BadgeTooltip(const Json& badge, QWidget* parent = nullptr);

    // The badge map read with its defaults: "未知徽章" without a title, empty texts otherwise.
    static Fields read(const Json& badge);
    const Fields& fields() const { return m_fields; }

private:
    Fields m_fields;
};

} // namespace orvo
