#pragma once

#include "widgets/image_picker/picker_card.h"

class QMovie;

namespace orvo {

// The GIF upload dialog (350 px wide): "上传GIF图片", a framed 150 × 150 preview of the file
// (playing; a broken-image mark when it cannot be shown), a spinner and "正在上传GIF图片...".
// It has no buttons; the picker closes it when the upload has ended.
class GifUploadCard : public PickerCard {
    Q_OBJECT
public:
    explicit GifUploadCard(const QString& path, QWidget* parent = nullptr);
    ~GifUploadCard() override;

    bool previewShown() const { return m_movie != nullptr; }

private:
    QMovie* m_movie = nullptr;
};

} // namespace orvo
