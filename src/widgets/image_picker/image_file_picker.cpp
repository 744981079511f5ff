#include "widgets/image_picker/image_file_picker.h"

#include "app/app_context.h"
#include "widgets/image_picker/texts.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace orvo {

FilePickRequest FilePickRequest::picture(QStringList extensions) {
    return FilePickRequest{QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                           std::move(extensions), false};
}

ImageFilePicker& ImageFilePicker::instance() {
    AppContext& context = AppContext::current();
    if (auto* picker = context.find<ImageFilePicker>())
        return *picker;
    return context.provide<ImageFilePicker>(std::make_unique<NativeImageFilePicker>());
}

QCoro::Task<QString> NativeImageFilePicker::pickFile(QPointer<QWidget> context, FilePickRequest request) {
    QStringList patterns;
    for (const QString& e : request.extensions)
        patterns << QStringLiteral("*.") + e;
    QStringList filters{QStringLiteral("(%1)").arg(patterns.join(u' '))};
    if (request.allFilesToo)
        filters << image_picker_texts::kAllFilesFilter;
    co_return QFileDialog::getOpenFileName(context ? context->window() : nullptr, request.title,
                                           request.startFolder, filters.join(QStringLiteral(";;")));
}

} // namespace orvo
