#include "widgets/image_picker/image_choice_card.h"

#include "widgets/image_picker/image_option_card.h"
#include "widgets/image_picker/texts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

ImageChoiceCard::ImageChoiceCard(const QString& title, QWidget* parent) : PickerCard(title, true, parent) {
    setFixedSize(450, 250);
    namespace t = image_picker_texts;
    m_still = new ImageOptionCard(
        LineIcon::Image, t::kStillTitle, t::kStillSubtitle, false, [this] { closeLayer(kStill); }, this);
    m_gif = new ImageOptionCard(
        LineIcon::Gif, t::kGifTitle, t::kGifSubtitle, true, [this] { closeLayer(kGif); }, this);
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addStretch();
    row->addWidget(m_still);
    row->addWidget(m_gif);
    row->addStretch();
    content()->addLayout(row);
    connect(this, &PickerCard::closeRequested, this, [this] { closeLayer(); });
}

} // namespace orvo
