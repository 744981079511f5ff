#include "pages/frp/frp_page.h"

#include "pages/frp/frp_colors.h"
#include "pages/frp/texts.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/game/cover_picture.h"
#include "widgets/game/game_icons.h"
#include "widgets/scroll_column.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvo {

namespace t = frp_texts;
namespace c = frp_colors;

namespace {

using ColorSource = std::function<QColor()>;

constexpr int kPageMargin = 24;
constexpr int kSectionGap = 24;
constexpr int kCardPadding = 24;
constexpr qreal kCardRadius = 12;
constexpr int kHeadingSize = 20;
constexpr int kBannerTitleSize = 24;
constexpr int kItemTitleSize = 16;
constexpr int kBodySize = 14;

ColorSource fixed(QColor color) {
    return [color] { return color; };
}

ThemedLabel* heading(const QString& text, int size = kHeadingSize,
                     ColorSource color = &ThemeHelper::textColor) {
    return new ThemedLabel(text, std::move(color), size, nullptr, QFont::Bold);
}

ThemedLabel* body(const QString& text, ColorSource color = &ThemeHelper::secondaryTextColor) {
    auto* label = new ThemedLabel(text, std::move(color), kBodySize);
    label->setWordWrap(true);
    return label;
}

// A rounded card in the theme's card colour with a border (the divider colour unless given).
class FrpCard : public QWidget {
public:
    explicit FrpCard(ColorSource border = &ThemeHelper::dividerColor, qreal width = 1)
        : m_border(std::move(border)), m_width(width) {
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal inset = m_width / 2;
        p.setPen(QPen(m_border(), m_width));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCardRadius, kCardRadius);
    }

private:
    ColorSource m_border;
    qreal m_width;
};

// An icon in one colour, alone or in a circular badge tinted with that colour.
class IconMark : public QWidget {
public:
    IconMark(const QString& name, ColorSource color, int size, int badge = 0, ColorSource badgeColor = {})
        : m_icon(gameIcon(name)), m_color(std::move(color)), m_badgeColor(std::move(badgeColor)),
          m_size(size) {
        const int side = qMax(size, badge);
        setFixedSize(side, side);
        m_badge = badge > 0;
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (m_badge) {
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::withOpacity(m_badgeColor ? m_badgeColor() : m_color(), 0.15));
            p.drawEllipse(QRectF(rect()));
        }
        const QRectF box(QPointF((width() - m_size) / 2.0, (height() - m_size) / 2.0),
                         QSizeF(m_size, m_size));
        m_icon.paint(p, box, m_color());
    }

private:
    TintedIcon m_icon;
    ColorSource m_color;
    ColorSource m_badgeColor;
    int m_size;
    bool m_badge = false;
};

// One of the page's own pictures: cut to cover its box, or shown whole at its proportion.
class PagePicture : public QWidget {
public:
    PagePicture(const QString& asset, CoverPicture::Fit fit)
        : m_fit(fit), m_picture(new CoverPicture(this, fit)) {
        m_picture->setSource(ImageSource::asset(asset));
        if (fit == CoverPicture::Fit::Contain) {
            QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
            policy.setHeightForWidth(true);
            setSizePolicy(policy);
        }
    }

    bool hasHeightForWidth() const override { return m_fit == CoverPicture::Fit::Contain; }
    int heightForWidth(int width) const override {
        const qreal ratio = m_picture->aspectRatio() > 0 ? m_picture->aspectRatio() : 1.6;
        return int(width / ratio);
    }

protected:
    void resizeEvent(QResizeEvent*) override { m_picture->setBoxSize(size()); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        if (m_fit == CoverPicture::Fit::Cover)
            p.setClipPath(shape);
        if (!m_picture->paint(p, QRectF(rect())))
            p.fillPath(shape, ThemeHelper::withOpacity(ThemeHelper::secondaryColor(), 0.1));
    }

private:
    CoverPicture::Fit m_fit;
    CoverPicture* m_picture;
};

// The number of a step in a circle of the primary colour.
class StepBadge : public QLabel {
public:
    explicit StepBadge(int number) : QLabel(QString::number(number)) {
        setObjectName(QStringLiteral("stepBadge"));
        setAlignment(Qt::AlignCenter);
        setFixedSize(28, 28);
        QFont f = font();
        f.setPixelSize(kBodySize);
        f.setBold(true);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::primaryColor());
        p.drawEllipse(QRectF(rect()));
        p.end();
        QLabel::paintEvent(event);
    }
};

// A question that opens to show its answer; a click on the question opens or closes it.
class FaqCard : public FrpCard {
public:
    FaqCard(const QString& question, const QString& answer)
        : m_arrow(gameIcon(QStringLiteral("expand_more"))) {
        setObjectName(QStringLiteral("faqCard"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        m_title = new QWidget(this);
        m_title->setObjectName(QStringLiteral("faqQuestion"));
        m_title->setCursor(Qt::PointingHandCursor);
        m_title->installEventFilter(this);
        auto* row = new QHBoxLayout(m_title);
        row->setContentsMargins(20, 16, 20, 16);
        auto* label = heading(question, kItemTitleSize);
        label->setWordWrap(true);
        row->addWidget(label, 1);
        row->addSpacing(24 + 8);
        column->addWidget(m_title);
        m_answer = body(answer);
        m_answer->setContentsMargins(20, 0, 20, 16);
        m_answer->hide();
        column->addWidget(m_answer);
        setProperty("expanded", false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_title && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            toggle();
            return true;
        }
        return FrpCard::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent* event) override {
        FrpCard::paintEvent(event);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool open = property("expanded").toBool();
        const QRectF arrow(m_title->geometry().right() - 20 - 24, m_title->geometry().center().y() - 12, 24,
                           24);
        p.translate(arrow.center());
        if (open)
            p.rotate(180);
        p.translate(-arrow.center());
        m_arrow.paint(p, arrow, open ? ThemeHelper::secondaryColor() : ThemeHelper::textColor());
    }

private:
    void toggle() {
        const bool open = !property("expanded").toBool();
        setProperty("expanded", open);
        m_answer->setVisible(open);
        update();
    }

    QWidget* m_title = nullptr;
    ThemedLabel* m_answer = nullptr;
    TintedIcon m_arrow;
};

QVBoxLayout* cardColumn(QWidget* card, int spacing = 16) {
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    column->setSpacing(spacing);
    return column;
}

} // namespace

FrpPage::FrpPage(QWidget* parent) : QWidget(parent) {
    initGameResources();
    setAutoFillBackground(true);
    auto applyBackground = [this] {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, ThemeHelper::backgroundColor());
        setPalette(pal);
        if (m_start)
            m_start->setBackgroundColor(ThemeHelper::secondaryColor());
    };
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    const ScrollColumn page = makeScrollColumn(this);
    outer->addWidget(page.area);
    QVBoxLayout* column = page.column;
    column->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    column->setSpacing(kSectionGap);
    for (QWidget* section : {buildBanner(), buildWhatIsFrp(), buildFrpVsP2p(), buildWhyP2pNotWork(),
                             buildHowFrpWorks(), buildFaq()})
        column->addWidget(section);
    column->addStretch(1);
    applyBackground();
    followTheme(this, applyBackground);
}

QWidget* FrpPage::buildBanner() {
    auto* card = new FrpCard;
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kCardPadding);
    auto* left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(heading(t::kBannerTitle, kBannerTitleSize));
    auto* line = new ThemedLabel(t::kBannerLine, &ThemeHelper::textColor, kItemTitleSize);
    line->setWordWrap(true);
    left->addWidget(line);
    left->addWidget(body(t::kBannerText));
    auto* chips = new QHBoxLayout;
    chips->setSpacing(8);
    chips->addWidget(buildFeatureButton(QStringLiteral("timer"), t::kChipLatency));
    chips->addWidget(buildFeatureButton(QStringLiteral("people"), t::kChipMultiplayer));
    chips->addWidget(buildFeatureButton(QStringLiteral("badge"), t::kChipFreeTrial));
    chips->addStretch(1);
    left->addLayout(chips);
    left->addSpacing(4);
    m_start = new AppButton(t::kStart);
    m_start->setObjectName(QStringLiteral("frpStart"));
    m_start->setIcon(gameIcon(QStringLiteral("play")));
    m_start->setBackgroundColor(ThemeHelper::secondaryColor());
    m_start->setTextColor(QColor(Qt::white));
    m_start->setButtonHeight(40);
    // Enabled, and nothing behind it yet.
    m_start->setOnPressed([] {});
    left->addWidget(m_start, 0, Qt::AlignLeft);
    left->addStretch(1);
    row->addLayout(left, 1);
    auto* picture = new PagePicture(t::kCastlePicture, CoverPicture::Fit::Cover);
    picture->setFixedSize(300, 200);
    row->addWidget(picture, 0, Qt::AlignVCenter);
    return card;
}

QWidget* FrpPage::buildWhatIsFrp() {
    auto* card = new FrpCard;
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(kCardPadding, kCardPadding, kCardPadding, kCardPadding);
    row->setSpacing(kCardPadding);
    auto* picture = new PagePicture(t::kNetworkPicture, CoverPicture::Fit::Cover);
    picture->setMinimumHeight(200);
    picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    row->addWidget(picture, 2);
    auto* right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(heading(t::kWhatTitle));
    right->addWidget(body(t::kWhatText));
    auto* features = new QGridLayout;
    features->setHorizontalSpacing(16);
    features->setVerticalSpacing(16);
    features->addWidget(buildFeatureItem(QStringLiteral("shield"), t::kSafeTitle, t::kSafeText), 0, 0);
    features->addWidget(buildFeatureItem(QStringLiteral("speed"), t::kLatencyTitle, t::kLatencyText), 0, 1);
    features->addWidget(buildFeatureItem(QStringLiteral("bolt"), t::kFastTitle, t::kFastText), 1, 0);
    features->addWidget(buildFeatureItem(QStringLiteral("people"), t::kPeopleTitle, t::kPeopleText), 1, 1);
    features->setColumnStretch(0, 1);
    features->setColumnStretch(1, 1);
    right->addSpacing(4);
    right->addLayout(features);
    right->addStretch(1);
    auto* rightBox = new QWidget;
    rightBox->setLayout(right);
    rightBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->setContentsMargins(0, 0, 0, 0);
    row->addWidget(rightBox, 3);
    return card;
}

QWidget* FrpPage::buildFrpVsP2p() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(heading(t::kVsTitle));
    auto* row = new QHBoxLayout;
    row->setSpacing(16);

    auto plan = [this](ColorSource border, ColorSource iconColor, ColorSource titleColor,
                       const QString& title, const QString* lines, bool good, const QString& label,
                       const QString& text) {
        auto* card = new FrpCard(border, 1.5);
        card->setObjectName(good ? QStringLiteral("frpPlan") : QStringLiteral("p2pPlan"));
        // Both cards take half of the row whatever their texts need.
        card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* inner = cardColumn(card, 12);
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(8);
        titleRow->addWidget(new IconMark(QStringLiteral("computer"), iconColor, 24));
        titleRow->addWidget(heading(title, 18, titleColor), 1);
        inner->addLayout(titleRow);
        for (int i = 0; i < 6; ++i)
            inner->addWidget(buildComparisonItem(good, lines[i]));
        inner->addSpacing(4);
        auto* labelText = new ThemedLabel(label, &ThemeHelper::textColor, kBodySize, nullptr, QFont::Bold);
        inner->addWidget(labelText);
        inner->addWidget(body(text));
        inner->addStretch(1);
        return card;
    };
    row->addWidget(plan(&ThemeHelper::secondaryColor, &ThemeHelper::secondaryColor,
                        &ThemeHelper::secondaryColor, t::kFrpPlanTitle, t::kFrpPros, true, t::kFrpGamesLabel,
                        t::kFrpGames),
                   1);
    row->addWidget(plan(fixed(c::kP2pDarkRed), fixed(c::kP2pLightRed), fixed(c::kP2pRed), t::kP2pPlanTitle,
                        t::kP2pCons, false, t::kP2pLimitLabel, t::kP2pLimit),
                   1);
    column->addLayout(row);
    return section;
}

QWidget* FrpPage::buildWhyP2pNotWork() {
    auto* card = new FrpCard;
    auto* column = cardColumn(card, 20);
    column->addWidget(heading(t::kWhyTitle));
    column->addWidget(buildP2pIssueItem(QStringLiteral("block"), t::kNatTitle, buildNatLimitations()));
    column->addWidget(buildP2pIssueItem(QStringLiteral("close"), t::kIspTitle, buildIspLimitations()));
    column->addWidget(
        buildP2pIssueItem(QStringLiteral("flame"), t::kFirewallTitle, buildFirewallLimitations()));
    return card;
}

QWidget* FrpPage::buildNatLimitations() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(body(t::kNatText));
    column->addWidget(buildNatTypeItem(t::kNatOpenLabel, t::kNatOpenText, c::kNatOpen));
    column->addWidget(buildNatTypeItem(t::kNatModerateLabel, t::kNatModerateText, c::kNatModerate));
    column->addWidget(buildNatTypeItem(t::kNatStrictLabel, t::kNatStrictText, c::kNatStrict));
    column->addWidget(body(t::kNatOurs));
    return box;
}

QWidget* FrpPage::buildIspLimitations() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(body(t::kIspText));
    for (const QString& line : t::kIspLines)
        column->addWidget(body(line));
    return box;
}

QWidget* FrpPage::buildFirewallLimitations() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(body(t::kFirewallText));
    for (const QString& line : t::kFirewallLines)
        column->addWidget(body(line));
    return box;
}

QWidget* FrpPage::buildHowFrpWorks() {
    auto* card = new FrpCard;
    auto* outer = cardColumn(card, 16);
    outer->addWidget(heading(t::kHowTitle));
    auto* row = new QHBoxLayout;
    row->setSpacing(kCardPadding);
    auto* leftBox = new QWidget;
    leftBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* left = new QVBoxLayout(leftBox);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    left->addWidget(heading(t::kHowHeading, 18));
    left->addWidget(body(t::kHowText));
    for (int i = 0; i < 4; ++i)
        left->addWidget(buildStepItem(i + 1, t::kSteps[i]));
    left->addSpacing(4);
    left->addWidget(heading(t::kAdvantagesHeading, kItemTitleSize));
    auto* bullets = new QGridLayout;
    bullets->setHorizontalSpacing(16);
    bullets->setVerticalSpacing(8);
    for (int i = 0; i < 4; ++i)
        bullets->addWidget(buildFeatureBullet(t::kAdvantages[i]), i / 2, i % 2);
    left->addLayout(bullets);
    left->addStretch(1);
    row->addWidget(leftBox, 3);
    auto* picture = new PagePicture(t::kDiagramPicture, CoverPicture::Fit::Contain);
    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(picture);
    pictureColumn->addStretch(1);
    auto* pictureBox = new QWidget;
    pictureBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pictureBox->setLayout(pictureColumn);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    row->addWidget(pictureBox, 2, Qt::AlignVCenter);
    outer->addLayout(row);
    return card;
}

QWidget* FrpPage::buildFaq() {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(heading(t::kFaqTitle));
    for (const t::FaqEntry& entry : t::kFaq)
        column->addWidget(buildFaqItem(entry.question, entry.answer));
    return section;
}

QWidget* FrpPage::buildFeatureButton(const QString& icon, const QString& text) {
    // A small rounded chip in the secondary colour.
    class Chip : public QWidget {
    public:
        explicit Chip(QWidget* parent = nullptr) : QWidget(parent) { followTheme(this); }

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(ThemeHelper::withOpacity(ThemeHelper::secondaryColor(), 0.12));
            p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        }
    };
    auto* chip = new Chip;
    auto* row = new QHBoxLayout(chip);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(6);
    row->addWidget(new IconMark(icon, &ThemeHelper::secondaryColor, 16));
    row->addWidget(new ThemedLabel(text, &ThemeHelper::secondaryColor, 13));
    return chip;
}

QWidget* FrpPage::buildFeatureItem(const QString& icon, const QString& title, const QString& text) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new IconMark(icon, &ThemeHelper::secondaryColor, 22, 44), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(heading(title, kItemTitleSize));
    texts->addWidget(body(text));
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return item;
}

QWidget* FrpPage::buildComparisonItem(bool good, const QString& text) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    const ColorSource color = good ? ColorSource(&ThemeHelper::secondaryColor) : fixed(c::kP2pRed);
    row->addWidget(new IconMark(good ? QStringLiteral("check_circle") : QStringLiteral("cancel"), color, 18),
                   0, Qt::AlignTop);
    row->addWidget(body(text, &ThemeHelper::textColor), 1);
    return item;
}

QWidget* FrpPage::buildP2pIssueItem(const QString& icon, const QString& title, QWidget* details) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(new IconMark(icon, fixed(c::kP2pRed), 22, 44), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(heading(title, kItemTitleSize));
    texts->addWidget(details);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    return item;
}

QWidget* FrpPage::buildNatTypeItem(const QString& label, const QString& text, const QColor& color) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(new ThemedLabel(label, &ThemeHelper::textColor, kBodySize, nullptr, QFont::Bold));
    row->addWidget(new ThemedLabel(text, fixed(color), kBodySize), 1);
    return item;
}

QWidget* FrpPage::buildStepItem(int number, const QString& text) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new StepBadge(number), 0, Qt::AlignTop);
    row->addWidget(body(text, &ThemeHelper::textColor), 1);
    return item;
}

QWidget* FrpPage::buildFeatureBullet(const QString& text) {
    auto* item = new QWidget;
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new IconMark(QStringLiteral("check"), &ThemeHelper::secondaryColor, 18));
    row->addWidget(body(text, &ThemeHelper::textColor), 1);
    return item;
}

QWidget* FrpPage::buildFaqItem(const QString& question, const QString& answer) {
    return new FaqCard(question, answer);
}

} // namespace orvo
