// The version check's answer, read with its own envelope handling before anything else of the
// client runs, and the installer file name made from the version it names. Checked besides the
// sanitizers: the reader refuses only with update::ApiException or JsonError; a result survives
// its own JSON form; an installer name is a plain Windows file name of our own pattern.
#include "fuzz_support.h"

#include "models/sys/update_api_exception.h"
#include "models/sys/version_check_result.h"

using namespace orvo;

namespace {

void checkInstallerName(const QString& version) {
    const std::optional<QString> name = VersionCheckResult::installerFileName(version);
    if (!name)
        return;
    fuzz::expect(name->startsWith(QLatin1String("orvo_update_")) && name->endsWith(QLatin1String(".exe")),
                 "an installer name of another pattern", *name);
    fuzz::expect(!name->contains(QLatin1String("..")), "an installer name with \"..\"", *name);
    for (const QChar c : *name)
        fuzz::expect(c.unicode() >= 0x20 && c.unicode() != 0x7f && !QStringLiteral("<>:\"/\\|?*").contains(c),
                     "an installer name with a character Windows refuses or reads as a path", *name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    std::optional<VersionCheckResult> result;
    try {
        result = VersionCheckResult::fromAnswer(200, bytes);
    } catch (const update::ApiException&) {
    } catch (const JsonError&) {
    }
    // Any other HTTP status is refused before the body is looked at.
    try {
        VersionCheckResult::fromAnswer(502, bytes);
        fuzz::fuzzFailure("an answer with HTTP 502 was read");
    } catch (const update::ApiException&) {
    }
    if (!result)
        return 0;
    fuzz::expect(VersionCheckResult::fromJson(result->toJson()) == *result,
                 "a result changes through its JSON form", QString::fromUtf8(bytes.left(400)));
    if (result->targetVersion)
        checkInstallerName(*result->targetVersion);
    return 0;
}
