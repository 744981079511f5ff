#include "pages/cloud_server/server_manage/tutorial_page.h"

#include "app/app_context.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace orvo {

namespace t = server_manage_texts;

namespace {

const QColor kBannerBlue(0x29, 0x2D, 0x56);
const QColor kBannerGrey(0xCC, 0xCC, 0xCC);
const QColor kQuickStartCyan(0x24, 0xEC, 0xF2);

void onThemeChange(QWidget* widget, std::function<void()> apply) {
    apply();
    if (!AppContext::hasCurrent())
        return;
    if (auto* theme = AppContext::current().find<ThemeProvider>())
        QObject::connect(theme, &ThemeProvider::changed, widget, std::move(apply));
}

// A box filled with a theme colour, optionally rounded, optionally with divider lines above and
// below.
class Panel : public QWidget {
public:
    Panel(std::function<QColor()> fill, qreal radius, bool lines, QWidget* parent)
        : QWidget(parent), m_fill(std::move(fill)), m_radius(radius), m_lines(lines) {
        onThemeChange(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_fill());
        p.drawRoundedRect(QRectF(rect()), m_radius, m_radius);
        if (m_lines) {
            p.fillRect(QRect(0, 0, width(), 1), ThemeHelper::dividerColor());
            p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
        }
    }

private:
    std::function<QColor()> m_fill;
    qreal m_radius;
    bool m_lines;
};

// The banner: dark blue, the picture covering its right side at full height.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent)
        : QWidget(parent), m_picture(serverManageImage(QStringLiteral("banner_bg.png"))) {
        setFixedHeight(200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kBannerBlue);
        if (m_picture.isNull())
            return;
        const QPixmap scaled = m_picture.scaledToHeight(height(), Qt::SmoothTransformation);
        const int w = std::min(scaled.width(), width());
        p.drawPixmap(QRect(width() - w, 0, w, height()), scaled, QRect(scaled.width() - w, 0, w, height()));
    }

private:
    QPixmap m_picture;
};

// A picture with rounded corners at a fixed size.
class RoundedPicture : public QWidget {
public:
    RoundedPicture(const QString& file, int size, qreal radius, QWidget* parent)
        : QWidget(parent), m_picture(file), m_radius(radius) {
        setFixedSize(size, size);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), m_radius, m_radius);
        p.setClipPath(clip);
        p.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
    qreal m_radius;
};

QLabel* plainLabel(const QString& text, const QColor& color, int size, QFont::Weight weight,
                   QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setPixelSize(size);
    f.setWeight(weight);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
    return label;
}

ThemedLabel* text(
    const QString& value, int size, QWidget* parent, QFont::Weight weight = QFont::Normal,
    ThemedLabel::ColorSource color = [] { return ThemeHelper::textColor(); }) {
    return new ThemedLabel(value, std::move(color), size, parent, weight);
}

QWidget* buildBanner(QWidget* parent) {
    auto* banner = new Banner(parent);
    auto* column = new QVBoxLayout(banner);
    column->setContentsMargins(32, 0, 32, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(plainLabel(t::kTutorialTitle, Qt::white, 28, QFont::Bold, banner));
    column->addSpacing(8);
    column->addWidget(plainLabel(t::kTutorialSubtitle, kBannerGrey, 16, QFont::Normal, banner));
    column->addSpacing(24);
    auto* quickStart = new AppButton(t::kQuickStart, banner);
    quickStart->setObjectName(QStringLiteral("quickStart"));
    quickStart->setBackgroundColor(kQuickStartCyan);
    quickStart->setTextColor(QColor(Qt::black));
    quickStart->setPadding(QMargins(24, 12, 24, 12));
    quickStart->setBorderRadius(4);
    quickStart->setFontSize(16);
    quickStart->setOnPressed([] {}); // enabled, with nothing of its own to open
    column->addWidget(quickStart, 0, Qt::AlignLeft);
    column->addStretch();
    return banner;
}

QWidget* buildHelpBar(QWidget* parent) {
    auto* bar = new Panel([] { return ThemeHelper::cardColor(); }, 0, true, parent);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(text(t::kHelpBar, 16, bar));
    return bar;
}

QWidget* contactRow(const QString& icon, const QString& value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(new RoundedPicture(serverManageImage(icon), 16, 0, row));
    layout->addWidget(text(value, 14, row));
    layout->addStretch();
    return row;
}

QWidget* buildContactCard(QWidget* parent) {
    const AppConfig config =
        AppContext::hasCurrent() ? AppContext::current().config() : AppConfig::defaults();
    auto* card = new Panel([] { return ThemeHelper::cardColor(); }, 8, false, parent);
    auto* layout = new QHBoxLayout(card);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(0);
    layout->addWidget(
        new RoundedPicture(serverManageImage(QStringLiteral("customer_service.jpg")), 48, 4, card), 0,
        Qt::AlignTop);
    layout->addSpacing(12);

    auto* contact = new QVBoxLayout;
    contact->setSpacing(0);
    auto* tag = text(config.supportTag, 16, card, QFont::Bold);
    tag->setObjectName(QStringLiteral("supportTag"));
    contact->addWidget(tag);
    contact->addSpacing(4);
    auto* chip = new Panel([] { return ThemeHelper::withOpacity(ThemeHelper::backgroundColor(), 0.5); }, 4,
                           false, card);
    auto* chipLayout = new QHBoxLayout(chip);
    chipLayout->setContentsMargins(8, 2, 8, 2);
    chipLayout->addWidget(
        text(t::kOneOnOneSupport, 12, chip, QFont::Normal, [] { return ThemeHelper::secondaryTextColor(); }));
    contact->addWidget(chip, 0, Qt::AlignLeft);
    contact->addSpacing(12);
    auto* wechat = contactRow(QStringLiteral("wechat.png"), t::kWechatId + config.supportWechat, card);
    wechat->setObjectName(QStringLiteral("supportWechat"));
    contact->addWidget(wechat);
    contact->addSpacing(4);
    auto* qq = contactRow(QStringLiteral("qq.png"), t::kQqNumber + config.supportQq, card);
    qq->setObjectName(QStringLiteral("supportQq"));
    contact->addWidget(qq);
    contact->addStretch();
    layout->addLayout(contact);
    layout->addSpacing(24);

    auto* rules = new QVBoxLayout;
    rules->setSpacing(12);
    for (const QString& rule : {t::kSupportRule1, t::kSupportRule2}) {
        auto* paragraph = text(rule, 14, card);
        paragraph->setWordWrap(true);
        rules->addWidget(paragraph);
    }
    rules->addStretch();
    layout->addLayout(rules, 1);
    return card;
}

QWidget* buildFAQItem(const QString& question, const QString& answer, QWidget* parent) {
    auto* card = new Panel([] { return ThemeHelper::cardColor(); }, 8, false, parent);
    auto* layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* head = new QWidget(card);
    auto* headLayout = new QHBoxLayout(head);
    headLayout->setContentsMargins(16, 16, 16, 16);
    auto* q = text(question, 16, head, QFont::Bold);
    q->setWordWrap(true);
    headLayout->addWidget(q);
    layout->addWidget(head);
    auto* line = new Panel([] { return ThemeHelper::dividerColor(); }, 0, false, card);
    line->setFixedHeight(1);
    layout->addWidget(line);
    auto* a = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 14, card);
    // Plain text with line height 1.5: a document of our own, its text escaped.
    a->setTextFormat(Qt::RichText);
    a->setText(QStringLiteral("<p style=\"line-height:150%\">") +
               answer.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("</p>"));
    a->setWordWrap(true);
    a->setContentsMargins(16, 16, 16, 16);
    a->setObjectName(QStringLiteral("faqAnswer"));
    layout->addWidget(a);
    return card;
}

} // namespace

TutorialPage::TutorialPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TutorialPage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll);

    auto* content = new QWidget;
    onThemeChange(content, [content, scroll] {
        QPalette pal = content->palette();
        pal.setColor(QPalette::Window, ThemeHelper::backgroundColor());
        content->setPalette(pal);
        content->setAutoFillBackground(true);
        scroll->viewport()->setPalette(pal);
    });
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(0);
    column->addWidget(buildBanner(content));
    column->addWidget(buildHelpBar(content));
    column->addSpacing(16);
    auto* contact = new QHBoxLayout;
    contact->setContentsMargins(16, 0, 16, 0);
    contact->addWidget(buildContactCard(content));
    column->addLayout(contact);
    column->addSpacing(24);
    auto* heading = new QHBoxLayout;
    heading->setContentsMargins(24, 0, 24, 0);
    heading->addWidget(text(t::kFaqHeading, 18, content, QFont::Bold));
    column->addLayout(heading);
    column->addSpacing(16);
    auto* faqs = new QVBoxLayout;
    faqs->setContentsMargins(16, 0, 16, 0);
    faqs->setSpacing(16);
    const std::pair<QString, QString> items[] = {{t::kFaq1Question, t::kFaq1Answer},
                                                 {t::kFaq2Question, t::kFaq2Answer},
                                                 {t::kFaq3Question, t::kFaq3Answer}};
    for (const auto& [question, answer] : items)
        faqs->addWidget(buildFAQItem(question, answer, content));
    column->addLayout(faqs);
    column->addStretch();
    scroll->setWidget(content);
}

} // namespace orvo
