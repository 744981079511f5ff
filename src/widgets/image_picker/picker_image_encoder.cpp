#include "widgets/image_picker/picker_image_encoder.h"

#include "widgets/image_picker/crop_math.h"
#include "widgets/image_picker/texts.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QImageReader>
#include <QImageWriter>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

namespace orvo {

QByteArray PickerImageEncoder::sniff(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

PickerImageEncoder::Target PickerImageEncoder::targetFor(const QByteArray& sniffedFormat) {
    const QByteArray f = sniffedFormat.toLower();
    if (f == "jpeg" || f == "jpg")
        return {"jpeg", 100};
    if (f == "bmp" || f == "ico")
        return {f, -1};
    return {"png", -1};
}

QCoro::Task<QImage> PickerImageEncoder::decode(QByteArray bytes) {
    QFuture<QImage> future = QtConcurrent::run([bytes = std::move(bytes)] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        return reader.read();
    });
    co_return co_await future;
}

QByteArray PickerImageEncoder::cropAndEncodeNow(const QImage& source, int quarterTurns,
                                                const QRect& turnedRect, const Target& target) {
    if (source.isNull())
        throw CropError(image_picker_texts::kUnreadableImage.toStdString());
    const QRect rect = CropMath::sourceRect(turnedRect, source.size(), quarterTurns) & source.rect();
    if (rect.isEmpty())
        throw CropError(image_picker_texts::kEmptySelection.toStdString());
    QImage piece = source.copy(rect);
    if (quarterTurns % 4 != 0)
        piece = piece.transformed(QTransform().rotate(90.0 * (quarterTurns % 4)));
    if (target.format == "jpeg" && piece.hasAlphaChannel())
        piece = piece.convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, target.format);
    if (target.quality >= 0)
        writer.setQuality(target.quality);
    if (!writer.write(piece))
        throw CropError((image_picker_texts::kEncodeFailed + QStringLiteral(" (") + writer.errorString() +
                         QStringLiteral(")"))
                            .toStdString());
    return out;
}

QCoro::Task<QByteArray> PickerImageEncoder::cropAndEncode(QImage source, int quarterTurns, QRect turnedRect,
                                                          Target target) {
    // The failure travels back as a text: exceptions do not cross the thread pool's futures here.
    struct Outcome {
        QByteArray bytes;
        QString error;
    };
    QFuture<Outcome> future =
        QtConcurrent::run([source = std::move(source), quarterTurns, turnedRect, target] {
            Outcome o;
            try {
                o.bytes = cropAndEncodeNow(source, quarterTurns, turnedRect, target);
            } catch (const std::exception& e) {
                o.error = QString::fromUtf8(e.what());
            }
            return o;
        });
    const Outcome outcome = co_await future;
    if (!outcome.error.isEmpty())
        throw CropError(outcome.error.toStdString());
    co_return outcome.bytes;
}

} // namespace orvo
