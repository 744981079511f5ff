#include "pages/friend/session_item_page.h"

namespace orvo {

SessionItemPage::SessionItemPage(const QString& sessionId, const QVariant& session, QWidget* parent)
    : PlaceholderPage(QStringLiteral("SessionItemPage"),
                      {{QStringLiteral("sessionId"), sessionId},
                       {QStringLiteral("session"),
                        session.isValid() ? std::optional<QString>(QString::fromLatin1(session.typeName()))
                                          : std::nullopt}},
                      nullptr, parent),
      m_session(session) {}

} // namespace orvo
