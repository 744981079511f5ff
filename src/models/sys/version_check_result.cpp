#include "models/sys/version_check_result.h"

#include "models/sys/update_api_exception.h"

namespace orvo {

namespace {

const QString kStatusFailed = QStringLiteral("网络请求失败，状态码: ");
constexpr qsizetype kMaxVersionLength = 64;
const QString kForbidden = QStringLiteral("<>:\"/\\|?*");

} // namespace

VersionCheckResult VersionCheckResult::fromJson(const Json& j) {
    VersionCheckResult r;
    r.isUpdate = readBool(j, "isUpdate", false);
    r.targetVersion = readOptString(j, "targetVersion");
    r.content = readOptString(j, "content");
    return r;
}

VersionCheckResult VersionCheckResult::fromAnswer(int httpStatus, const QByteArray& body) {
    if (httpStatus != 200)
        throw update::ApiException(kStatusFailed + QString::number(httpStatus));
    const Json answer = parseJson(body);
    if (!answer.is_object())
        throw JsonError("", "the answer should be an object but is " + std::string(answer.type_name()));
    // Both are required, also on success.
    const qint64 status = requireInt(answer, "status");
    const QString message = requireString(answer, "message");
    if (status != 200)
        throw update::ApiException(message);
    const Json& value = hasValue(answer, "body") ? answer["body"] : answer;
    if (!value.is_object())
        return VersionCheckResult{};
    return fromJson(value);
}

std::optional<QString> VersionCheckResult::installerFileName(const QString& targetVersion) {
    if (targetVersion.size() > kMaxVersionLength || targetVersion.contains(QStringLiteral("..")))
        return std::nullopt;
    for (const QChar c : targetVersion)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kForbidden.contains(c))
            return std::nullopt;
    // Windows drops a trailing dot or space, so the file started would not be the file named.
    if (targetVersion.endsWith(QLatin1Char('.')) || targetVersion.endsWith(QLatin1Char(' ')))
        return std::nullopt;
    return QStringLiteral("orvo_update_") + targetVersion + QStringLiteral(".exe");
}

Json VersionCheckResult::toJson() const {
    Json j{{"isUpdate", isUpdate}};
    if (targetVersion)
        j["targetVersion"] = *targetVersion;
    if (content)
        j["content"] = *content;
    return j;
}

} // namespace orvo
