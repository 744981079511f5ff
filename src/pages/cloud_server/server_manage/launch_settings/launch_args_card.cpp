#include "pages/cloud_server/server_manage/launch_settings/launch_args_card.h"

#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/guard.h"
#include "pages/cloud_server/server_manage/launch_settings/launch_settings_card.h"
#include "pages/cloud_server/server_manage/launch_settings/texts.h"
#include "pages/cloud_server/server_manage/launch_settings/wide_window_watch.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/toast_manager.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace orvo {

namespace t = launch_settings_texts;

namespace {

constexpr int kGap = 16;
constexpr int kDropdownHeight = 48;

QColor descriptionColor() {
    QColor c = ThemeHelper::textColor();
    c.setAlphaF(0.65);
    return c;
}

DropdownOptions optionsOf(const StartupVariable& variable) {
    DropdownOptions options;
    for (const QString& value : variable.dropdownValues())
        options.append({value, value});
    return options;
}

// The value shown by a drop-down: none when it is not among the choices.
std::optional<QString> choiceOf(const DropdownOptions& options, const QString& value) {
    for (const DropdownOption& option : options)
        if (option.value == value)
            return value;
    return std::nullopt;
}

} // namespace

LaunchArgsCard::LaunchArgsCard(QString serverId, QWidget* parent)
    : QWidget(parent), m_serverId(std::move(serverId)), m_api(ApiService::instance()) {
    setObjectName(QStringLiteral("LaunchArgsCard"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kGap);
    column->addWidget(new ThemedLabel(t::kArgsTitle, &ThemeHelper::textColor, 16, this, QFont::Bold));
    m_pages = new QStackedWidget(this);
    auto* spinnerPage = new QWidget(m_pages);
    auto* spinnerRow = new QHBoxLayout(spinnerPage);
    spinnerRow->addWidget(new Spinner(28, 3, spinnerPage), 0, Qt::AlignCenter);
    m_pages->addWidget(spinnerPage);
    auto* empty = new LaunchSettingsCard(m_pages);
    auto* emptyText = new ThemedLabel(t::kNoArgs, &ThemeHelper::secondaryTextColor, 14, empty);
    emptyText->setObjectName(QStringLiteral("noArgs"));
    emptyText->setAlignment(Qt::AlignCenter);
    empty->body()->addWidget(emptyText);
    m_pages->addWidget(empty);
    m_cards = new QWidget(m_pages);
    m_grid = new QGridLayout(m_cards);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(kGap);
    m_pages->addWidget(m_cards);
    m_pages->setCurrentIndex(1);
    column->addWidget(m_pages);
    m_watch = new WideWindowWatch(this, [this](bool) { placeCards(); });
    fireAndForget(_loadStartupVariables(), t::kArgsTitle);
}

LaunchArgsCard::~LaunchArgsCard() {
    // The fields go before the maps their focus changes would read.
    for (const VariableView& view : std::as_const(m_views))
        if (view.field)
            view.field->lineEdit()->removeEventFilter(this);
}

void LaunchArgsCard::setServerId(const QString& serverId) {
    if (serverId == m_serverId)
        return;
    m_serverId = serverId;
    fireAndForget(_loadStartupVariables(), t::kArgsTitle);
}

AppTextField* LaunchArgsCard::field(const QString& key) const {
    return m_views.value(key).field;
}

DropdownField* LaunchArgsCard::dropdown(const QString& key) const {
    return m_views.value(key).dropdown;
}

bool LaunchArgsCard::standsInPairs() const {
    return m_watch->isWide() && m_variables.size() > 1;
}

QCoro::Task<> LaunchArgsCard::_loadStartupVariables() {
    if (m_loading)
        co_return;
    Guard<LaunchArgsCard> self(this);
    m_loading = true;
    m_pages->setCurrentIndex(0);
    try {
        QCoro::Task<QList<StartupVariable>> loading = m_api.getStartupVariables(m_serverId);
        QList<StartupVariable> variables = co_await std::move(loading);
        if (self) {
            m_variables = std::move(variables);
            m_current.clear();
            m_saved.clear();
            m_saving.clear();
            for (const StartupVariable& v : std::as_const(m_variables)) {
                m_current.insert(v.envVariable, v.serverValue);
                m_saved.insert(v.envVariable, v.serverValue);
                m_saving.insert(v.envVariable, false);
            }
        }
    } catch (...) {
        diag(t::kArgsLoadFailedPrefix + errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    m_loading = false;
    rebuild();
}

void LaunchArgsCard::rebuild() {
    for (const VariableView& view : std::as_const(m_views)) {
        if (view.field)
            view.field->lineEdit()->removeEventFilter(this);
        delete view.card;
    }
    m_views.clear();
    for (const StartupVariable& v : std::as_const(m_variables))
        buildVariableCard(v);
    placeCards();
    m_pages->setCurrentIndex(m_variables.isEmpty() ? 1 : 2);
}

QWidget* LaunchArgsCard::buildVariableCard(const StartupVariable& variable) {
    const QString key = variable.envVariable;
    // Two variables with one key share the first one's controls.
    if (m_views.contains(key))
        return nullptr;
    VariableView view;
    auto* card = new LaunchSettingsCard(m_cards);
    view.card = card;
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(new ThemedLabel(variable.name, &ThemeHelper::textColor, 14, card, QFont::Bold));
    view.spinner = new Spinner(14, 2, card);
    view.spinner->hide();
    head->addWidget(view.spinner);
    head->addStretch();
    card->body()->addLayout(head);
    if (variable.options && !variable.dropdownValues().isEmpty()) {
        view.dropdown = new DropdownField(card);
        view.dropdown->setFixedHeight(kDropdownHeight);
        const DropdownOptions options = optionsOf(variable);
        view.dropdown->setOptions(options);
        view.dropdown->setValue(choiceOf(options, m_current.value(key)));
        connect(view.dropdown, &DropdownField::changed, this,
                [this, key](const QString& value) { _updateAndSaveDropdownValue(key, value); });
        card->body()->addWidget(view.dropdown);
    } else {
        view.field = new AppTextField(card);
        view.field->setText(m_current.value(key));
        view.field->lineEdit()->installEventFilter(this);
        view.field->lineEdit()->setProperty("variableKey", key);
        connect(view.field, &AppTextField::changed, this,
                [this, key](const QString& text) { _updateVariableValue(key, text); });
        card->body()->addWidget(view.field);
    }
    auto* description = new ThemedLabel(variable.description, &descriptionColor, 12, card);
    description->setWordWrap(true);
    card->body()->addWidget(description);
    card->body()->addStretch();
    m_views.insert(key, view);
    refreshVariable(key);
    return card;
}

void LaunchArgsCard::placeCards() {
    QList<QWidget*> cards;
    for (const StartupVariable& v : std::as_const(m_variables))
        if (QWidget* card = m_views.value(v.envVariable).card; card && !cards.contains(card))
            cards.append(card);
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0);
    const bool pairs = m_watch->isWide() && cards.size() > 1;
    for (int i = 0; i < cards.size(); ++i) {
        if (!pairs)
            m_grid->addWidget(cards[i], i, 0, 1, 2);
        else if (i % 2 == 0 && i == cards.size() - 1)
            m_grid->addWidget(cards[i], i / 2, 0, 1, 2); // an odd last card takes the whole width
        else
            m_grid->addWidget(cards[i], i / 2, i % 2);
    }
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
}

void LaunchArgsCard::refreshVariable(const QString& key) {
    const VariableView view = m_views.value(key);
    if (!view.card)
        return;
    bool editable = false;
    for (const StartupVariable& v : std::as_const(m_variables))
        if (v.envVariable == key) {
            editable = v.isEditable;
            break;
        }
    const bool saving = m_saving.value(key);
    view.spinner->setVisible(saving);
    if (view.field)
        view.field->setEnabled(editable && !saving);
    if (view.dropdown)
        view.dropdown->setEnabled(editable && !saving);
}

bool LaunchArgsCard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const QString key = watched->property("variableKey").toString();
        if (!key.isEmpty())
            _onVariableFocusChange(key);
    }
    return QWidget::eventFilter(watched, event);
}

void LaunchArgsCard::_updateVariableValue(const QString& key, const QString& text) {
    m_current.insert(key, text);
}

void LaunchArgsCard::_onVariableFocusChange(const QString& key) {
    const VariableView view = m_views.value(key);
    if (!view.field || view.field->lineEdit()->hasFocus())
        return;
    if (m_current.contains(key) && m_saved.contains(key) && m_current.value(key) != m_saved.value(key))
        fireAndForget(_saveStartupVariable(key, m_current.value(key)), t::kArgsTitle);
}

void LaunchArgsCard::_updateAndSaveDropdownValue(const QString& key, const QString& value) {
    m_current.insert(key, value);
    if (DropdownField* dropdown = m_views.value(key).dropdown)
        dropdown->setValue(value);
    fireAndForget(_saveStartupVariable(key, value), t::kArgsTitle);
}

QCoro::Task<> LaunchArgsCard::_saveStartupVariable(QString key, QString value) {
    if (m_saving.value(key))
        co_return;
    // A variable the user may not change is never sent, whatever reaches here.
    const auto variable = std::find_if(m_variables.cbegin(), m_variables.cend(),
                                       [&](const StartupVariable& v) { return v.envVariable == key; });
    if (variable == m_variables.cend() || !variable->isEditable)
        co_return;
    Guard<LaunchArgsCard> self(this);
    m_saving.insert(key, true);
    refreshVariable(key);
    bool saved = true;
    try {
        QCoro::Task<> saving = m_api.updateStartup(m_serverId, key, value);
        co_await std::move(saving);
    } catch (...) {
        saved = false; // the API client has shown why
    }
    if (!self)
        co_return;
    if (saved) {
        ToastManager::showSuccess(t::kArgSaved);
        for (StartupVariable& v : m_variables)
            if (v.envVariable == key) {
                v = v.withServerValue(value);
                break;
            }
        m_saved.insert(key, value);
    } else {
        const QString previous = m_saved.value(key);
        m_current.insert(key, previous);
        const VariableView view = m_views.value(key);
        if (view.field)
            view.field->setText(previous);
        if (view.dropdown)
            view.dropdown->setValue(choiceOf(view.dropdown->options(), previous));
    }
    m_saving.insert(key, false);
    refreshVariable(key);
}

} // namespace orvo
