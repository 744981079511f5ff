#include "widgets/channel/join_channel_dialog.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/json.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace t = join_channel_texts;

namespace {

constexpr int kPadding = 24;
constexpr int kOptionWidth = 264; // 4 : 3
constexpr int kOptionHeight = 198;
constexpr qreal kHoverScale = 1.05;

// One choice of the first step: a 4 : 3 picture card, darkened towards its bottom, with its
// title and description at the bottom left. It grows a little while the pointer is over it.
class OptionCard : public QAbstractButton {
public:
    OptionCard(QString title, QString description, QColor from, QColor to, QIcon art, QWidget* parent)
        : QAbstractButton(parent), m_title(std::move(title)), m_description(std::move(description)),
          m_from(from), m_to(to), m_art(std::move(art)) {
        setText(m_title);
        // Room around the card for its hover growth.
        setFixedSize(qCeil(kOptionWidth * kHoverScale), qCeil(kOptionHeight * kHoverScale));
        setCursor(Qt::PointingHandCursor);
        m_scale.setDuration(200);
        m_scale.setEasingCurve(QEasingCurve::OutCubic);
        connect(&m_scale, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            m_current = v.toReal();
            update();
        });
        followTheme(this);
    }

protected:
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        if (isEnabled())
            animateTo(kHoverScale);
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        animateTo(1.0);
    }
    void changeEvent(QEvent* event) override {
        QAbstractButton::changeEvent(event);
        if (event->type() == QEvent::EnabledChange)
            setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (!isEnabled())
            p.setOpacity(0.5);
        const QSizeF size(kOptionWidth * m_current, kOptionHeight * m_current);
        const QRectF box(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        QPainterPath clip;
        clip.addRoundedRect(box, 8, 8);
        p.setClipPath(clip);

        // The artwork: a two-tone field with the option's glyph drawn large and faint.
        QLinearGradient field(box.topLeft(), box.bottomRight());
        field.setColorAt(0, m_from);
        field.setColorAt(1, m_to);
        p.fillRect(box, field);
        const qreal art = box.height() * 0.55;
        const QRectF artBox(box.right() - art - box.width() * 0.08, box.top() + box.height() * 0.08, art,
                            art);
        p.drawPixmap(artBox.toRect(),
                     m_art.pixmap(artBox.size().toSize(), QColor(255, 255, 255, 90), devicePixelRatioF()));

        // Darkened over all, and more towards the bottom where the texts are.
        p.fillRect(box, QColor(0, 0, 0, 77));
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0.3, QColor(0, 0, 0, 0));
        shade.setColorAt(0.9, QColor(0, 0, 0, 230));
        shade.setColorAt(1.0, QColor(0, 0, 0, 230));
        p.fillRect(box, shade);

        const qreal inset = 16 * m_current;
        QFont titleFont = font();
        titleFont.setPixelSize(qRound(24 * m_current));
        titleFont.setBold(true);
        QFont descFont = font();
        descFont.setPixelSize(qRound(14 * m_current));
        const QFontMetricsF descMetrics(descFont);
        const QRectF descBox(box.left() + inset, box.bottom() - inset - 2 * descMetrics.lineSpacing(),
                             box.width() - 2 * inset, 2 * descMetrics.lineSpacing());
        p.setFont(descFont);
        p.setPen(Qt::white);
        p.drawText(descBox, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, m_description);
        const QFontMetricsF titleMetrics(titleFont);
        const QRectF titleBox(descBox.left(), descBox.top() - titleMetrics.height() - 4, descBox.width(),
                              titleMetrics.height());
        p.setFont(titleFont);
        p.setPen(ThemeHelper::primaryColor());
        p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, m_title);
    }

private:
    void animateTo(qreal scale) {
        m_scale.stop();
        m_scale.setStartValue(m_current);
        m_scale.setEndValue(scale);
        m_scale.start();
    }

    QString m_title;
    QString m_description;
    QColor m_from;
    QColor m_to;
    TintedIcon m_art;
    QVariantAnimation m_scale;
    qreal m_current = 1.0;
};

ThemedLabel* label(const QString& text, ThemedLabel::ColorSource color, int size, QWidget* parent,
                   QFont::Weight weight = QFont::Normal) {
    auto* l = new ThemedLabel(text, std::move(color), size, parent, weight);
    l->setWordWrap(true);
    return l;
}

// The web host of invitation links without its scheme, as the short form of a link shows it.
QString withoutScheme(const QString& host) {
    const qsizetype cut = host.indexOf(QStringLiteral("://"));
    return cut < 0 ? host : host.mid(cut + 3);
}

} // namespace

JoinChannelDialog::JoinChannelDialog(QWidget* parent) : DialogCard(12, parent) {
    setObjectName(QStringLiteral("JoinChannelDialog"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    buildInitial();
}

JoinChannelDialog* JoinChannelDialog::open(QWidget* context) {
    OverlayHost* host = hostFor(context, t::kChooseTitle);
    if (!host)
        return nullptr;
    auto* dialog = new JoinChannelDialog;
    ModalOptions layer;
    layer.barrierDismissible = true; // a click outside closes it without a result
    host->openModal(dialog, layer);
    return dialog;
}

QCoro::Task<bool> JoinChannelDialog::show(QWidget* context) {
    JoinChannelDialog* dialog = open(context);
    if (!dialog)
        co_return false;
    const QVariant result = co_await dialog->layer()->result();
    co_return result.typeId() == QMetaType::Bool&& result.toBool();
}

void JoinChannelDialog::setStep(Step step) {
    clearStep();
    m_step = step;
    if (step == Step::Join)
        buildJoin();
    else
        buildInitial();
}

void JoinChannelDialog::clearStep() {
    ++m_stepGeneration;
    m_joining = false;
    m_createOption = m_joinOption = nullptr;
    m_closeButton = nullptr;
    m_field = nullptr;
    m_joinButton = m_backButton = nullptr;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
}

QWidget* JoinChannelDialog::header(const QString& title) {
    auto* row = new QWidget(m_content);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label(
                          title, [] { return ThemeHelper::textColor(); }, 18, row, QFont::Bold),
                      1);
    auto* close = new DialogButton(
        shellIcon(QStringLiteral("close")), 20, [] { return ThemeHelper::iconColor(); }, row);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, &JoinChannelDialog::dismiss);
    layout->addWidget(close, 0, Qt::AlignTop);
    m_closeButton = close;
    return row;
}

void JoinChannelDialog::buildInitial() {
    m_content = new QWidget(this);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(header(t::kChooseTitle));

    auto* options = new QHBoxLayout;
    options->setSpacing(0);
    auto* create = new OptionCard(t::kCreate, t::kCreateDescription, QColor(0x5b, 0x4c, 0xe0),
                                  QColor(0x22, 0x9e, 0xd9), shellIcon(QStringLiteral("add")), m_content);
    create->setObjectName(QStringLiteral("createOption"));
    // Creating a server comes later; the card stays in its place, greyed.
    create->setEnabled(false);
    auto* joinCard =
        new OptionCard(t::kJoin, t::kJoinDescription, QColor(0xf0, 0x7b, 0x3f), QColor(0xd9, 0x3a, 0x8c),
                       shellIcon(QStringLiteral("recommend")), m_content);
    joinCard->setObjectName(QStringLiteral("joinOption"));
    connect(joinCard, &QAbstractButton::clicked, this, [this] {
        // Leave the click handler before the card that sent it goes.
        QTimer::singleShot(0, this, [this] { setStep(Step::Join); });
    });
    options->addStretch(1);
    options->addWidget(create);
    options->addStretch(1);
    options->addWidget(joinCard);
    options->addStretch(1);
    layout->addLayout(options);
    m_createOption = create;
    m_joinOption = joinCard;

    auto* soon = label(
        t::kCreateSoon, [] { return ThemeHelper::secondaryTextColor(); }, 13, m_content);
    soon->setObjectName(QStringLiteral("createSoon"));
    layout->addWidget(soon);

    m_layout->addWidget(m_content);
    const int height =
        layout->hasHeightForWidth() ? layout->heightForWidth(kWidth) : layout->sizeHint().height();
    setFixedSize(kWidth, height);
}

void JoinChannelDialog::buildJoin() {
    m_content = new QWidget(this);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(kPadding, kPadding, kPadding, 16);
    layout->setSpacing(0);
    layout->addWidget(header(t::kJoinTitle));
    layout->addSpacing(16);

    auto text = [] { return ThemeHelper::textColor(); };
    auto primary = [] { return ThemeHelper::primaryColor(); };
    layout->addWidget(label(t::kJoinWelcome, text, 14, m_content));
    layout->addSpacing(8);
    layout->addWidget(label(
        t::kJoinExplain, [] { return ThemeHelper::secondaryTextColor(); }, 14, m_content));
    layout->addSpacing(8);
    const QString host = AppContext::hasCurrent() ? AppContext::current().config().webHost : QString();
    const QString link = host + QStringLiteral("/xxxx");
    for (const QString& example :
         {link + t::kFullForm, withoutScheme(link) + t::kShortForm, t::kCodeForm, t::kIdForm}) {
        auto* line = label(example, primary, 13, m_content);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(line);
        layout->addSpacing(4);
    }
    layout->addSpacing(12);

    m_field = new AppTextField(m_content);
    m_field->setObjectName(QStringLiteral("codeField"));
    m_field->setHintText(t::kJoinHint);
    // Enter does not join: a pasted link often ends with a line break.
    layout->addWidget(m_field);
    layout->addStretch(1);

    auto* line = new QWidget(m_content);
    line->setFixedHeight(1);
    fillFromTheme(line, &ThemeHelper::dividerColor);
    layout->addWidget(line);
    layout->addSpacing(12);

    auto* footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer->addStretch(1);
    m_backButton = new DialogButton(DialogButton::Kind::Text, t::kBack, m_content);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    connect(m_backButton, &QAbstractButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { setStep(Step::Initial); }); });
    footer->addWidget(m_backButton);
    m_joinButton = new DialogButton(DialogButton::Kind::Filled, t::kJoin, m_content);
    m_joinButton->setObjectName(QStringLiteral("joinButton"));
    connect(m_joinButton, &QAbstractButton::clicked, this, &JoinChannelDialog::join);
    footer->addWidget(m_joinButton);
    layout->addLayout(footer);

    m_layout->addWidget(m_content);
    setFixedSize(kWidth, kJoinHeight);
    if (isVisible())
        QTimer::singleShot(0, m_field, [field = m_field] { field->setFocus(Qt::OtherFocusReason); });
}

void JoinChannelDialog::showEvent(QShowEvent* event) {
    DialogCard::showEvent(event);
    if (m_field)
        m_field->setFocus(Qt::OtherFocusReason);
}

void JoinChannelDialog::dismiss() {
    closeWith(QVariant());
}

void JoinChannelDialog::join() {
    if (m_joining || !m_field || !isOpen())
        return;
    const QString code = m_field->text().trimmed();
    if (code.isEmpty())
        return;
    setJoining(true);
    fireAndForget(handleJoin(code), QStringLiteral("加入服务器"));
}

QCoro::Task<> JoinChannelDialog::handleJoin(QString code) {
    QPointer<JoinChannelDialog> self(this);
    const int ticket = m_stepGeneration;
    try {
        QCoro::Task<bool> join = ChannelJoinFlow::run(code, this, [self, ticket] {
            return self && self->isStepShown(ticket); // else the join stays done; nothing navigates
        });
        if (co_await std::move(join) && self)
            self->setJoining(false);
    } catch (const JsonError& e) {
        // An answer that is no join record: the API client showed nothing, so say it here.
        diag(QStringLiteral("加入服务器失败: ") + QString::fromUtf8(e.what()));
        if ((self && self->isStepShown(ticket))) {
            self->setJoining(false);
            ToastManager::showError(t::kJoinFailed + QString::fromUtf8(e.what()));
        }
    } catch (const std::exception& e) {
        // The API client has shown its error; the text stays for another try.
        diag(QStringLiteral("加入服务器失败: ") + QString::fromUtf8(e.what()));
        if ((self && self->isStepShown(ticket)))
            self->setJoining(false);
    }
}

bool JoinChannelDialog::isStepShown(int ticket) const {
    return isOpen() && m_stepGeneration == ticket;
}

void JoinChannelDialog::setJoining(bool joining) {
    m_joining = joining;
    if (m_joinButton) {
        m_joinButton->setEnabled(!joining);
        m_joinButton->setBusy(joining, joining ? t::kWait : QString());
    }
}

} // namespace orvo
