#include "pages/cloud_server/server_manage/database/jdbc_text.h"

#include "models/cloud_server/server_database.h"
#include "pages/cloud_server/server_manage/database/texts.h"

namespace orvo {

namespace {

QString jdbcWith(const ServerDatabase& d, const QString& password) {
    return QStringLiteral("jdbc:mysql://") + d.host.address + u':' + QString::number(d.host.port) + u'/' +
           d.name + QStringLiteral("?user=") + d.username + QStringLiteral("&password=") + password +
           QStringLiteral("&useUnicode=true&characterEncoding=utf-8&useSSL=false");
}

QString passwordOf(const ServerDatabase& d) {
    return d.password ? d.password->password : QString();
}

} // namespace

QString maskedPassword(const QString& password) {
    return database_texts::kMask.repeated(password.size());
}

QString jdbcConnectionText(const ServerDatabase& database) {
    return jdbcWith(database, passwordOf(database));
}

QString maskedJdbcConnectionText(const ServerDatabase& database) {
    return jdbcWith(database, maskedPassword(passwordOf(database)));
}

} // namespace orvo
