#pragma once

#include "models/cloud_server/game.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <optional>

namespace orvo {

class AppTextField;
class DropdownField;
class FlatTextButton;
class IntegrationChoiceBox;
class ThemedLabel;

// The upload dialog's first step: the tutorial banner, the game and runtime image selectors and
// the five text fields, each with its message below. It shows what the dialog's state holds and
// reports what the user does; the state itself stays with the dialog.
class IntegrationFormPage : public QWidget {
    Q_OBJECT
public:
    // Field keys of the text fields, as the form's messages name them.
    static inline const QStringList kTextKeys = {"integrationName", "gameVersion", "core", "clientUrl",
                                                 "introduction"};

    explicit IntegrationFormPage(QWidget* parent = nullptr);

    void showGames(const QList<Game>& games, bool loading, std::optional<qint64> nestId);
    void showImages(const QList<QVariantMap>& images, bool loading, bool gameChosen, const QString& value);
    void showErrors(const QMap<QString, QString>& errors);

    QString text(const QString& key) const;
    AppTextField* field(const QString& key) const;
    DropdownField* gameField() const;
    DropdownField* imageField() const;
    // The text in the selector's box while it shows no drop-down (empty while it does or spins).
    QString gameBoxText() const;
    QString imageBoxText() const;
    bool gameSpinning() const;
    bool imageSpinning() const;
    // The message shown under the field of `key`, empty when none.
    QString errorText(const QString& key) const;
    FlatTextButton* tutorialLink() const { return m_tutorial; }

signals:
    void gameChosen(const QString& value);
    void imageChosen(const QString& value);
    // The user changed the text of the field of `key`.
    void textEdited(const QString& key);
    void tutorialRequested();

private:
    QWidget* buildBanner();
    QWidget* buildTextField(const QString& key, const QString& label, const QString& hint, int maxLines = 1);
    QWidget* buildSelector(IntegrationChoiceBox*& box, const QString& key, const QString& label);
    ThemedLabel* errorLabel(const QString& key);

    FlatTextButton* m_tutorial = nullptr;
    IntegrationChoiceBox* m_games = nullptr;
    IntegrationChoiceBox* m_images = nullptr;
    QMap<QString, AppTextField*> m_fields;
    QMap<QString, ThemedLabel*> m_errors;
};

} // namespace orvo
