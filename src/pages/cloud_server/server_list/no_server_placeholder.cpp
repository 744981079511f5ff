#include "pages/cloud_server/server_list/no_server_placeholder.h"

#include "app/app_context.h"
#include "pages/cloud_server/server_list/texts.h"
#include "theme/theme_helper.h"
#include "utils/link_opener.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/motion_curves.h"
#include "widgets/scroll_column.h"
#include "widgets/text_lines.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QUrl>
#include <QVariantAnimation>

namespace orvo {

namespace t = server_list_texts;

namespace {

constexpr int kBannerHeight = 140;
constexpr int kCardHeight = 340;
constexpr int kPicture = 150;
const QColor kFeatureCyan(0x18, 0xFF, 0xFF);

// The banner's ground: the primary colour from 50 % to 10 % under the picture, which covers it
// from the top right at 70 %.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent)
        : QWidget(parent), m_picture(cloudServerImage(QStringLiteral("no_server_1.png"))) {
        setFixedHeight(kBannerHeight);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 20, 20);
        p.setClipPath(shape);
        const QColor primary = ThemeHelper::primaryColor();
        QLinearGradient ground(rect().topLeft(), rect().topRight());
        ground.setColorAt(0, ThemeHelper::withOpacity(primary, 0.5));
        ground.setColorAt(1, ThemeHelper::withOpacity(primary, 0.1));
        p.fillPath(shape, ground);
        if (!m_picture.isNull()) {
            const QSize scaled = m_picture.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
            p.setOpacity(0.7);
            p.drawPixmap(QRect(QPoint(width() - scaled.width(), 0), scaled), m_picture);
        }
    }

private:
    QPixmap m_picture;
};

// A picture that grows to 1.15 while the pointer is over it, over 200 ms with an ease-out curve.
class HoverScaleImage : public QWidget {
public:
    HoverScaleImage(const QString& path, QWidget* parent) : QWidget(parent), m_picture(path) {
        const int room = qCeil(kPicture * kHovered);
        setFixedSize(room, room);
        m_animation.setDuration(200);
        m_animation.setEasingCurve(easeOutCurve());
        QObject::connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_scale = value.toReal();
            update();
        });
    }

protected:
    void enterEvent(QEnterEvent*) override { animateTo(kHovered); }
    void leaveEvent(QEvent*) override { animateTo(1.0); }
    void paintEvent(QPaintEvent*) override {
        if (m_picture.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal side = kPicture * m_scale;
        const QRectF target((width() - side) / 2, (height() - side) / 2, side, side);
        const QSizeF fitted = QSizeF(m_picture.size()).scaled(target.size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted),
                     m_picture, QRectF(m_picture.rect()));
    }

private:
    static constexpr qreal kHovered = 1.15;

    void animateTo(qreal target) {
        m_animation.stop();
        m_animation.setStartValue(m_scale);
        m_animation.setEndValue(target);
        m_animation.start();
    }

    QPixmap m_picture;
    QVariantAnimation m_animation;
    qreal m_scale = 1.0;
};

// Up to four centred lines, the last cut with an ellipsis.
class FeatureText : public QWidget {
public:
    FeatureText(QString text, QWidget* parent) : QWidget(parent), m_text(std::move(text)) {
        m_font.setPixelSize(13);
        setMinimumHeight(QFontMetrics(m_font).lineSpacing() * 4);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(m_font);
        p.setPen(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.7));
        const int line = QFontMetrics(m_font).lineSpacing();
        const QStringList lines = wrappedLines(m_text, m_font, width(), 4);
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QRect(0, i * line, width(), line), Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
    }

private:
    QString m_text;
    QFont m_font;
};

class FeatureCard : public QWidget {
public:
    FeatureCard(const QString& picture, const QString& title, const QString& text, QWidget* parent)
        : QWidget(parent) {
        setFixedHeight(kCardHeight);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 20, 16, 20);
        column->setSpacing(12);
        column->addWidget(new HoverScaleImage(cloudServerImage(picture), this), 0, Qt::AlignHCenter);
        auto* heading = new ThemedLabel(
            title, [] { return kFeatureCyan; }, 18, this, QFont::Bold);
        heading->setAlignment(Qt::AlignHCenter);
        column->addWidget(heading);
        column->addWidget(new FeatureText(text, this), 1);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 18, 18);
        p.fillPath(shape, ThemeHelper::cardColor());
    }
};

} // namespace

NoServerPlaceholder::NoServerPlaceholder(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("NoServerPlaceholder"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ScrollColumn scroll = makeScrollColumn(this);
    outer->addWidget(scroll.area);
    scroll.column->setContentsMargins(24, 16, 24, 24);

    auto* banner = new Banner(scroll.content);
    auto* bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(28, 0, 28, 0);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addStretch(1);
    texts->addWidget(new ThemedLabel(
        t::kTutorialTitle, [] { return ThemeHelper::primaryColor(); }, 28, banner, QFont::Bold));
    texts->addWidget(new ThemedLabel(
        t::kTutorialLine, [] { return ThemeHelper::secondaryTextColor(); }, 15, banner));
    texts->addStretch(1);
    bannerRow->addLayout(texts, 1);
    m_tutorial = new AppButton(t::kOpenTutorial, banner);
    m_tutorial->setBackgroundColor(ThemeHelper::primaryColor());
    m_tutorial->setTextColor(QColor(Qt::white));
    m_tutorial->setOnPressed(&NoServerPlaceholder::openTutorial);
    bannerRow->addWidget(m_tutorial, 0, Qt::AlignVCenter);
    scroll.column->addWidget(banner);

    scroll.column->addSpacing(36);
    // White in the Part; the text colour keeps the heading readable on the light themes too.
    scroll.column->addWidget(new ThemedLabel(
        t::kPanelHeading, [] { return ThemeHelper::textColor(); }, 24, scroll.content, QFont::Bold));
    scroll.column->addSpacing(16);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(16);
    cards->addWidget(new FeatureCard(QStringLiteral("no_server_2.png"), t::kAdvantageTitle, t::kAdvantageText,
                                     scroll.content),
                     1);
    cards->addWidget(
        new FeatureCard(QStringLiteral("no_server_3.png"), t::kDataTitle, t::kDataText, scroll.content), 1);
    cards->addWidget(
        new FeatureCard(QStringLiteral("no_server_4.png"), t::kBackupTitle, t::kBackupText, scroll.content),
        1);
    scroll.column->addLayout(cards);
    scroll.column->addStretch(1);
    followTheme(this, [this] { m_tutorial->setBackgroundColor(ThemeHelper::primaryColor()); });
}

void NoServerPlaceholder::openTutorial() {
    const QUrl page(AppContext::current().config().docsUrl + t::kTutorialPath);
    LinkOpener::instance().open(page); // a link that cannot be opened is ignored
}

} // namespace orvo
