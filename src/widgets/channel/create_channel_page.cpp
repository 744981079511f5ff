#include "widgets/channel/create_channel_page.h"

#include "api/channel/channel_api.h"
#include "api/sys/sys_random_nickname_api.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/channel/join_channel_dialog_texts.h"
#include "widgets/channel/join_channel_step.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/dialog_card.h"
#include "widgets/dialogs/image_picker_dialog.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/theme_watch.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/user/remote_picture.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace orvo {

namespace t = join_channel_texts;
namespace step = join_channel_step;

namespace {

// The 72 x 72 icon box: a plus sign until an icon is chosen, then the icon cropped to fill.
class IconBox : public QAbstractButton {
public:
    explicit IconBox(QWidget* parent) : QAbstractButton(parent), m_picture(new RemotePicture(this)) {
        setObjectName(QStringLiteral("iconBox"));
        setFixedSize(72, 72);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
        connect(m_picture, &RemotePicture::changed, this, qOverload<>(&QWidget::update));
        followTheme(this);
    }
    void setAddress(const std::optional<QString>& address) {
        if (address && !address->isEmpty())
            m_picture->load(*address, (QSizeF(72, 72) * devicePixelRatioF()).toSize());
        else
            m_picture->clear();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor line = underMouse() ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor();
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (m_picture->isReady()) {
            QPainterPath clip;
            clip.addRoundedRect(box, 20, 20);
            p.save();
            p.setClipPath(clip);
            RemotePicture::paintCover(p, m_picture->image(), box);
            p.restore();
        } else {
            p.setPen(QPen(line, 2, Qt::SolidLine, Qt::RoundCap));
            const QPointF c = box.center();
            p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
            p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
        }
        p.setPen(QPen(line, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, 20, 20);
    }

private:
    RemotePicture* m_picture;
};

} // namespace

CreateChannelPage::CreateChannelPage(std::function<void()> onBack, QString templateId, QWidget* parent)
    : QWidget(parent), m_onBack(std::move(onBack)), m_templateId(std::move(templateId)) {
    setObjectName(QStringLiteral("CreateChannelPage"));
    setFixedSize(kWidth, kHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(0);
    layout->addWidget(step::header(t::kCreateTitle, this, &m_closeButton));
    // The cross stays available while the server is being created.
    connect(m_closeButton, &QAbstractButton::clicked, this, &CreateChannelPage::closeRequested);
    layout->addSpacing(16);
    auto secondary = [] { return ThemeHelper::secondaryTextColor(); };
    auto text = [] { return ThemeHelper::textColor(); };
    layout->addWidget(step::label(t::kCreateExplain, secondary, 14, this));
    layout->addSpacing(20);

    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(16);
    auto* box = new IconBox(this);
    m_iconBox = box;
    connect(box, &QAbstractButton::clicked, this, [this] { fireAndForget(pickIcon(), t::kPickIcon); });
    iconRow->addWidget(box);
    auto* hints = new QVBoxLayout;
    hints->setSpacing(4);
    hints->addStretch(1);
    hints->addWidget(step::label(t::kIconMinimum, text, 14, this));
    hints->addWidget(step::label(t::kIconAdvice, secondary, 12, this));
    hints->addStretch(1);
    iconRow->addLayout(hints, 1);
    layout->addLayout(iconRow);
    layout->addSpacing(20);

    layout->addWidget(step::label(t::kServerName, text, 14, this, QFont::Medium));
    layout->addSpacing(8);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    m_name = new AppTextField(this);
    m_name->setObjectName(QStringLiteral("nameField"));
    m_name->setHintText(t::kServerNameHint);
    nameRow->addWidget(m_name, 1);
    auto* dice = new DialogButton(
        shellIcon(QStringLiteral("dice")), 20, [] { return ThemeHelper::iconColor(); }, this);
    dice->setObjectName(QStringLiteral("diceButton"));
    m_dice = dice;
    connect(dice, &QAbstractButton::clicked, this, &CreateChannelPage::getRandomNickname);
    nameRow->addWidget(new CustomTooltip(dice, t::kRandomName, {}, this));
    m_diceSpinner = new Spinner(16, 2, this);
    m_diceSpinner->hide();
    nameRow->addWidget(m_diceSpinner);
    layout->addLayout(nameRow);
    layout->addStretch(1);
    const step::Footer footer =
        step::addFooter(layout, this, t::kCreate, QStringLiteral("createButton"), [this] { m_onBack(); });
    m_back = footer.back;
    m_create = footer.primary;
    connect(m_create, &QAbstractButton::clicked, this, &CreateChannelPage::handleCreateChannel);

    getRandomNickname();
}

CreateChannelPage::~CreateChannelPage() = default;

QWidget* CreateChannelPage::diceSpinner() const {
    return m_diceSpinner;
}

bool CreateChannelPage::isStepShown() const {
    return step::isShownInOpenDialog(this);
}

void CreateChannelPage::getRandomNickname() {
    if (m_fetchingName)
        return;
    setFetchingName(true);
    fireAndForget(fetchName(), t::kRandomName);
}

QCoro::Task<> CreateChannelPage::fetchName() {
    QPointer<CreateChannelPage> self(this);
    try {
        SysRandomNicknameApi names(ApiService::instance());
        const QString name = co_await names.getRandomNickname();
        if (!(self && self->isStepShown()))
            co_return;
        // A late name replaces what was typed meanwhile, as the dice always does.
        self->m_name->setText(name);
        self->setFetchingName(false);
    } catch (const std::exception& e) {
        diag(QStringLiteral("获取随机昵称失败: ") + QString::fromUtf8(e.what()));
        if (self)
            self->setFetchingName(false);
    }
}

void CreateChannelPage::setFetchingName(bool fetching) {
    m_fetchingName = fetching;
    m_dice->setEnabled(!fetching);
    // The one coming in first, so the name row never stands without either.
    QWidget* in = fetching ? static_cast<QWidget*>(m_diceSpinner) : m_dice;
    QWidget* out = fetching ? m_dice : static_cast<QWidget*>(m_diceSpinner);
    in->show();
    out->hide();
}

QCoro::Task<> CreateChannelPage::pickIcon() {
    QPointer<CreateChannelPage> self(this);
    ImagePickerOptions options;
    options.staticImageOnly = true;
    QCoro::Task<> picking = ImagePickerDialog::show(
        this,
        [self](const Json& answer) {
            if (self)
                self->handleImageSelected(answer);
        },
        t::kPickIcon, options);
    co_await std::move(picking);
}

void CreateChannelPage::handleImageSelected(const Json& answer) {
    m_iconAddress = answer.is_object() ? readOptString(answer, "previewPath") : std::nullopt;
    static_cast<IconBox*>(m_iconBox)->setAddress(m_iconAddress);
}

void CreateChannelPage::handleCreateChannel() {
    if (m_creating)
        return;
    // Not trimmed: a name of spaces is the user's to send.
    const QString name = m_name->text();
    if (name.isEmpty())
        return;
    setCreating(true);
    fireAndForget(create(name), QStringLiteral("创建服务器"));
}

QCoro::Task<> CreateChannelPage::create(QString name) {
    QPointer<CreateChannelPage> self(this);
    try {
        ChannelApi channels(ApiService::instance());
        QCoro::Task<> creating =
            channels.createChannel(m_templateId, m_iconAddress.value_or(QString()), name);
        co_await std::move(creating);
        if (!(self && self->isStepShown()))
            co_return;
        self->setCreating(false);
        emit self->created();
    } catch (const std::exception& e) {
        // The API client has shown its error; name and icon stay for another try.
        diag(QStringLiteral("创建服务器失败: ") + QString::fromUtf8(e.what()));
        if (self)
            self->setCreating(false);
    }
}

void CreateChannelPage::setCreating(bool creating) {
    m_creating = creating;
    m_back->setEnabled(!creating);
    m_create->setEnabled(!creating);
    m_create->setBusy(creating, creating ? t::kWait : QString());
}

} // namespace orvo
