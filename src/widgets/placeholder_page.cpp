#include "widgets/placeholder_page.h"

#include "foundation/scaled_font.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvo {

namespace {

QString describe(const PlaceholderPage::Arguments& arguments) {
    QStringList lines;
    for (const auto& [name, value] : arguments) {
        if (!value)
            lines << name + QStringLiteral(": —");
        else
            lines << name + QStringLiteral(": \"") + *value + u'"';
    }
    return lines.join(u'\n');
}

} // namespace

PlaceholderPage::PlaceholderPage(const QString& name, Arguments arguments, QWidget* child, QWidget* parent)
    : QWidget(parent), m_name(name), m_arguments(std::move(arguments)), m_child(child) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);

    auto* info = new QWidget(this);
    auto* infoLayout = new QVBoxLayout(info);
    auto* title = new QLabel(name, info);
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    QFont titleFont = scaledFont(title->font(), child ? 1.1 : 1.5);
    titleFont.setBold(true);
    title->setFont(titleFont);
    infoLayout->addWidget(title);
    m_argumentsLabel = new QLabel(info);
    m_argumentsLabel->setTextFormat(Qt::PlainText);
    m_argumentsLabel->setAlignment(Qt::AlignCenter);
    m_argumentsLabel->setForegroundRole(QPalette::PlaceholderText);
    infoLayout->addWidget(m_argumentsLabel);
    m_actions = new QHBoxLayout;
    m_actions->addStretch();
    m_actions->addStretch();
    infoLayout->addLayout(m_actions);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (child) {
        // A shell: a strip with its own name above the page it wraps.
        info->setAutoFillBackground(true);
        info->setBackgroundRole(QPalette::AlternateBase);
        infoLayout->setContentsMargins(8, 4, 8, 4);
        infoLayout->setSpacing(2);
        layout->addWidget(info);
        layout->addWidget(child, 1);
    } else {
        layout->addStretch();
        layout->addWidget(info);
        layout->addStretch();
    }
    refresh();
}

std::optional<QString> PlaceholderPage::argument(const QString& name) const {
    for (const auto& [key, value] : m_arguments)
        if (key == name)
            return value;
    return std::nullopt;
}

void PlaceholderPage::setArgument(const QString& name, const std::optional<QString>& value) {
    for (auto& [key, current] : m_arguments) {
        if (key == name) {
            current = value;
            refresh();
            return;
        }
    }
    m_arguments.append({name, value});
    refresh();
}

void PlaceholderPage::addAction(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
    m_actions->insertWidget(m_actions->count() - 1, button);
}

void PlaceholderPage::refresh() {
    const QString text = describe(m_arguments);
    m_argumentsLabel->setText(m_child ? QString(text).replace(u'\n', QStringLiteral("   ")) : text);
    m_argumentsLabel->setVisible(!text.isEmpty());
}

} // namespace orvo
