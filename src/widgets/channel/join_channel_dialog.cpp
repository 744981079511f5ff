#include "widgets/channel/join_channel_dialog.h"

#include "api/channel/channel_template_api.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/create_channel_page.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/channel/join_channel_page.h"
#include "widgets/channel/join_channel_step.h"
#include "widgets/channel/select_channel_template_page.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QAbstractButton>
#include <QEasingCurve>
#include <QHBoxLayout>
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

} // namespace

JoinChannelDialog::JoinChannelDialog(QWidget* parent)
    : DialogCard(12, parent), m_templateApi(std::make_unique<ChannelTemplateApi>(ApiService::instance())) {
    setObjectName(QStringLiteral("JoinChannelDialog"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    buildInitial();
}

JoinChannelDialog::~JoinChannelDialog() = default;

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

JoinChannelPage* JoinChannelDialog::joinPage() const {
    return qobject_cast<JoinChannelPage*>(m_content.data());
}

SelectChannelTemplatePage* JoinChannelDialog::templatePage() const {
    return qobject_cast<SelectChannelTemplatePage*>(m_content.data());
}

CreateChannelPage* JoinChannelDialog::createPage() const {
    return qobject_cast<CreateChannelPage*>(m_content.data());
}

void JoinChannelDialog::setStep(ChannelDialogState step) {
    clearStep();
    m_step = step;
    switch (step) {
    case ChannelDialogState::Initial:
        buildInitial();
        break;
    case ChannelDialogState::SelectTemplate:
        buildSelectTemplate();
        break;
    case ChannelDialogState::Join:
        buildJoin();
        break;
    case ChannelDialogState::Create:
        // Reachable only with a template chosen; without one the template step stays.
        if (m_selectedTemplateId) {
            buildCreate();
        } else {
            m_step = ChannelDialogState::SelectTemplate;
            buildSelectTemplate();
        }
        break;
    }
}

void JoinChannelDialog::clearStep() {
    m_createOption = m_joinOption = nullptr;
    m_closeButton = nullptr;
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
}

void JoinChannelDialog::place(QWidget* content, int width, int height) {
    m_content = content;
    m_layout->addWidget(content);
    // At most 80 % of the window's height.
    if (QWidget* top = parentWidget() ? parentWidget()->window() : nullptr)
        height = qMin(height, qMax(1, int(top->height() * 0.8)));
    // A shortened step keeps its footer: its columns give up the height.
    content->setFixedSize(width, height);
    setFixedSize(width, height);
}

void JoinChannelDialog::buildInitial() {
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(16);
    layout->addWidget(join_channel_step::header(t::kChooseTitle, content, &m_closeButton));
    connect(m_closeButton, &QAbstractButton::clicked, this, &JoinChannelDialog::dismiss);

    auto* options = new QHBoxLayout;
    options->setSpacing(0);
    auto* create = new OptionCard(t::kCreate, t::kCreateDescription, QColor(0x5b, 0x4c, 0xe0),
                                  QColor(0x22, 0x9e, 0xd9), shellIcon(QStringLiteral("add")), content);
    create->setObjectName(QStringLiteral("createOption"));
    connect(create, &QAbstractButton::clicked, this, [this] {
        // Leave the click handler before the card that sent it goes.
        QTimer::singleShot(0, this, [this] { setStep(ChannelDialogState::SelectTemplate); });
    });
    auto* joinCard =
        new OptionCard(t::kJoin, t::kJoinDescription, QColor(0xf0, 0x7b, 0x3f), QColor(0xd9, 0x3a, 0x8c),
                       shellIcon(QStringLiteral("recommend")), content);
    joinCard->setObjectName(QStringLiteral("joinOption"));
    connect(joinCard, &QAbstractButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { setStep(ChannelDialogState::Join); }); });
    options->addStretch(1);
    options->addWidget(create);
    options->addStretch(1);
    options->addWidget(joinCard);
    options->addStretch(1);
    layout->addLayout(options);
    m_createOption = create;
    m_joinOption = joinCard;

    const int height =
        layout->hasHeightForWidth() ? layout->heightForWidth(kWidth) : layout->sizeHint().height();
    place(content, kWidth, height);
}

void JoinChannelDialog::buildSelectTemplate() {
    auto* page = new SelectChannelTemplatePage(
        [this] { setStep(ChannelDialogState::Initial); }, [this] { setStep(ChannelDialogState::Create); },
        m_templates, m_selectedTemplateId, [this](const QString& id) { handleTemplateSelect(id); }, m_loading,
        this);
    connect(page, &SelectChannelTemplatePage::closeRequested, this, &JoinChannelDialog::dismiss);
    m_closeButton = page->closeButton();
    place(page, SelectChannelTemplatePage::kWidth, SelectChannelTemplatePage::kHeight);
    // The first visit of this opening starts the one load; the skeleton shows from now on.
    if (m_templates.isEmpty() && !m_loading && !m_loadDone)
        loadTemplates();
}

void JoinChannelDialog::buildJoin() {
    auto* page = new JoinChannelPage([this] { setStep(ChannelDialogState::Initial); }, this);
    connect(page, &JoinChannelPage::closeRequested, this, &JoinChannelDialog::dismiss);
    m_closeButton = page->closeButton();
    place(page, JoinChannelPage::kWidth, JoinChannelPage::kHeight);
}

void JoinChannelDialog::buildCreate() {
    auto* page = new CreateChannelPage([this] { setStep(ChannelDialogState::SelectTemplate); },
                                       *m_selectedTemplateId, this);
    connect(page, &CreateChannelPage::closeRequested, this, &JoinChannelDialog::dismiss);
    connect(page, &CreateChannelPage::created, this, [this] { closeWith(true); });
    m_closeButton = page->closeButton();
    place(page, CreateChannelPage::kWidth, CreateChannelPage::kHeight);
}

void JoinChannelDialog::handleTemplateSelect(const QString& templateId) {
    m_selectedTemplateId = templateId;
    updateTemplatePage();
}

void JoinChannelDialog::updateTemplatePage() {
    if (SelectChannelTemplatePage* page = templatePage())
        page->setState(m_templates, m_selectedTemplateId, m_loading);
}

void JoinChannelDialog::loadTemplates() {
    if (!m_templates.isEmpty())
        return;
    m_loading = true;
    m_loadDone = false;
    updateTemplatePage();
    fireAndForget(fetchTemplates(), QStringLiteral("加载服务器模板"));
}

QCoro::Task<> JoinChannelDialog::fetchTemplates() {
    QPointer<JoinChannelDialog> self(this);
    try {
        QCoro::Task<QList<ChannelTemplate>> loading = m_templateApi->getTemplateList();
        QList<ChannelTemplate> templates = co_await std::move(loading);
        if (!(self && self->isOpen()))
            co_return;
        self->m_templates = std::move(templates);
        if (!self->m_templates.isEmpty() && !self->m_selectedTemplateId)
            self->m_selectedTemplateId = self->m_templates.first().id;
    } catch (const std::exception& e) {
        // The API client has shown its error; the step shows no templates.
        diag(QStringLiteral("加载服务器模板失败: ") + QString::fromUtf8(e.what()));
        if (!(self && self->isOpen()))
            co_return;
    }
    self->m_loading = false;
    self->m_loadDone = true;
    self->updateTemplatePage();
}

void JoinChannelDialog::dismiss() {
    closeWith(QVariant());
}

} // namespace orvo
