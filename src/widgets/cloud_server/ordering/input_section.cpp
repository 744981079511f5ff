#include "widgets/cloud_server/ordering/input_section.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"

#include <QBoxLayout>

namespace orvo {

QVBoxLayout* makeInputSection(QWidget* host, const QString& label) {
    // A section takes the height of its content, never more.
    host->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);
    auto* title = new ThemedLabel(
        label, [] { return ThemeHelper::textColor(); }, 16, host);
    title->setObjectName(QStringLiteral("sectionLabel"));
    column->addWidget(title);
    column->addSpacing(8);
    auto* content = new QVBoxLayout;
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    column->addLayout(content);
    return content;
}

} // namespace orvo
