#pragma once

#include "widgets/image_picker/picker_card.h"

namespace orvo {

class ImageOptionCard;

// The picker's first dialog (450 × 250): the caller's title, a close button, and the two choices
// "上传图片" (still image) and "选择GIF". Closes its layer with the choice's name, or nothing.
class ImageChoiceCard : public PickerCard {
    Q_OBJECT
public:
    static inline const QString kStill = QStringLiteral("still");
    static inline const QString kGif = QStringLiteral("gif");

    explicit ImageChoiceCard(const QString& title, QWidget* parent = nullptr);

    ImageOptionCard* stillCard() const { return m_still; }
    ImageOptionCard* gifCard() const { return m_gif; }
    QSize sizeHint() const override { return {450, 250}; }

private:
    ImageOptionCard* m_still = nullptr;
    ImageOptionCard* m_gif = nullptr;
};

} // namespace orvo
