#include "widgets/badge/badge_tile.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/badge/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kTile = 80;
constexpr qreal kPicture = 50;
constexpr qreal kRadius = 8;
constexpr qreal kGrow = 0.05;

void paintGlow(QPainter& p, const QRectF& box, const QColor& color, qreal strength) {
    for (int i = 3; i >= 1; --i) {
        QColor c = color;
        c.setAlphaF(0.06 * strength * (4 - i));
        p.setPen(QPen(c, 2.0 * i));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
}

} // namespace

void paintBadgePicture(QPainter& p, const RemotePicture& picture, const QRectF& box, bool brokenIcon) {
    if (picture.isReady()) {
        RemotePicture::paintCover(p, picture.image(), box);
        return;
    }
    if (picture.state() == RemotePicture::State::Loading)
        return;
    p.fillRect(box, ThemeHelper::withOpacity(ThemeHelper::disabledColor(), 0.15));
    const qreal icon = box.width() * 0.5;
    AccountIcons::paint(p, QRectF(box.center().x() - icon / 2, box.center().y() - icon / 2, icon, icon),
                        brokenIcon ? AccountIcon::BrokenImage : AccountIcon::Image,
                        ThemeHelper::disabledColor());
}

BadgeTile::BadgeTile(QString id, QString title, QString link, QWidget* parent)
    : BadgeHoverWidget(std::chrono::milliseconds(150), parent), m_id(std::move(id)),
      m_title(std::move(title)), m_picture(new RemotePicture(this)) {
    setFixedSize(int(kTile), int(kTile));
    followTheme(this);
    connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
    const int side = int(std::ceil(kPicture * devicePixelRatioF()));
    m_picture->load(link, QSize(side, side));
}

void BadgeTile::setState(bool ticked, bool worn) {
    if (ticked == m_ticked && worn == m_worn)
        return;
    m_ticked = ticked;
    m_worn = worn;
    update();
}

void BadgeTile::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor primary = ThemeHelper::primaryColor();
    const qreal hover = hoverProgress();
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);

    if (m_ticked) {
        paintGlow(p, box, primary, 1.0);
        p.setPen(QPen(primary, 2));
        p.setBrush(ThemeHelper::withOpacity(primary, 0.12));
        p.drawRoundedRect(box, kRadius, kRadius);
    } else if (hover > 0) {
        paintGlow(p, box, primary, hover);
        p.setPen(QPen(ThemeHelper::withOpacity(primary, hover), 1.5));
        p.setBrush(ThemeHelper::withOpacity(primary, 0.06 * hover));
        p.drawRoundedRect(box, kRadius, kRadius);
    }

    // The content grows a little while pointed at.
    p.save();
    const qreal scale = 1.0 + kGrow * hover;
    p.translate(rect().center());
    p.scale(scale, scale);
    p.translate(-QPointF(rect().center()));
    QFont f = AppTheme::baseFont();
    f.setPixelSize(11);
    const QFontMetricsF fm(f);
    const qreal textHeight = fm.height();
    const qreal top = (kTile - kPicture - 4 - textHeight) / 2;
    const QRectF picture((kTile - kPicture) / 2, top, kPicture, kPicture);
    QPainterPath clip;
    clip.addRoundedRect(picture, 4, 4);
    p.save();
    p.setClipPath(clip);
    paintBadgePicture(p, *m_picture, picture, false);
    p.restore();
    p.setFont(f);
    p.setPen(ThemeHelper::textColor());
    const QRectF titleBox(4, picture.bottom() + 4, kTile - 8, textHeight);
    p.drawText(titleBox, Qt::AlignCenter, fm.elidedText(m_title, Qt::ElideRight, titleBox.width()));
    p.restore();

    if (m_worn) {
        QFont tagFont = AppTheme::baseFont();
        tagFont.setPixelSize(9);
        const QFontMetricsF tfm(tagFont);
        const QString tag = QString::fromUtf8(badge_texts::kWorn);
        const QRectF tagBox(kTile - tfm.horizontalAdvance(tag) - 8 - 2, 2, tfm.horizontalAdvance(tag) + 8,
                            tfm.height() + 2);
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        p.drawRoundedRect(tagBox, 4, 4);
        p.setFont(tagFont);
        p.setPen(Qt::white);
        p.drawText(tagBox, Qt::AlignCenter, tag);
    }
    if (m_ticked) {
        const QRectF mark(4, 4, 16, 16);
        p.setPen(Qt::NoPen);
        p.setBrush(primary);
        p.drawEllipse(mark);
        AccountIcons::paint(p, mark.adjusted(2, 2, -2, -2), AccountIcon::Check, Qt::white);
    }
}

} // namespace orvo
