#pragma once

#include <QString>

namespace orvo {

struct ServerDatabase;

// The JDBC connection text of a database, one line built from its fields exactly as they are
// (no escaping or encoding: users paste it as it is), with its password, empty when it has none.
QString jdbcConnectionText(const ServerDatabase& database);
// The same text with the password shown as one "•" per UTF-16 unit, for display.
QString maskedJdbcConnectionText(const ServerDatabase& database);
// One "•" per UTF-16 unit of `password`.
QString maskedPassword(const QString& password);

} // namespace orvo
