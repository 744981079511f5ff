#include "foundation/json.h"
#include "services/api_exception.h"
#include "services/platform/desktop/api_service_io.h"
#include "utils/client_error.h"
#include "utils/error_text.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(ErrorText, EachKindOfFailureGivesItsText) {
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {std::make_exception_ptr(ApiException(QStringLiteral("无权限"), false)), QStringLiteral("无权限")},
        {std::make_exception_ptr(ClientError(QStringLiteral("节点未启动"))),
         QStringLiteral("Exception: 节点未启动")},
        {std::make_exception_ptr(ClientError(QStringLiteral("节点未启动"), true)),
         QStringLiteral("节点未启动")},
        {std::make_exception_ptr(JsonError("name", "missing")),
         QString::fromUtf8(JsonError("name", "missing").what())},
        {std::make_exception_ptr(HttpError(QStringLiteral("Connection refused"),
                                           QNetworkReply::ConnectionRefusedError, false, false)),
         QStringLiteral("Connection refused")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorText(c.error), c.text);
}
