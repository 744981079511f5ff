#pragma once

#include <QByteArray>

namespace orvo::test {

// True once `bytes` hold an HTTP answer's head and the whole body its Content-Length gives.
inline bool isCompleteHttpAnswer(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray head = bytes.left(end).toLower();
    const qsizetype at = head.indexOf("content-length: ");
    const qsizetype length = at < 0 ? 0 : head.mid(at + 16, head.indexOf('\r', at) - at - 16).toLongLong();
    return bytes.size() >= end + 4 + length;
}

} // namespace orvo::test
