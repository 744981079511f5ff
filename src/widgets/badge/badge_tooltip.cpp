#include "widgets/badge/badge_tooltip.h"

#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/badge/badge_tile.h"
#include "widgets/badge/texts.h"
#include "widgets/form/theme_watch.h"
#include "widgets/user/remote_picture.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

namespace orvo {

namespace {

constexpr int kSmall = 20;
constexpr int kLarge = 50;
constexpr int kCardWidth = 150;
constexpr int kDistance = 20;

QString textOf(const Json& badge, const char* key) {
    if (!badge.is_object())
        return {};
    const auto it = badge.find(key);
    if (it == badge.end() || !it->is_string())
        return {};
    return toQString(*it);
}

// A badge picture of a fixed size; a failed one shows the broken-image box.
class BadgePicture : public QWidget {
public:
    BadgePicture(const QString& link, int side, QWidget* parent = nullptr)
        : QWidget(parent), m_picture(new RemotePicture(this)) {
        setFixedSize(side, side);
        followTheme(this);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        const int device = int(std::ceil(side * devicePixelRatioF()));
        m_picture->load(link, QSize(device, device));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        paintBadgePicture(p, *m_picture, QRectF(rect()), true);
    }

private:
    RemotePicture* m_picture;
};

QLabel* line(const QString& text, int pixelSize, bool bold, bool italic, QColor color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    QFont f = AppTheme::baseFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

QWidget* buildCard(const BadgeTooltip::Fields& fields) {
    auto* card = new QWidget;
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(10, 12, 10, 12);
    layout->setSpacing(6);
    layout->addWidget(new BadgePicture(fields.link, kLarge, card), 0, Qt::AlignHCenter);
    layout->addWidget(line(fields.title, 14, true, false, ThemeHelper::textColor(), card));
    if (!fields.introduction.isEmpty())
        layout->addWidget(line(fields.introduction, 12, false, false, ThemeHelper::textColor(), card));
    const QString obtained = fields.obtainedLine();
    if (!obtained.isEmpty())
        layout->addWidget(line(obtained, 11, false, true, ThemeHelper::secondaryTextColor(), card));
    return card;
}

} // namespace

QString BadgeTooltip::Fields::obtainedLine() const {
    if (createTime.isEmpty())
        return {};
    try {
        return QString::fromUtf8(badge_texts::kObtainedAt) + DateFormatter::formatStrYMD(createTime);
    } catch (const std::exception&) {
        return {}; // not a date text: no line rather than a raw value
    }
}

BadgeTooltip::Fields BadgeTooltip::read(const Json& badge) {
    Fields f;
    f.link = textOf(badge, "link");
    const bool hasTitle = badge.is_object() && badge.contains("title") && badge["title"].is_string();
    f.title = hasTitle ? textOf(badge, "title") : QString::fromUtf8(badge_texts::kUnknownBadge);
    f.introduction = textOf(badge, "introduction");
    f.createTime = textOf(badge, "createTime");
    return f;
}

BadgeTooltip::BadgeTooltip(const Json& badge, QWidget* parent)
    : PopupOverlay(nullptr, {}, parent), m_fields(read(badge)) {
    setChild(new BadgePicture(m_fields.link, kSmall));
    // The card's bottom edge 20 px above the picture: a bottom-anchored panel goes 40 px below the
    // picture's bottom edge by itself.
    PopupOverlayOptions options;
    options.direction = PopupDirection::Bottom;
    options.offset = QPoint(0, -(40 + kSmall + kDistance));
    options.panelWidth = kCardWidth;
    options.closeOnOutsideTap = false;
    options.hoverMode = true;
    setOptions(options);
    setPanelBuilder([this](std::function<void()>) { return buildCard(m_fields); });
    setFixedSize(kSmall, kSmall);
}

} // namespace orvo
