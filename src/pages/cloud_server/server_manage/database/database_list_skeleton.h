#pragma once

#include "pages/cloud_server/server_manage/list_card_skeleton.h"

namespace orvo {

// The databases page while its list loads: four cards of four columns and two buttons.
class DatabaseListSkeleton : public ListCardSkeleton {
    Q_OBJECT
public:
    explicit DatabaseListSkeleton(QWidget* parent = nullptr)
        : ListCardSkeleton(Shape{4, {120, 120, 120, 120}, 2}, parent) {
        setObjectName(QStringLiteral("DatabaseListSkeleton"));
    }
};

} // namespace orvo
