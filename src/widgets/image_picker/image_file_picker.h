#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace orvo {

// Asks the user for one file to open. The context's picker when one is registered (tests give a
// fake), else the native file dialog.
class ImageFilePicker {
public:
    virtual ~ImageFilePicker() = default;
    // One file with one of `extensions` (without the dot); empty when nothing was chosen.
    virtual QCoro::Task<QString> pickFile(QPointer<QWidget> context, QStringList extensions) = 0;

    static ImageFilePicker& instance();
};

class NativeImageFilePicker final : public ImageFilePicker {
public:
    QCoro::Task<QString> pickFile(QPointer<QWidget> context, QStringList extensions) override;
};

} // namespace orvo
