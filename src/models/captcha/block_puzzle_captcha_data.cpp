#include "models/captcha/block_puzzle_captcha_data.h"

namespace orvo {

BlockPuzzleCaptchaData BlockPuzzleCaptchaData::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("the captcha should be an object but is ") + j.type_name());
    BlockPuzzleCaptchaData d;
    d.originalImageBase64 = readString(j, "originalImageBase64");
    d.jigsawImageBase64 = readString(j, "jigsawImageBase64");
    d.token = readString(j, "token");
    return d;
}

std::optional<QByteArray> BlockPuzzleCaptchaData::decodeImage(const QString& base64) {
    const QByteArray text = base64.trimmed().toLatin1();
    if (text.isEmpty())
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

} // namespace orvo
