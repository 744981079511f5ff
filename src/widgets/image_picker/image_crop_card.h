#pragma once

#include "foundation/json.h"
#include "widgets/image_picker/picker_card.h"
#include "widgets/image_picker/picker_image_encoder.h"

#include <QCoro/QCoroTask>
#include <functional>

class QAbstractButton;

namespace orvo {

class AppButton;
class FlatTextButton;
class ImageCropper;

// The crop dialog (450 px wide): "裁剪图片", the 450 × 400 cropper, the two rotate buttons, and
// "取消" / "确定". On "确定" it cuts and encodes the selection off the GUI thread, uploads it and,
// while it is still open, closes and hands the result map to `deliver`. A failure returns it to
// editing with an error toast. Closing it while it works drops the outcome.
class ImageCropCard : public PickerCard {
    Q_OBJECT
public:
    using Deliver = std::function<void(const Json& result)>;

    ImageCropCard(QImage source, PickerImageEncoder::Target target, double aspectRatio, bool circleGuide,
                  Deliver deliver, QWidget* parent = nullptr);
    ~ImageCropCard() override;

    ImageCropper* cropper() const { return m_cropper; }
    AppButton* confirmButton() const { return m_confirm; }
    FlatTextButton* cancelButton() const { return m_cancel; }
    QAbstractButton* rotateLeftButton() const { return m_rotateLeft; }
    QAbstractButton* rotateRightButton() const { return m_rotateRight; }
    QWidget* processingCover() const { return m_cover; }
    bool isProcessing() const { return m_processing; }
    int quarterTurns() const;
    const PickerImageEncoder::Target& target() const { return m_target; }

    // "确定": crops and uploads (ignored while processing).
    void confirm();

private:
    QCoro::Task<> process();
    void setProcessing(bool processing);
    void turn(int turns);

    PickerImageEncoder::Target m_target;
    Deliver m_deliver;
    ImageCropper* m_cropper = nullptr;
    QWidget* m_cover = nullptr;
    AppButton* m_confirm = nullptr;
    FlatTextButton* m_cancel = nullptr;
    QAbstractButton* m_rotateLeft = nullptr;
    QAbstractButton* m_rotateRight = nullptr;
    bool m_processing = false;
};

} // namespace orvo
