#include "widgets/cloud_server/integration_form_page.h"

#include "theme/theme_helper.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/integration_choice_box.h"
#include "widgets/cloud_server/integration_dialog_texts.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/form/flat_text_button.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/form/theme_watch.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>

namespace orvo {

namespace t = integration_dialog_texts;

namespace {

// The tutorial banner's ground: the primary colour, faint.
class TintedBanner : public QWidget {
public:
    explicit TintedBanner(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        p.drawRoundedRect(QRectF(rect()), 8, 8);
    }
};

QColor textColor() {
    return ThemeHelper::textColor();
}

} // namespace

IntegrationFormPage::IntegrationFormPage(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    column->addWidget(buildBanner());

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(buildSelector(m_games, QStringLiteral("nestId"), t::kGameLabel), 0, 0, Qt::AlignTop);
    grid->addWidget(buildTextField(QStringLiteral("integrationName"), t::kNameLabel, t::kNameHint), 0, 1,
                    Qt::AlignTop);
    grid->addWidget(buildTextField(QStringLiteral("gameVersion"), t::kVersionLabel, t::kVersionHint), 1, 0,
                    Qt::AlignTop);
    grid->addWidget(buildTextField(QStringLiteral("core"), t::kCoreLabel, t::kCoreHint), 1, 1, Qt::AlignTop);
    grid->addWidget(buildSelector(m_images, QStringLiteral("dockerImage"), t::kImageLabel), 2, 0,
                    Qt::AlignTop);
    grid->addWidget(buildTextField(QStringLiteral("clientUrl"), t::kClientUrlLabel, t::kClientUrlHint), 2, 1,
                    Qt::AlignTop);
    grid->addWidget(
        buildTextField(QStringLiteral("introduction"), t::kIntroductionLabel, t::kIntroductionHint, 3), 3, 0,
        1, 2);
    column->addLayout(grid);
    column->addStretch(1);

    connect(m_games, &IntegrationChoiceBox::chosen, this, &IntegrationFormPage::gameChosen);
    connect(m_images, &IntegrationChoiceBox::chosen, this, &IntegrationFormPage::imageChosen);
    m_games->showSpinner();
    m_images->showNote(t::kChooseGameFirst);
}

QWidget* IntegrationFormPage::buildBanner() {
    auto* banner = new TintedBanner(this);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(8);
    row->addWidget(new IconGlyph(
        cloudServerIcon(QStringLiteral("help")), 20, [] { return ThemeHelper::primaryColor(); }, banner));
    row->addWidget(new ThemedLabel(t::kTutorialQuestion, textColor, 14, banner));
    m_tutorial = new FlatTextButton(t::kTutorialLink, banner);
    m_tutorial->setColor([] { return ThemeHelper::primaryColor(); });
    m_tutorial->setFontPixelSize(14);
    m_tutorial->setOnPressed([this] { emit tutorialRequested(); });
    row->addWidget(m_tutorial);
    row->addStretch(1);
    return banner;
}

ThemedLabel* IntegrationFormPage::errorLabel(const QString& key) {
    auto* label = new ThemedLabel(
        {}, [] { return ThemeHelper::errorColor(); }, 12, this);
    label->setWordWrap(true);
    label->hide();
    m_errors.insert(key, label);
    return label;
}

QWidget* IntegrationFormPage::buildTextField(const QString& key, const QString& label, const QString& hint,
                                             int maxLines) {
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ThemedLabel(label + t::kRequiredMark, textColor, 14, block, QFont::Medium));
    auto* field = new AppTextField(block);
    field->setHintText(hint);
    field->setMaxLines(maxLines);
    connect(field, &AppTextField::changed, this, [this, key] { emit textEdited(key); });
    m_fields.insert(key, field);
    column->addWidget(field);
    column->addWidget(errorLabel(key));
    return block;
}

QWidget* IntegrationFormPage::buildSelector(IntegrationChoiceBox*& box, const QString& key,
                                            const QString& label) {
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new ThemedLabel(label, textColor, 14, block, QFont::Medium));
    box = new IntegrationChoiceBox(block);
    column->addWidget(box);
    column->addWidget(errorLabel(key));
    return block;
}

void IntegrationFormPage::showGames(const QList<Game>& games, bool loading, std::optional<qint64> nestId) {
    if (loading) {
        m_games->showSpinner();
        return;
    }
    if (games.isEmpty()) {
        m_games->showNote(t::kNoGames);
        return;
    }
    DropdownOptions options{{t::kChooseGame, QString()}};
    for (const Game& game : games)
        options.append({game.name, QString::number(game.id)});
    m_games->showChoices(options, nestId ? QString::number(*nestId) : QString());
}

void IntegrationFormPage::showImages(const QList<QVariantMap>& images, bool loading, bool gameChosen,
                                     const QString& value) {
    if (loading) {
        m_images->showSpinner();
        return;
    }
    if (!gameChosen) {
        m_images->showNote(t::kChooseGameFirst);
        return;
    }
    if (images.isEmpty()) {
        m_images->showNote(t::kNoImages);
        return;
    }
    DropdownOptions options{{t::kChoose, QString()}};
    for (const QVariantMap& image : images)
        options.append({image.value(QStringLiteral("label")).toString(),
                        image.value(QStringLiteral("value")).toString()});
    m_images->showChoices(options, value);
}

void IntegrationFormPage::showErrors(const QMap<QString, QString>& errors) {
    for (auto it = m_errors.begin(); it != m_errors.end(); ++it) {
        const QString message = errors.value(it.key());
        it.value()->setText(message);
        it.value()->setVisible(!message.isEmpty());
        if (AppTextField* field = m_fields.value(it.key()))
            field->setError(!message.isEmpty());
    }
}

QString IntegrationFormPage::text(const QString& key) const {
    AppTextField* field = m_fields.value(key);
    return field ? field->text() : QString();
}

AppTextField* IntegrationFormPage::field(const QString& key) const {
    return m_fields.value(key);
}

DropdownField* IntegrationFormPage::gameField() const {
    return m_games->currentWidget() == m_games->dropdown() ? m_games->dropdown() : nullptr;
}

DropdownField* IntegrationFormPage::imageField() const {
    return m_images->currentWidget() == m_images->dropdown() ? m_images->dropdown() : nullptr;
}

QString IntegrationFormPage::gameBoxText() const {
    return m_games->note();
}

QString IntegrationFormPage::imageBoxText() const {
    return m_images->note();
}

bool IntegrationFormPage::gameSpinning() const {
    return m_games->isSpinning();
}

bool IntegrationFormPage::imageSpinning() const {
    return m_images->isSpinning();
}

QString IntegrationFormPage::errorText(const QString& key) const {
    ThemedLabel* label = m_errors.value(key);
    return label && !label->isHidden() ? label->text() : QString();
}

} // namespace orvo
