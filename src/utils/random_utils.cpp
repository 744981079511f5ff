#include "utils/random_utils.h"

#include <QRandomGenerator>

namespace orvo {

QString RandomUtils::generateRandomString() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    constexpr int kSize = sizeof(kAlphabet) - 1;
    QString out;
    for (int i = 0; i < 4; ++i)
        out += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(kSize)]);
    return out;
}

} // namespace orvo
