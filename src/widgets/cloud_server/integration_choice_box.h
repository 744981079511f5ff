#pragma once

#include "widgets/form/dropdown_option.h"

#include <QStackedWidget>
#include <optional>

namespace orvo {

class DropdownField;
class OutlinedBox;
class Spinner;
class ThemedLabel;

// A selector of the upload form: a 48 px bordered box holding a small spinner while its choices
// load, the same box with a centred note when there is nothing to choose, else the drop-down.
class IntegrationChoiceBox : public QStackedWidget {
    Q_OBJECT
public:
    explicit IntegrationChoiceBox(QWidget* parent = nullptr);

    void showSpinner();
    void showNote(const QString& note);
    void showChoices(const DropdownOptions& options, const std::optional<QString>& value);

    DropdownField* dropdown() const { return m_dropdown; }
    bool isSpinning() const;
    // The note while it shows one, else empty.
    QString note() const;

signals:
    void chosen(const QString& value);

private:
    OutlinedBox* m_spinnerBox;
    OutlinedBox* m_noteBox;
    ThemedLabel* m_note;
    DropdownField* m_dropdown;
};

} // namespace orvo
