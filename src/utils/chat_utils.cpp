#include "utils/chat_utils.h"

#include "api/file/file_api.h"
#include "app/app_context.h"
#include "utils/chat_image_folder.h"
#include "utils/image_source.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace orvo {

namespace {

const Json* imageValue(const Json& op) {
    if (!op.is_object())
        return nullptr;
    const auto insert = op.find("insert");
    if (insert == op.end() || !insert->is_object())
        return nullptr;
    const auto image = insert->find("image");
    return image == insert->end() ? nullptr : &*image;
}

} // namespace

bool ChatUtils::containsImage(const Json& ops) {
    if (!ops.is_array())
        return false;
    for (const Json& op : ops)
        if (imageValue(op))
            return true;
    return false;
}

QString ChatUtils::uploadablePath(const AppConfig& config, const QString& value) {
    const QString path = localPathFromImageAddress(value);
    if (path.isEmpty())
        return {};
    const QString folder = QFileInfo(chatImageFolder(config)).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (folder.isEmpty() || canonical.isEmpty() || !file.isFile() ||
        QFileInfo(canonical).absolutePath() != folder)
        return {};
    return canonical;
}

QCoro::Task<Json> ChatUtils::processMessage(Json ops) {
    Json out = Json::array();
    if (!ops.is_array())
        co_return out;
    const AppConfig& config = AppContext::current().config();
    for (Json& op : ops) {
        const Json* value = imageValue(op);
        if (!value) {
            out.push_back(std::move(op));
            continue;
        }
        if (!value->is_string())
            throw std::runtime_error("the image of a message is not a text");
        const QString path = uploadablePath(config, toQString(*value));
        if (path.isEmpty()) {
            out.push_back(std::move(op));
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
        // One byte past the limit is enough for the upload client to refuse it with its notice.
        QByteArray bytes = file.read(FileApi::kMaxImageBytes + 1);
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
        file.close();
        QCoro::Task<ImageUpload> upload = FileApi::instance().uploadImageData(std::move(bytes));
        const ImageUpload answer = co_await std::move(upload);
        if (answer.stored())
            op["insert"]["image"] = answer.address;
        out.push_back(std::move(op));
    }
    co_return out;
}

} // namespace orvo
