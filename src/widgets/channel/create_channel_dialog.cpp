#include "widgets/channel/create_channel_dialog.h"

#include "api/channel/channel_son_group_api.h"
#include "foundation/async.h"
#include "services/api_service.h"
#include "theme/app_theme.h"
#include "theme/theme_helper.h"
#include "widgets/channel/channel_name_field.h"
#include "widgets/channel/channel_texts.h"
#include "widgets/channel/create_dialog_flow.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace orvo {

namespace t = channel_texts;

namespace {

constexpr int kCardHeight = 40;
constexpr int kCardIcon = 18;
constexpr int kCardAnimationMs = 150;

struct TypeChoice {
    QString type;
    QString label;
    QString description;
    QString icon;
};

const QList<TypeChoice>& channelTypes() {
    static const QList<TypeChoice> types = {
        {QStringLiteral("text"), t::kTextChannel, t::kTextChannelDesc, QStringLiteral("chat_bubble")},
        {QStringLiteral("voice"), t::kVoiceChannel, t::kVoiceChannelDesc, QStringLiteral("microphone")},
    };
    return types;
}

const TypeChoice& choiceOf(const QString& type) {
    for (const TypeChoice& c : channelTypes())
        if (c.type == type)
            return c;
    return channelTypes().front();
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    auto lerp = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

// One type choice: its outline icon and label, in the primary colour when chosen or pointed at.
// The colours ease over 150 ms.
class TypeCard : public QAbstractButton {
public:
    TypeCard(const TypeChoice& choice, QWidget* parent)
        : QAbstractButton(parent), m_icon(shellIcon(choice.icon)) {
        setText(choice.label);
        setFixedHeight(kCardHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        for (auto* a : {&m_hover, &m_select}) {
            a->setDuration(kCardAnimationMs);
            connect(a, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        }
        QFont f = AppTheme::baseFont();
        f.setPixelSize(14);
        f.setWeight(QFont::DemiBold);
        setFont(f);
        followTheme(this);
    }
    void setSelected(bool selected) {
        if (selected == m_selected)
            return;
        m_selected = selected;
        animate(m_select, selected);
    }
    bool isSelected() const { return m_selected; }

protected:
    void enterEvent(QEnterEvent* event) override {
        QAbstractButton::enterEvent(event);
        animate(m_hover, true);
    }
    void leaveEvent(QEvent* event) override {
        QAbstractButton::leaveEvent(event);
        animate(m_hover, false);
    }
    void paintEvent(QPaintEvent*) override {
        const QColor primary = ThemeHelper::primaryColor();
        const QColor secondary = ThemeHelper::secondaryTextColor();
        const qreal h = value(m_hover, underMouse());
        const qreal s = value(m_select, m_selected);
        const QColor background = mix(mix(Qt::transparent, ThemeHelper::withOpacity(primary, 0.06), h),
                                      ThemeHelper::withOpacity(primary, 0.12), s);
        const QColor border =
            mix(mix(ThemeHelper::withOpacity(secondary, 0.25), ThemeHelper::withOpacity(primary, 0.7), h),
                primary, s);
        const QColor content = mix(mix(secondary, primary, h), primary, s);

        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(border, 2));
        p.setBrush(background);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
        const QFontMetrics fm(font());
        const int textWidth = fm.horizontalAdvance(text());
        const qreal left = (width() - (kCardIcon + 6 + textWidth)) / 2.0;
        m_icon.paint(p, QRectF(left, (height() - kCardIcon) / 2.0, kCardIcon, kCardIcon), content);
        p.setPen(content);
        p.drawText(QRectF(left + kCardIcon + 6, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                   text());
    }

private:
    static qreal value(const QVariantAnimation& a, bool on) {
        return a.state() == QAbstractAnimation::Running ? a.currentValue().toReal() : (on ? 1.0 : 0.0);
    }
    void animate(QVariantAnimation& a, bool on) {
        const qreal from =
            a.state() == QAbstractAnimation::Running ? a.currentValue().toReal() : (on ? 0.0 : 1.0);
        a.stop();
        a.setStartValue(from);
        a.setEndValue(on ? 1.0 : 0.0);
        a.start();
    }

    TintedIcon m_icon;
    QVariantAnimation m_hover;
    QVariantAnimation m_select;
    bool m_selected = false;
};

ThemedLabel* text(const QString& s, ThemedLabel::ColorSource color, int size, QWidget* parent,
                  QFont::Weight weight = QFont::Normal) {
    auto* l = new ThemedLabel(s, std::move(color), size, parent, weight);
    l->setWordWrap(true);
    return l;
}

} // namespace

CreateChannelDialog::CreateChannelDialog(QString channelId, QString groupId, std::function<void()> onCreated,
                                         QWidget* parent)
    : DialogCard(14, parent), m_channelId(std::move(channelId)), m_groupId(std::move(groupId)),
      m_onCreated(std::move(onCreated)) {
    setObjectName(QStringLiteral("CreateChannelDialog"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 24);
    layout->setSpacing(0);
    auto textColor = [] { return ThemeHelper::textColor(); };
    auto secondary = [] { return ThemeHelper::secondaryTextColor(); };

    auto* titleRow = new QHBoxLayout;
    m_title = text(QString(), textColor, 20, this, QFont::Bold);
    m_title->setObjectName(QStringLiteral("title"));
    titleRow->addWidget(m_title, 1);
    auto* close = new DialogButton(shellIcon(QStringLiteral("close")), 24, secondary, this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(QVariant()); });
    m_close = close;
    titleRow->addWidget(close, 0, Qt::AlignVCenter);
    layout->addLayout(titleRow);

    layout->addSpacing(18);
    layout->addWidget(text(t::kChannelType, textColor, 15, this));
    layout->addSpacing(12);
    auto* cards = new QHBoxLayout;
    cards->setSpacing(8);
    for (const TypeChoice& choice : channelTypes()) {
        auto* card = new TypeCard(choice, this);
        card->setObjectName(choice.type + QStringLiteral("Card"));
        connect(card, &QAbstractButton::clicked, this, [this, type = choice.type] { selectType(type); });
        cards->addWidget(card, 1);
        m_cards.append(card);
    }
    layout->addLayout(cards);

    layout->addSpacing(14);
    m_description = text(QString(), secondary, 13, this);
    m_description->setObjectName(QStringLiteral("description"));
    layout->addWidget(m_description);

    layout->addSpacing(18);
    layout->addWidget(text(t::kChannelName, textColor, 15, this));
    layout->addSpacing(8);
    m_name = new ChannelNameField(ChannelNameField::Look::Filled, t::kChannelNameHint, this);
    m_name->setObjectName(QStringLiteral("nameField"));
    connect(m_name, &ChannelNameField::submitted, this, &CreateChannelDialog::handleCreate);
    layout->addWidget(m_name);

    layout->addSpacing(26);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch(1);
    m_cancel = new DialogButton(DialogButton::Kind::Text, t::kCancel, this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { closeWith(false); });
    buttons->addWidget(m_cancel);
    m_create = new AppButton(t::kCreateChannel, this);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setButtonSize(120, 40);
    m_create->setLoadingText(t::kWait);
    m_create->setBorderRadius(8);
    m_create->setFontSize(14);
    m_create->setOnPressed([this] { handleCreate(); });
    buttons->addWidget(m_create);
    layout->addLayout(buttons);

    setCreating(false);
    refreshType();
}

CreateChannelDialog* CreateChannelDialog::open(QWidget* context, QString channelId, QString groupId,
                                               std::function<void()> onCreated) {
    OverlayHost* host = hostFor(context, t::kCreateChannel);
    if (!host)
        return nullptr;
    auto* dialog = new CreateChannelDialog(std::move(channelId), std::move(groupId), std::move(onCreated));
    host->openModal(dialog);
    return dialog;
}

QCoro::Task<std::optional<bool>> CreateChannelDialog::show(QWidget* context, QString channelId,
                                                           QString groupId, std::function<void()> onCreated) {
    CreateChannelDialog* dialog =
        open(context, std::move(channelId), std::move(groupId), std::move(onCreated));
    if (!dialog)
        co_return std::nullopt;
    const QVariant result = co_await dialog->layer()->result();
    if (result.typeId() != QMetaType::Bool)
        co_return std::nullopt;
    co_return result.toBool();
}

void CreateChannelDialog::showEvent(QShowEvent* event) {
    DialogCard::showEvent(event);
    m_name->setFocus(Qt::OtherFocusReason);
}

QAbstractButton* CreateChannelDialog::typeCard(const QString& type) const {
    for (QAbstractButton* card : m_cards)
        if (card->objectName() == type + QStringLiteral("Card"))
            return card;
    return nullptr;
}

QString CreateChannelDialog::titleText() const {
    return m_title->text();
}

QString CreateChannelDialog::descriptionText() const {
    return m_description->text();
}

void CreateChannelDialog::selectType(const QString& type) {
    m_selectedType = choiceOf(type).type;
    refreshType();
}

void CreateChannelDialog::refreshType() {
    const TypeChoice& choice = choiceOf(m_selectedType);
    m_title->setText(t::kCreate + choice.label);
    m_description->setText(choice.description);
    for (QAbstractButton* card : m_cards)
        static_cast<TypeCard*>(card)->setSelected(card == typeCard(m_selectedType));
}

void CreateChannelDialog::handleCreate() {
    const QString name = m_name->text().trimmed();
    if (name.isEmpty() || m_isCreating)
        return;
    setCreating(true);
    fireAndForget(create(name), t::kCreateChannel);
}

QCoro::Task<> CreateChannelDialog::create(QString name) {
    QPointer<CreateChannelDialog> self(this);
    ChannelSonGroupApi groups(ApiService::instance());
    QCoro::Task<> request = groups.createChannelSon(m_channelId, m_groupId, name, m_selectedType);
    QCoro::Task<> finish = finishCreation(this, std::move(request), m_onCreated, [self] {
        if (self)
            self->setCreating(false);
    });
    co_await std::move(finish);
}

void CreateChannelDialog::setCreating(bool creating) {
    m_isCreating = creating;
    showCreating(m_create, m_cancel, creating);
}

} // namespace orvo
