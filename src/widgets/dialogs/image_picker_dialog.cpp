#include "widgets/dialogs/image_picker_dialog.h"

#include "api/file/file_api.h"
#include "api/file/texts.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "widgets/image_picker/gif_upload_card.h"
#include "widgets/image_picker/image_choice_card.h"
#include "widgets/image_picker/image_crop_card.h"
#include "widgets/image_picker/image_file_picker.h"
#include "widgets/image_picker/picker_image_encoder.h"
#include "widgets/image_picker/texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QCoro/QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace orvo {

namespace {

namespace t = image_picker_texts;

constexpr int kChoiceBarrierAlpha = 138; // black at 54 %
// The largest picked still image read at all: the crop has to fit the upload limit, and the
// source is held in memory once.
constexpr qint64 kMaxSourceBytes = 64 * 1024 * 1024;

OverlayHost* hostOf(QWidget* context) {
    if (OverlayHost* host = context ? OverlayHost::of(context) : nullptr)
        return host;
    return OverlayHost::current();
}

struct ReadResult {
    QByteArray bytes;
    QString error;
};

QCoro::Task<ReadResult> readFile(QString path) {
    QFuture<ReadResult> future = QtConcurrent::run([path] {
        ReadResult r;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            r.error = t::kFileUnreadable + file.errorString();
            return r;
        }
        r.bytes = file.readAll();
        return r;
    });
    co_return co_await future;
}

// The still-image path: pick, read, sniff and decode, then the crop dialog until it closes.
QCoro::Task<> pickStaticImage(QPointer<QWidget> context, ImagePickerDialog::ResultCallback onResult,
                              ImagePickerOptions options) {
    auto picking = ImageFilePicker::instance().pickFile(
        context, FilePickRequest::picture(ImagePickerDialog::stillExtensions()));
    const QString path = co_await std::move(picking);
    if (path.isEmpty() || !context)
        co_return;
    if (QFileInfo(path).size() > kMaxSourceBytes) {
        ToastManager::showError(texts::kUploadTooLarge);
        co_return;
    }
    auto reading = readFile(path);
    const ReadResult read = co_await std::move(reading);
    if (!context)
        co_return;
    if (!read.error.isEmpty()) {
        diag(read.error);
        co_return;
    }
    // What the bytes are, whatever the name says.
    const QByteArray format = PickerImageEncoder::sniff(read.bytes);
    if (format.isEmpty()) {
        diag(t::kUnreadableImage + QStringLiteral(": ") + QFileInfo(path).fileName());
        co_return;
    }
    auto decoding = PickerImageEncoder::decode(read.bytes);
    const QImage image = co_await std::move(decoding);
    if (!context)
        co_return;
    if (image.isNull()) {
        diag(t::kUnreadableImage + QStringLiteral(": ") + QFileInfo(path).fileName());
        co_return;
    }
    OverlayHost* host = hostOf(context);
    if (!host)
        co_return;
    auto* card = new ImageCropCard(image, PickerImageEncoder::targetFor(format), options.aspectRatio,
                                   options.withCircleUi, onResult);
    ModalOptions modal;
    modal.barrierDismissible = false;
    auto showing = host->showModal(card, modal);
    co_await std::move(showing);
}

// The GIF path: pick, show the upload dialog, read and upload the bytes unchanged.
QCoro::Task<> pickGifImage(QPointer<QWidget> context, ImagePickerDialog::ResultCallback onResult) {
    auto picking = ImageFilePicker::instance().pickFile(
        context, FilePickRequest::picture(ImagePickerDialog::gifExtensions()));
    const QString path = co_await std::move(picking);
    if (path.isEmpty() || !context)
        co_return;
    // Refused before anything is read or sent: the upload client's own limit.
    if (QFileInfo(path).size() > FileApi::kMaxImageBytes) {
        ToastManager::showError(texts::kUploadTooLarge);
        ToastManager::showError(t::kGifUploadFailed);
        co_return;
    }
    OverlayHost* host = hostOf(context);
    if (!host)
        co_return;
    QPointer<GifUploadCard> card = new GifUploadCard(path);
    ModalOptions modal;
    modal.barrierDismissible = false;
    host->openModal(card, modal);
    // The dialog has no buttons: it goes when the upload ends, also when the calling screen is
    // gone meanwhile (it would stay over the window for good otherwise).
    auto closeCard = [&card] {
        if (card)
            card->closeLayer();
    };

    ImageUpload upload;
    try {
        auto reading = readFile(path);
        const ReadResult read = co_await std::move(reading);
        if (!read.error.isEmpty())
            throw std::runtime_error(read.error.toStdString());
        if (PickerImageEncoder::sniff(read.bytes) != "gif")
            throw std::runtime_error(t::kNotAGif.toStdString());
        auto sending = FileApi::instance().uploadImageData(read.bytes);
        upload = co_await std::move(sending);
    } catch (const std::exception& e) {
        closeCard();
        if (context)
            ToastManager::showError(t::kGifUploadError + QString::fromUtf8(e.what()));
        co_return;
    }
    closeCard();
    if (!context)
        co_return;
    if (upload.stored()) {
        if (onResult)
            onResult(ImagePickerDialog::resultMap(upload.address));
    } else {
        ToastManager::showError(t::kGifUploadFailed);
    }
}

} // namespace

Json ImagePickerDialog::resultMap(const QString& address) {
    Json map = Json::object();
    map["savePath"] = address.toStdString();
    map["previewPath"] = address.toStdString();
    return map;
}

QStringList ImagePickerDialog::stillExtensions() {
    return {QStringLiteral("png"), QStringLiteral("jfif"),  QStringLiteral("jpeg"),
            QStringLiteral("pjp"), QStringLiteral("pjpeg"), QStringLiteral("jpg")};
}

QStringList ImagePickerDialog::gifExtensions() {
    return {QStringLiteral("gif")};
}

QCoro::Task<> ImagePickerDialog::show(QWidget* context, ResultCallback onResult, QString title,
                                      ImagePickerOptions options) {
    QPointer<QWidget> guard(context);
    if (options.staticImageOnly) {
        auto path = pickStaticImage(guard, std::move(onResult), options);
        co_await std::move(path);
        co_return;
    }
    OverlayHost* host = hostOf(context);
    if (!host)
        co_return;
    ModalOptions modal;
    modal.barrierDismissible = true;
    modal.barrierColor = QColor(0, 0, 0, kChoiceBarrierAlpha);
    auto choosing = host->showModal(new ImageChoiceCard(title), modal);
    const QVariant choice = co_await std::move(choosing);
    if (!guard)
        co_return;
    // The chosen path goes on after the choice dialog has closed.
    if (choice.toString() == ImageChoiceCard::kStill)
        fireAndForget(pickStaticImage(guard, std::move(onResult), options), t::kPickerTask);
    else if (choice.toString() == ImageChoiceCard::kGif)
        fireAndForget(pickGifImage(guard, std::move(onResult)), t::kPickerTask);
}

} // namespace orvo
