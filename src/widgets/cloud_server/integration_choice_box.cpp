#include "widgets/cloud_server/integration_choice_box.h"

#include "theme/theme_helper.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/outlined_box.h"

#include <QBoxLayout>

namespace orvo {

IntegrationChoiceBox::IntegrationChoiceBox(QWidget* parent) : QStackedWidget(parent) {
    setFixedHeight(DropdownField::kHeight);
    m_spinnerBox = new OutlinedBox(this);
    auto* spinning = new QHBoxLayout(m_spinnerBox);
    spinning->addWidget(new Spinner(18, 2, m_spinnerBox), 0, Qt::AlignCenter);
    m_noteBox = new OutlinedBox(this);
    auto* noting = new QHBoxLayout(m_noteBox);
    m_note = new ThemedLabel(
        {}, [] { return ThemeHelper::secondaryTextColor(); }, 14, m_noteBox);
    noting->addWidget(m_note, 0, Qt::AlignCenter);
    m_dropdown = new DropdownField(this);
    connect(m_dropdown, &DropdownField::changed, this, &IntegrationChoiceBox::chosen);
    addWidget(m_spinnerBox);
    addWidget(m_noteBox);
    addWidget(m_dropdown);
}

void IntegrationChoiceBox::showSpinner() {
    m_dropdown->closeMenu();
    setCurrentWidget(m_spinnerBox);
}

void IntegrationChoiceBox::showNote(const QString& note) {
    m_dropdown->closeMenu();
    m_note->setText(note);
    setCurrentWidget(m_noteBox);
}

void IntegrationChoiceBox::showChoices(const DropdownOptions& options, const std::optional<QString>& value) {
    if (m_dropdown->options() != options)
        m_dropdown->setOptions(options);
    m_dropdown->setValue(value);
    setCurrentWidget(m_dropdown);
}

bool IntegrationChoiceBox::isSpinning() const {
    return currentWidget() == m_spinnerBox;
}

QString IntegrationChoiceBox::note() const {
    return currentWidget() == m_noteBox ? m_note->text() : QString();
}

} // namespace orvo
