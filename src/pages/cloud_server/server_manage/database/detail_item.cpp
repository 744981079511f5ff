#include "pages/cloud_server/server_manage/database/detail_item.h"

#include "pages/cloud_server/server_manage/database/texts.h"
#include "services/clipboard_text.h"
#include "theme/theme_helper.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/dialog_button.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

namespace t = database_texts;

namespace {

const QColor kGrey(0x9E, 0x9E, 0x9E);

class ValueBox : public QWidget {
public:
    explicit ValueBox(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::withOpacity(kGrey, 0.4), 1));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

DetailItem::DetailItem(const QString& label, const QString& shown, QString copied, bool isMultiLine,
                       QWidget* parent)
    : QWidget(parent), m_label(label), m_copied(std::move(copied)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(labelFor(label, this));
    QBoxLayout* row = nullptr;
    column->addWidget(valueBox(this, row));
    QWidget* box = row->parentWidget();
    m_value = new ThemedLabel(
        shown, [] { return ThemeHelper::textColor(); }, 14, box);
    m_value->setObjectName(QStringLiteral("value"));
    m_value->setTextFormat(Qt::PlainText);
    m_value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (isMultiLine) {
        m_value->setWordWrap(true);
        m_value->setMinimumWidth(0);
    }
    row->addWidget(m_value, 1);
    m_copy = copyButtonFor(box);
    connect(m_copy, &QPushButton::clicked, this, &DetailItem::copy);
    row->addWidget(m_copy, 0, isMultiLine ? Qt::AlignTop : Qt::AlignVCenter);
}

QString DetailItem::displayedText() const {
    return m_value->text();
}

void DetailItem::copy() {
    ClipboardText::instance().setText(m_copied);
    ToastManager::showSuccess(m_label + t::kCopiedSuffix);
}

QWidget* DetailItem::valueBox(QWidget* parent, QBoxLayout*& row) {
    auto* box = new ValueBox(parent);
    row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 8, 10);
    row->setSpacing(8);
    return box;
}

DialogButton* DetailItem::copyButtonFor(QWidget* parent) {
    auto* button = new DialogButton(
        serverManageIcon(QStringLiteral("copy")), 18, [] { return kGrey; }, parent);
    button->setObjectName(QStringLiteral("copyButton"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QLabel* DetailItem::labelFor(const QString& text, QWidget* parent) {
    return new ThemedLabel(
        text, [] { return ThemeHelper::textColor(); }, 16, parent);
}

} // namespace orvo
