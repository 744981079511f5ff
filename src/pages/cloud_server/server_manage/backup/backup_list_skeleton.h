#pragma once

#include "pages/cloud_server/server_manage/list_card_skeleton.h"

namespace orvo {

// The backups page while its list loads: three cards of three columns and four buttons.
class BackupListSkeleton : public ListCardSkeleton {
    Q_OBJECT
public:
    explicit BackupListSkeleton(QWidget* parent = nullptr)
        : ListCardSkeleton(Shape{3, {120, 80, 150}, 4}, parent) {
        setObjectName(QStringLiteral("BackupListSkeleton"));
    }
};

} // namespace orvo
