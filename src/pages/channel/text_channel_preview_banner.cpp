#include "pages/channel/text_channel_preview_banner.h"

#include "pages/channel/texts.h"
#include "theme/pixel_font.h"
#include "widgets/channel/channel_colors.h"
#include "widgets/form/app_button.h"

#include <QHBoxLayout>
#include <QPainter>

namespace orvo {

namespace {

namespace pt = channel_page_texts;

} // namespace

TextChannelPreviewBanner::TextChannelPreviewBanner(std::function<void()> onBack, std::function<void()> onJoin,
                                                   QWidget* parent)
    : QWidget(parent), m_back(new AppButton(pt::kPreviewBack, this)),
      m_join(new AppButton(pt::kPreviewJoin, this)) {
    setFixedHeight(kHeight);
    m_back->setOnPressed(std::move(onBack));
    m_back->setBackgroundColor(QColor(Qt::transparent));
    m_back->setBorderColor(QColor(Qt::white));
    m_back->setTextColor(QColor(Qt::white));
    m_join->setOnPressed(std::move(onJoin));
    m_join->setBackgroundColor(QColor(Qt::white));
    m_join->setTextColor(channel_colors::kPreviewOrange);
    m_join->setLoadingText(QString());
    for (AppButton* button : {m_back, m_join}) {
        button->setButtonSize(72, 32);
        button->setBorderRadius(6);
        button->setFontSize(14);
    }
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    row->addStretch();
    row->addWidget(m_back);
    row->addWidget(m_join);
}

void TextChannelPreviewBanner::setJoining(bool joining) {
    m_join->setLoading(joining);
    m_join->setEnabled(!joining);
}

void TextChannelPreviewBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(channel_colors::kPreviewOrange);
    p.drawRoundedRect(rect(), 10, 10);
    const int textRight = m_back->x() - 12;
    p.setPen(Qt::white);
    const QFont title = pixelFont(15, QFont::DemiBold);
    p.setFont(title);
    p.drawText(QRect(16, 12, textRight - 16, 20), Qt::AlignLeft | Qt::AlignVCenter, pt::kPreviewTitle);
    const QFont line = pixelFont(13, QFont::Normal);
    p.setFont(line);
    p.drawText(QRect(16, 34, textRight - 16, 18), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(line).elidedText(pt::kPreviewLine, Qt::ElideRight, qMax(0, textRight - 16)));
}

} // namespace orvo
