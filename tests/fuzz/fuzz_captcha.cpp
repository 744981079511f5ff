// The slider captcha's answers: the puzzle (two Base64 pictures and the session's captcha
// token) and the verdict on a position, read from the envelope's body. Checked besides the
// sanitizers: the readers refuse a body only with JsonError; a decoded picture is what its
// Base64 text says; only the JSON true counts as solved.
#include "fuzz_support.h"

#include "models/captcha/block_puzzle_captcha_data.h"
#include "models/captcha/captcha_check_result.h"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Json body;
    try {
        body = parseJson(fuzz::bytes(data, size));
    } catch (const JsonError&) {
        return 0;
    }

    const bool accepted = CaptchaCheckResult::accepted(body);
    const bool solved = body.is_object() && body.contains("result") && body["result"] == Json(true);
    fuzz::expect(accepted == solved, "the verdict is not exactly {\"result\": true}", dumpJsonText(body));

    try {
        const BlockPuzzleCaptchaData puzzle = BlockPuzzleCaptchaData::fromJson(body);
        for (const QString& text : {puzzle.originalImageBase64, puzzle.jigsawImageBase64}) {
            const std::optional<QByteArray> image = BlockPuzzleCaptchaData::decodeImage(text);
            if (!image)
                continue;
            fuzz::expect(!image->isEmpty(), "a picture decoded to nothing", text);
            fuzz::expect(QByteArray::fromBase64(text.trimmed().toLatin1()) == *image,
                         "a picture does not match its Base64 text", text);
        }
        puzzle.backgroundImage();
        puzzle.pieceImage();
    } catch (const JsonError&) {
    }
    return 0;
}
