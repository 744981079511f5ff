#include "pages/cloud_server/server_manage/server_port_page.h"

#include "api/cloud_server/servers_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "pages/cloud_server/server_manage/port_list_skeleton.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"
#include "widgets/card_box.h"
#include "widgets/cloud_server/cloud_server_page_title.h"
#include "widgets/cloud_server/copy_chip.h"
#include "widgets/cloud_server/list_error_view.h"
#include "widgets/cloud_server/server_manage_icons.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/icon_glyph.h"
#include "widgets/form/line_edit_colors.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/custom_tooltip.h"
#include "widgets/toast_manager.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

namespace orvo {

namespace t = server_manage_texts;

namespace {

constexpr int kSlotWidth = 100;
const QColor kDefaultGreen(0x4C, 0xAF, 0x50);
const QColor kHintGrey(0xBD, 0xBD, 0xBD);

// The outlined frame of a note field: the divider colour, the primary colour while the field
// inside has the focus.
class NoteFrame : public QWidget {
public:
    NoteFrame(QLineEdit* edit, QWidget* parent) : QWidget(parent), m_edit(edit) {
        setFixedHeight(40);
        followTheme(this, [edit] { applyNoteColors(edit); });
    }

    static void applyNoteColors(QLineEdit* edit) {
        applyLineEditColors(edit);
        QPalette pal = edit->palette();
        pal.setColor(QPalette::PlaceholderText, kHintGrey);
        edit->setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool focused = m_edit && m_edit->hasFocus();
        p.setPen(QPen(focused ? ThemeHelper::primaryColor() : ThemeHelper::dividerColor(), focused ? 2 : 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }

private:
    QPointer<QLineEdit> m_edit;
};

// A note field that reports leaving it, whatever took the focus. A field being destroyed
// reports nothing.
class NoteEdit : public QLineEdit {
public:
    std::function<void()> onFocusChange;
    std::function<void()> onLeave;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (onFocusChange)
            onFocusChange();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (onFocusChange)
            onFocusChange();
        if (onLeave)
            onLeave();
    }
};

QString portText(const ServerPort& port) {
    return QString::number(port.port);
}

} // namespace

ServerPortPage::ServerPortPage(const QString& serverId, QWidget* parent)
    : QWidget(parent), m_serverId(serverId),
      m_api(std::make_unique<ServersApi>(AppContext::current().get<ApiService>())) {
    setObjectName(QStringLiteral("ServerPortPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new CloudServerPageTitle(t::kPortTitle, t::kPortSubtitle,
                                               serverManageIcon(QStringLiteral("ethernet")), this));
    m_contentLayout = new QVBoxLayout;
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_contentLayout, 1);
    _buildContent();
}

ServerPortPage::~ServerPortPage() {
    // The note fields go while the notes they would save are still here.
    delete m_content;
}

void ServerPortPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_loadStarted)
        _loadPorts();
}

QLineEdit* ServerPortPage::noteField(qint64 portId) const {
    return m_noteEditors.value(QString::number(portId));
}

AppButton* ServerPortPage::defaultButton(qint64 portId) const {
    return m_defaultButtons.value(portId);
}

QList<CopyChip*> ServerPortPage::copyChips(qint64 portId) const {
    return m_copyChips.value(portId);
}

QCoro::Task<QList<ServerPort>> ServerPortPage::requestPorts() {
    // An unusable id fails here, before any request, and shows as the load's error.
    QCoro::Task<QList<ServerPort>> call = m_api->getNetworks(m_serverId);
    co_return co_await std::move(call);
}

void ServerPortPage::_loadPorts() {
    m_loadStarted = true;
    fireAndForget(m_ports.run(this, requestPorts(), t::kPortLoadAction, &ServerPortPage::_buildContent),
                  t::kPortLoadAction);
}

void ServerPortPage::_buildContent() {
    QWidget* view = nullptr;
    if (m_ports.isLoading()) {
        view = new PortListSkeleton(this);
    } else if (m_ports.hasFailed()) {
        auto* error = new ListErrorView(
            t::kPortLoadFailed, [this] { _loadPorts(); }, this);
        error->setErrorText(m_ports.errorText());
        view = error;
    } else {
        view = _buildPortList();
    }
    if (m_content)
        m_content->deleteLater();
    m_content = view;
    m_contentLayout->addWidget(view);
}

QWidget* ServerPortPage::_buildPortList() {
    m_noteEditors.clear();
    m_defaultButtons.clear();
    m_copyChips.clear();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("portList"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget;
    list->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    for (const ServerPort& port : m_ports.items()) {
        m_savedNotes.insert(port.id, port.notes.value_or(QString()));
        column->addWidget(_buildPortCard(port, list));
    }
    column->addStretch();
    scroll->setWidget(list);
    return scroll;
}

QWidget* ServerPortPage::_buildPortCard(const ServerPort& port, QWidget* parent) {
    auto* card = new CardBox(4, CardBox::Edge::None, parent);
    card->addShadow(6, 50);
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);
    row->addWidget(new IconGlyph(
        serverManageIcon(QStringLiteral("globe")), 40, [] { return ThemeHelper::primaryColor(); }, card));
    row->addWidget(_buildInfoItem(t::kHostLabel, port.ipAlias, port.id, card), 1);
    row->addWidget(_buildInfoItem(t::kPortLabel, portText(port), port.id, card), 1);
    row->addWidget(_buildRemarkField(port, card), 3);
    auto* slot = new QWidget(card);
    slot->setFixedWidth(kSlotWidth);
    auto* slotLayout = new QHBoxLayout(slot);
    slotLayout->setContentsMargins(0, 0, 0, 0);
    if (port.isDefault) {
        auto* check = new IconGlyph(
            serverManageIcon(QStringLiteral("check_circle")), 24, [] { return kDefaultGreen; }, slot);
        slotLayout->addWidget(new CustomTooltip(check, t::kIsDefault, {}, slot), 0, Qt::AlignCenter);
    } else {
        auto* button = new AppButton(t::kMakeDefault, slot);
        button->setButtonHeight(32);
        button->setLoadingText(t::kMakingDefault);
        button->setOnPressed([this, port] { _setDefaultPort(port); });
        m_defaultButtons.insert(port.id, button);
        slotLayout->addWidget(button, 0, Qt::AlignCenter);
    }
    row->addWidget(slot);
    refreshDefaultButtons();
    return card;
}

QWidget* ServerPortPage::_buildInfoItem(const QString& label, const QString& value, qint64 portId,
                                        QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(new ThemedLabel(
        label, [] { return ThemeHelper::textColor(); }, 14, item, QFont::Medium));
    auto* chip = new CopyChip(value, item);
    m_copyChips[portId] << chip;
    column->addWidget(chip->withTooltip());
    item->setMinimumWidth(0);
    item->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return item;
}

QWidget* ServerPortPage::_buildRemarkField(const ServerPort& port, QWidget* parent) {
    auto* edit = new NoteEdit;
    auto* frame = new NoteFrame(edit, parent);
    edit->setParent(frame);
    edit->setFrame(false);
    edit->setPlaceholderText(t::kNoteHint);
    edit->setText(port.notes.value_or(QString()));
    edit->setCursorPosition(0);
    NoteFrame::applyNoteColors(edit);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->addWidget(edit);
    frame->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    const QPointer<QLineEdit> field(edit);
    const auto save = [this, port, field] {
        if (field)
            _updatePortNotes(port, field->text());
    };
    connect(edit, &QLineEdit::returnPressed, this, [save, field] {
        save();
        if (field)
            field->clearFocus();
    });
    edit->onFocusChange = [frame] { frame->update(); };
    edit->onLeave = save;
    m_noteEditors.insert(QString::number(port.id), edit);
    return frame;
}

void ServerPortPage::refreshDefaultButtons() {
    for (auto it = m_defaultButtons.cbegin(); it != m_defaultButtons.cend(); ++it)
        it.value()->setLoading(m_settingDefault == it.key());
}

void ServerPortPage::_updatePortNotes(const ServerPort& port, const QString& text) {
    if (text == m_savedNotes.value(port.id))
        return;
    // Enter saves and then drops the focus, which saves again: the second one is the same edit.
    const auto inFlight = m_notesInFlight.constFind(port.id);
    if (inFlight != m_notesInFlight.cend() && inFlight.value() == text)
        return;
    m_notesInFlight.insert(port.id, text);
    fireAndForget(updatePortNotes(port, text), t::kNoteSaveFailed);
}

QCoro::Task<> ServerPortPage::updatePortNotes(ServerPort port, QString text) {
    QPointer<ServerPortPage> self(this);
    std::optional<QString> failure;
    try {
        QCoro::Task<> call = m_api->updateNetworkNotes(m_serverId, port.id, text);
        co_await std::move(call);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    if (m_notesInFlight.value(port.id) == text)
        m_notesInFlight.remove(port.id);
    if (failure) {
        ToastManager::showError(t::kNoteSaveFailed + *failure);
        if (QLineEdit* field = noteField(port.id))
            field->setText(m_savedNotes.value(port.id));
        co_return;
    }
    m_savedNotes.insert(port.id, text);
    ToastManager::showSuccess(t::kNoteSaved);
}

void ServerPortPage::_setDefaultPort(const ServerPort& port) {
    if (port.isDefault)
        return;
    m_settingDefault = port.id;
    refreshDefaultButtons();
    fireAndForget(setDefaultPort(port), t::kMakeDefaultFailed);
}

QCoro::Task<> ServerPortPage::setDefaultPort(ServerPort port) {
    QPointer<ServerPortPage> self(this);
    std::optional<QString> failure;
    try {
        QCoro::Task<> call = m_api->setDefaultNetwork(m_serverId, port.id);
        co_await std::move(call);
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // A port started meanwhile keeps its busy state.
    if (m_settingDefault == port.id)
        m_settingDefault.reset();
    if (failure) {
        refreshDefaultButtons();
        ToastManager::showError(t::kMakeDefaultFailed + *failure);
        co_return;
    }
    ToastManager::showSuccess(t::kMadeDefaultPrefix + u'"' + port.ipAlias + u':' + portText(port) + u'"' +
                              t::kMadeDefaultSuffix);
    _loadPorts();
}

} // namespace orvo
