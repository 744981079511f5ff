#include "os/windows/qt/windows_virtual_file_drag.h"

#include "os/windows/virtual_file_record.h"

#include <QMimeData>

namespace orvo::os {

void WindowsVirtualFileDrag::attach(QMimeData& data, const QString& name, const QByteArray& contents) const {
    const std::vector<std::uint8_t> record =
        win::fileGroupDescriptor(name.toStdWString(), std::uint64_t(contents.size()));
    data.setData(QString::fromLatin1(kDescriptorMime),
                 QByteArray(reinterpret_cast<const char*>(record.data()), qsizetype(record.size())));
    data.setData(QString::fromLatin1(kContentsMime), contents);
}

} // namespace orvo::os
