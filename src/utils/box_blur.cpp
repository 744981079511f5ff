#include "utils/box_blur.h"

#include <array>
#include <cmath>
#include <vector>

namespace orvo {

namespace {

// Box widths whose three passes together have the variance of a Gaussian of `sigma`.
std::array<int, 3> boxWidths(qreal sigma) {
    const qreal ideal = std::sqrt(12.0 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = std::round((12.0 * sigma * sigma - 3.0 * lower * lower - 12.0 * lower - 9.0) /
                               (-4.0 * lower - 4.0));
    std::array<int, 3> widths{};
    for (int i = 0; i < 3; ++i)
        widths[size_t(i)] = i < m ? lower : upper;
    return widths;
}

// One box pass of radius `r` over `count` pixels `stride` apart, from `in` to `out` (4 channels).
void boxLine(const QRgb* in, QRgb* out, int count, int stride, int r) {
    const int width = 2 * r + 1;
    std::array<int, 4> sum{};
    auto add = [&sum](QRgb c, int sign) {
        sum[0] += sign * qAlpha(c);
        sum[1] += sign * qRed(c);
        sum[2] += sign * qGreen(c);
        sum[3] += sign * qBlue(c);
    };
    auto at = [&](int i) { return in[std::clamp(i, 0, count - 1) * stride]; };
    for (int i = -r; i <= r; ++i)
        add(at(i), 1);
    for (int i = 0; i < count; ++i) {
        out[i * stride] = qRgba(sum[1] / width, sum[2] / width, sum[3] / width, sum[0] / width);
        add(at(i + r + 1), 1);
        add(at(i - r), -1);
    }
}

} // namespace

QImage boxBlurred(const QImage& image, qreal sigma) {
    if (sigma < 0.5 || image.isNull())
        return image;
    QImage a = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage b(a.size(), a.format());
    b.setDevicePixelRatio(a.devicePixelRatio());
    const int w = a.width();
    const int h = a.height();
    const int stride = int(a.bytesPerLine() / 4);
    for (const int box : boxWidths(sigma)) {
        const int r = (box - 1) / 2;
        auto* src = reinterpret_cast<const QRgb*>(a.constBits());
        auto* dst = reinterpret_cast<QRgb*>(b.bits());
        for (int y = 0; y < h; ++y)
            boxLine(src + y * stride, dst + y * stride, w, 1, r);
        src = reinterpret_cast<const QRgb*>(b.constBits());
        dst = reinterpret_cast<QRgb*>(a.bits());
        for (int x = 0; x < w; ++x)
            boxLine(src + x, dst + x, h, stride, r);
    }
    return a;
}

} // namespace orvo
