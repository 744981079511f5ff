#include "widgets/title_bar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orvo {

// Holds the title bar's place until its buttons exist.
TitleBar::TitleBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 12, 0);
    auto* name = new QLabel(QStringLiteral("TitleBar"), this);
    name->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(name);
    layout->addStretch();
}

} // namespace orvo
