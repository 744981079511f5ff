#include "pages/cloud_server/server_manage/database/password_item_widget.h"

#include "pages/cloud_server/server_manage/database/detail_item.h"
#include "pages/cloud_server/server_manage/database/jdbc_text.h"
#include "pages/cloud_server/server_manage/database/texts.h"
#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/toast_manager.h"
#include "widgets/user/account_icons.h"

#include <QBoxLayout>
#include <QIcon>

namespace orvo {

namespace t = database_texts;

namespace {

const QColor kGrey(0x9E, 0x9E, 0x9E);

QIcon eyeIcon(bool shown) {
    return QIcon(AccountIcons::resourcePath(shown ? AccountIcon::EyeOff : AccountIcon::Eye));
}

} // namespace

PasswordItemWidget::PasswordItemWidget(QString password, QWidget* parent)
    : QWidget(parent), m_password(std::move(password)) {
    setObjectName(QStringLiteral("PasswordItemWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(DetailItem::labelFor(t::kPasswordLabel, this));
    QBoxLayout* row = nullptr;
    column->addWidget(DetailItem::valueBox(this, row));
    QWidget* box = row->parentWidget();
    m_value = new ThemedLabel(
        QString(), [] { return ThemeHelper::textColor(); }, 14, box);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_value, 1);
    m_eye = new DialogButton(
        eyeIcon(false), 18, [] { return kGrey; }, box);
    m_eye->setObjectName(QStringLiteral("eyeButton"));
    m_eye->setCursor(Qt::PointingHandCursor);
    connect(m_eye, &QPushButton::clicked, this, &PasswordItemWidget::toggleShown);
    row->addWidget(m_eye, 0, Qt::AlignVCenter);
    m_copy = DetailItem::copyButtonFor(box);
    connect(m_copy, &QPushButton::clicked, this, &PasswordItemWidget::copy);
    row->addWidget(m_copy, 0, Qt::AlignVCenter);
    refresh();
}

QString PasswordItemWidget::displayedText() const {
    return m_value->text();
}

void PasswordItemWidget::toggleShown() {
    m_shown = !m_shown;
    refresh();
}

void PasswordItemWidget::copy() {
    ClipboardText::instance().setText(m_password);
    ToastManager::showSuccess(t::kPasswordCopied);
}

void PasswordItemWidget::refresh() {
    m_value->setText(m_shown ? m_password : maskedPassword(m_password));
    m_eye->setIcon(eyeIcon(m_shown));
}

} // namespace orvo
