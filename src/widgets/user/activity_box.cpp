#include "widgets/user/activity_box.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/card_text.h"
#include "widgets/user/remote_picture.h"
#include "widgets/user/user_profile_card.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace orvo {

namespace {

constexpr int kIcon = 40;

// The icon square; it paints the picture held by the box.
class ActivityIcon : public QWidget {
public:
    ActivityIcon(RemotePicture* picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
        setFixedSize(kIcon, kIcon);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), 4, 4);
        p.setClipPath(clip);
        if (m_picture->isReady()) {
            RemotePicture::paintCover(p, m_picture->image(), QRectF(rect()));
            return;
        }
        p.fillRect(rect(), ThemeHelper::secondaryColor());
        AccountIcons::paint(p, QRectF(10, 10, 20, 20), AccountIcon::GamePad, Qt::white);
    }

private:
    RemotePicture* m_picture;
};

} // namespace

ActivityBox::ActivityBox(const Process& activity, QWidget* parent)
    : QWidget(parent), m_icon(new RemotePicture(this)) {
    followTheme(this);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 6, 8, 6);
    row->setSpacing(8);
    auto* icon = new ActivityIcon(m_icon, this);
    row->addWidget(icon, 0, Qt::AlignTop);
    const int side = int(std::ceil(kIcon * devicePixelRatioF()));
    m_icon->load(activity.processIcon, QSize(side, side));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const bool game = activity.processType == QLatin1String("game");
    const bool music = activity.processType == QLatin1String("music");
    if (game) {
        m_lines << activity.processDesc;
        column->addWidget(
            new CardText(activity.processDesc, 13, QFont::Medium, &ThemeHelper::textColor, 0, this));
    } else if (music) {
        const QString song =
            activity.remark && !activity.remark->isEmpty() ? *activity.remark : activity.processDesc;
        m_lines << song;
        column->addSpacing(4);
        column->addWidget(new CardText(song, 13, QFont::Medium, &ThemeHelper::textColor, 0, this));
    }
    const QString duration = UserProfileCard::activityDurationLine(activity);
    m_lines << duration;
    column->addSpacing(4);
    column->addWidget(new CardText(duration, 10, QFont::Normal, &ThemeHelper::secondaryTextColor, 0, this));
    column->addStretch();
    row->addLayout(column, 1);
}

bool ActivityBox::showsIcon() const {
    return m_icon->isReady();
}

void ActivityBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace orvo
