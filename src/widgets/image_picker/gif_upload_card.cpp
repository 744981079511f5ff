#include "widgets/image_picker/gif_upload_card.h"

#include "theme/theme_helper.h"
#include "widgets/image_picker/texts.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/kit_drawing/spinner.h"

#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace {

constexpr int kPreviewSide = 150;
constexpr int kBrokenIcon = 48;

class PreviewFrame : public QLabel {
public:
    explicit PreviewFrame(QWidget* parent) : QLabel(parent) {
        setFixedSize(kPreviewSide, kPreviewSide);
        setAlignment(Qt::AlignCenter);
    }
    void setBroken() {
        m_broken = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_broken)
            LineIcons::paint(p,
                             QRectF((width() - kBrokenIcon) / 2.0, (height() - kBrokenIcon) / 2.0,
                                    kBrokenIcon, kBrokenIcon),
                             LineIcon::BrokenImage, ThemeHelper::secondaryTextColor());
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    bool m_broken = false;
};

} // namespace

GifUploadCard::GifUploadCard(const QString& path, QWidget* parent)
    : PickerCard(image_picker_texts::kGifUploadTitle, false, parent) {
    setFixedWidth(350);
    auto* frame = new PreviewFrame(this);
    auto* movie = new QMovie(path, QByteArray(), this);
    if (movie->isValid() && movie->jumpToFrame(0)) {
        const QSize natural = movie->currentImage().size();
        movie->setScaledSize(natural.scaled(QSize(kPreviewSide - 2, kPreviewSide - 2), Qt::KeepAspectRatio));
        frame->setMovie(movie);
        movie->start();
        m_movie = movie;
    } else {
        delete movie;
        frame->setBroken();
    }
    content()->addWidget(frame, 0, Qt::AlignHCenter);
    content()->addSpacing(8);
    content()->addWidget(new Spinner(24, 2, this), 0, Qt::AlignHCenter);
    auto* text = new QLabel(image_picker_texts::kGifUploading, this);
    text->setAlignment(Qt::AlignCenter);
    content()->addWidget(text);
}

GifUploadCard::~GifUploadCard() = default;

} // namespace orvo
