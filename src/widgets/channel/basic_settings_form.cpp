#include "widgets/channel/basic_settings_form.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"

#include <QVBoxLayout>

namespace orvo::basic_settings_form {

void addHeading(QVBoxLayout* column, const QString& title, const QString& hint, QWidget* parent) {
    column->addWidget(new ThemedLabel(
        title, [] { return ThemeHelper::textColor(); }, 20, parent, QFont::Bold));
    column->addSpacing(8);
    column->addWidget(new ThemedLabel(
        hint, [] { return ThemeHelper::secondaryTextColor(); }, 14, parent));
    column->addSpacing(32);
}

AppTextField* addField(QVBoxLayout* column, const QString& label, const QString& hint, int maxLines,
                       QWidget* parent) {
    column->addWidget(new ThemedLabel(
        label, [] { return ThemeHelper::textColor(); }, 16, parent, QFont::DemiBold));
    column->addSpacing(8);
    auto* field = new AppTextField(parent);
    field->setHintText(hint);
    field->setMaxLines(maxLines);
    column->addWidget(field);
    return field;
}

} // namespace orvo::basic_settings_form
