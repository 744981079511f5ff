#pragma once

#include "foundation/json.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

class QWidget;

namespace orvo {

struct ImagePickerOptions {
    double aspectRatio = 1.0; // width / height of the crop
    bool staticImageOnly = false;
    bool withCircleUi = true; // a circular guide in the crop (the crop stays the whole selection)
};

// The one way the client lets the user set a picture. The user picks a still image and crops it
// (turning it in quarter turns if wanted; the upload follows the turn), or picks an animated GIF,
// which is uploaded byte for byte. The upload goes through FileApi; the caller hears the result
// map {"savePath", "previewPath"} at most once. Cancelling and every failure end without it
// (failures with an error toast). File kinds are told from the bytes, never from the name.
class ImagePickerDialog {
public:
    using ResultCallback = std::function<void(const Json& result)>;
    // The shape of show(), for pages that let a test put another picker in.
    using Show = std::function<QCoro::Task<>(QWidget* context, ResultCallback onResult, QString title,
                                             ImagePickerOptions options)>;

    // Completes when the choice dialog closes (the chosen path goes on after that), or, with
    // staticImageOnly, when the whole still-image path has ended.
    static QCoro::Task<> show(QWidget* context, ResultCallback onResult, QString title,
                              ImagePickerOptions options = {});

    // The result map of an upload answer's address.
    static Json resultMap(const QString& address);

    // The file extensions the two pickers offer.
    static QStringList stillExtensions();
    static QStringList gifExtensions();
};

} // namespace orvo
