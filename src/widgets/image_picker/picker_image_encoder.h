#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QRect>
#include <stdexcept>

namespace orvo {

// A crop that could not be made; the message is shown after "图片裁剪失败: ".
class CropError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the picker reads picked files and encodes cropped pictures. Formats are always told from
// the bytes, never from the file name.
class PickerImageEncoder {
public:
    struct Target {
        QByteArray format; // as QImageWriter names it
        int quality = -1;  // -1: the writer's default
        bool operator==(const Target&) const = default;
    };

    // The format QImageReader recognises in the bytes ("png", "jpeg", "gif", …), empty when none.
    static QByteArray sniff(const QByteArray& bytes);
    // The encoding of a crop: the source's own format when it is JPEG (quality 100), BMP or ICO,
    // else PNG.
    static Target targetFor(const QByteArray& sniffedFormat);

    // Decodes the bytes (the first frame of animations) on the thread pool; a null image when they
    // are no readable image.
    static QCoro::Task<QImage> decode(QByteArray bytes);
    // Cuts `turnedRect` (pixels of the source after `quarterTurns` clockwise quarter turns) out of
    // the source at its own resolution, turns it, and encodes it, on the thread pool. Raises
    // CropError.
    static QCoro::Task<QByteArray> cropAndEncode(QImage source, int quarterTurns, QRect turnedRect,
                                                 Target target);
    // The same work, synchronous (what the thread pool runs).
    static QByteArray cropAndEncodeNow(const QImage& source, int quarterTurns, const QRect& turnedRect,
                                       const Target& target);
};

} // namespace orvo
