#include "widgets/image_picker/image_file_picker.h"

#include "app/app_context.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace orvo {

ImageFilePicker& ImageFilePicker::instance() {
    AppContext& context = AppContext::current();
    if (auto* picker = context.find<ImageFilePicker>())
        return *picker;
    return context.provide<ImageFilePicker>(std::make_unique<NativeImageFilePicker>());
}

QCoro::Task<QString> NativeImageFilePicker::pickFile(QPointer<QWidget> context, QStringList extensions) {
    QStringList patterns;
    for (const QString& e : extensions)
        patterns << QStringLiteral("*.") + e;
    const QString filter = QStringLiteral("(%1)").arg(patterns.join(u' '));
    co_return QFileDialog::getOpenFileName(context ? context->window() : nullptr, QString(),
                                           QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                           filter);
}

} // namespace orvo
