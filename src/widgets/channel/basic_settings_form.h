#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace orvo {

class AppTextField;

// The shared parts of the sub-channel and group basics forms.
namespace basic_settings_form {

// The page heading: the title (20, bold), 8 px, the hint (14, secondary text colour), 32 px.
void addHeading(QVBoxLayout* column, const QString& title, const QString& hint, QWidget* parent);
// A labelled field: the label (16, semi-bold), 8 px, the field with `hint`.
AppTextField* addField(QVBoxLayout* column, const QString& label, const QString& hint, int maxLines,
                       QWidget* parent);

} // namespace basic_settings_form

} // namespace orvo
