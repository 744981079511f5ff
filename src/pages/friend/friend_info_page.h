#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the friend tabs page until that screen is built.
class FriendInfoPage : public PlaceholderPage {
    Q_OBJECT
public:
    FriendInfoPage(QWidget* child, const QString& activeTab, QWidget* parent = nullptr);
    QString activeTab() const { return argument(QStringLiteral("activeTab")).value_or(QString()); }
    void setActiveTab(const QString& activeTab);
};

} // namespace orvo
