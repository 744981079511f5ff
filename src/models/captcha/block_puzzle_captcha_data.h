#pragma once

#include "foundation/json.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvo {

// One slider puzzle from the backend: the background with its gap, the piece, and the token
// the check and the SMS request carry. The token is a secret of the session: never print it.
struct BlockPuzzleCaptchaData {
    QString originalImageBase64;
    QString jigsawImageBase64;
    QString token;

    // Absent or null keys give the empty text; a value that is not a text, or a body that is
    // not an object, fails (the dialog then keeps no captcha).
    static BlockPuzzleCaptchaData fromJson(const Json& j);

    // The picture bytes of a Base64 text; none for an empty or undecodable text.
    static std::optional<QByteArray> decodeImage(const QString& base64);
    std::optional<QByteArray> backgroundImage() const { return decodeImage(originalImageBase64); }
    std::optional<QByteArray> pieceImage() const { return decodeImage(jigsawImageBase64); }
};

} // namespace orvo
