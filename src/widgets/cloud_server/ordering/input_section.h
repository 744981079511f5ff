#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace orvo {

// Gives `host` the frame of one ordering section: `label` (16 px, text colour), 8 px, the content
// the caller adds to the returned column, and 24 px below the whole section.
QVBoxLayout* makeInputSection(QWidget* host, const QString& label);

} // namespace orvo
