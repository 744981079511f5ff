#include "pages/cloud_server/server_manage/backup/backup_name_box.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QPainter>

namespace orvo {

BackupNameBox::BackupNameBox(const QIcon& icon, QColor iconColor, const QString& name, QFont::Weight weight,
                             QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(8);
    row->addWidget(new DialogIcon(
        icon, 20, [iconColor] { return iconColor; }, this));
    auto* label = new ThemedLabel(
        name, [] { return ThemeHelper::textColor(); }, 14, this, weight);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    followTheme(this);
}

void BackupNameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ThemeHelper::dividerColor(), 1));
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace orvo
