#pragma once

#include "widgets/image_picker/image_file_picker.h"

#include <QList>
#include <stdexcept>

namespace orvo::test {

// A file picker that answers `answer` (empty: cancelled) or fails with `failure`, and records
// every request.
class FakeFilePicker final : public ImageFilePicker {
public:
    QCoro::Task<QString> pickFile(QPointer<QWidget>, FilePickRequest request) override {
        requests << request;
        asked << request.extensions;
        if (!failure.isEmpty())
            throw std::runtime_error(failure.toStdString());
        co_return answer;
    }
    QString answer;
    QString failure;
    QList<FilePickRequest> requests;
    QList<QStringList> asked;
};

} // namespace orvo::test
