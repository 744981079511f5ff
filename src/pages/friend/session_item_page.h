#pragma once

#include "widgets/placeholder_page.h"

#include <QVariant>

namespace orvo {

// Stands in for one conversation page until that screen is built.
class SessionItemPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SessionItemPage(const QString& sessionId, const QVariant& session = {},
                             QWidget* parent = nullptr);
    const QVariant& session() const { return m_session; }

private:
    QVariant m_session;
};

} // namespace orvo
