#include "pages/cloud_server/cloud_server_page.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/navigator.h"
#include "foundation/update_coalescer.h"
#include "pages/cloud_server/server_list/server_list.h"
#include "pages/cloud_server/texts.h"
#include "providers/cloud_server_provider.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_box.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/manage_integration_dialog.h"
#include "widgets/cloud_server/upload_integration_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/divider_line.h"
#include "widgets/form/app_button.h"
#include "widgets/form/theme_watch.h"
#include "widgets/form/tinted_icon.h"
#include "widgets/user/user_avatar.h"

#include <QBoxLayout>
#include <QPainter>
#include <QSvgRenderer>

namespace orvo {

namespace t = cloud_server_page_texts;

namespace {

constexpr int kColumnWidth = 260;
const QColor kLabelCyan(0x35, 0xFA, 0xFF);

// The column, with a divider-coloured line on its right edge.
class SideColumn : public QWidget {
public:
    explicit SideColumn(QWidget* parent) : QWidget(parent) {
        setFixedWidth(kColumnWidth);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(width() - 1, 0, 1, height()), ThemeHelper::dividerColor());
    }
};

// "我的服务器" on the card label picture, 110 × 25.
class CountLabel : public QWidget {
public:
    explicit CountLabel(QWidget* parent)
        : QWidget(parent), m_picture(cloudServerImage(QStringLiteral("cloud_server_card.svg"))) {
        setFixedSize(110, 25);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        m_picture.render(&p, QRectF(rect()));
        QFont f;
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kLabelCyan);
        p.drawText(rect(), Qt::AlignCenter, t::kMyServers);
    }

private:
    QSvgRenderer m_picture;
};

class UploadIcon : public QWidget {
public:
    explicit UploadIcon(QWidget* parent)
        : QWidget(parent), m_icon(cloudServerIcon(QStringLiteral("upload_file"))) {
        setFixedSize(86, 86);
        followTheme(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        m_icon.paint(p, QRectF(rect()), ThemeHelper::primaryColor());
    }

private:
    TintedIcon m_icon;
};

AppButton* blockButton(const QString& text, bool outlined, QWidget* parent) {
    auto* button = new AppButton(text, parent);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); // the column's full width
    button->setBorderRadius(4);
    button->setFontSize(14);
    const auto colour = [button, outlined] {
        button->setTextColor(ThemeHelper::textColor());
        if (outlined) {
            button->setBackgroundColor(ThemeHelper::cardColor());
            button->setBorderColor(ThemeHelper::primaryColor());
        } else {
            button->setBackgroundColor(ThemeHelper::primaryColor());
        }
    };
    colour();
    followTheme(button, colour);
    return button;
}

} // namespace

CloudServerPage::CloudServerPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CloudServerPage"));
    setAutoFillBackground(false);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* side = new SideColumn(this);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 20, 1, 0);
    column->setSpacing(0);
    column->addWidget(buildUserInfo());
    column->addWidget(buildServerCount());
    column->addWidget(new DividerLine(Qt::Horizontal, side));
    column->addWidget(buildUploadIntegration(), 1);
    row->addWidget(side);

    m_list = new ServerList(this);
    row->addWidget(m_list, 1);

    m_countUpdates = new UpdateCoalescer(this, [this] { refreshCount(); });
    connect(&CloudServerProvider::instance(), &CloudServerProvider::changed, m_countUpdates,
            &UpdateCoalescer::request);
    refreshCount();
    followTheme(this);
}

QString CloudServerPage::nickname() const {
    return m_nickname->text();
}

QString CloudServerPage::countText() const {
    return m_count->text();
}

QWidget* CloudServerPage::buildUserInfo() {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(14, 0, 14, 0);
    column->setSpacing(4);
    const std::optional<User> user =
        AppContext::current().find<UserService>() ? UserService::instance().getCurrentUser() : std::nullopt;
    m_avatar = new UserAvatar(user ? user->headPortrait : QString(), 72, std::nullopt, {},
                              QStringLiteral("person"), block);
    column->addWidget(m_avatar, 0, Qt::AlignHCenter);
    m_nickname = new ThemedLabel(
        user ? user->nickname : QString(), [] { return ThemeHelper::textColor(); }, 16, block, QFont::Bold);
    m_nickname->setAlignment(Qt::AlignHCenter);
    m_nickname->setFixedWidth(kColumnWidth - 28);
    const QString name = m_nickname->text().left(256);
    m_nickname->setText(m_nickname->fontMetrics().elidedText(name, Qt::ElideRight, kColumnWidth - 28));
    column->addWidget(m_nickname, 0, Qt::AlignHCenter);
    return block;
}

QWidget* CloudServerPage::buildServerCount() {
    auto* holder = new QWidget;
    auto* margin = new QVBoxLayout(holder);
    margin->setContentsMargins(14, 14, 14, 14);
    auto* card = new CardBox(8, CardBox::Edge::None, holder);
    margin->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(0);
    column->addWidget(new CountLabel(card), 0, Qt::AlignHCenter);
    column->addSpacing(14);
    m_count = new ThemedLabel(
        t::kNoCount, [] { return ThemeHelper::textColor(); }, 38, card, QFont::Black);
    m_count->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_count);
    column->addSpacing(14);
    m_create = blockButton(t::kCreateServer, false, card);
    m_create->setOnPressed([this] { createNewServer(); });
    column->addWidget(m_create);
    return holder;
}

QWidget* CloudServerPage::buildUploadIntegration() {
    auto* block = new QWidget;
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(new UploadIcon(block), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    auto* title = new ThemedLabel(
        t::kShareTitle, [] { return ThemeHelper::textColor(); }, 16, block, QFont::Bold);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    column->addSpacing(12);
    auto* text = new ThemedLabel(
        t::kShareText, [] { return ThemeHelper::textColor(); }, 14, block);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter);
    column->addWidget(text);
    column->addSpacing(16);
    m_upload = blockButton(t::kUpload, false, block);
    m_upload->setOnPressed([this] { uploadIntegration(); });
    column->addWidget(m_upload);
    column->addSpacing(12);
    m_manage = blockButton(t::kManage, true, block);
    m_manage->setOnPressed([this] { manageIntegration(); });
    column->addWidget(m_manage);
    column->addStretch(1);
    return block;
}

void CloudServerPage::refreshCount() {
    const qsizetype count = CloudServerProvider::instance().servers().size();
    m_count->setText(count > 0 ? QString::number(count) : t::kNoCount);
}

void CloudServerPage::createNewServer() {
    if (auto* navigator = AppContext::current().find<Navigator>(); navigator && navigator->hasScreen())
        navigator->go(QStringLiteral("/cloud-server/select-game"));
}

void CloudServerPage::uploadIntegration() {
    fireAndForget(UploadIntegrationDialog::show(this), t::kUpload);
}

void CloudServerPage::manageIntegration() {
    fireAndForget(ManageIntegrationDialog::show(this), t::kManage);
}

} // namespace orvo
