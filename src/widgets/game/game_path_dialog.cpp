#include "widgets/game/game_path_dialog.h"

#include "foundation/async.h"
#include "os/platform_traits.h"
#include "services/game/game_path_service.h"
#include "theme/theme_helper.h"
#include "utils/error_text.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/dialog_icon.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_text_field.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_icons.h"
#include "widgets/game/room_dialog_parts.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/image_picker/image_file_picker.h"
#include "widgets/overlay/modal_layer.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace orvo {

namespace t = room_tools_texts;

namespace {

constexpr int kPadding = 20;
constexpr int kLabelWidth = 80;

ThemedLabel* rowLabel(const QString& text) {
    auto* label = new ThemedLabel(text, &ThemeHelper::textColor, 14);
    label->setFixedWidth(kLabelWidth);
    return label;
}

} // namespace

GamePathDialog::GamePathDialog(GameRoomInfo room, QWidget* parent)
    : DialogCard(8, parent), m_room(std::move(room)), m_path(new AppTextField),
      m_pathError(new ThemedLabel({}, &ThemeHelper::errorColor, 12)), m_args(new AppTextField),
      m_pick(new AppButton(t::kPick)), m_cancel(roomDialogCancelButton()),
      m_save(roomDialogSubmitButton(t::kSave, t::kSaving)) {
    setObjectName(QStringLiteral("GamePathDialog"));
    setFixedWidth(kWidth);
    setOutlined(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(0);
    layout->addWidget(roomDialogTitle(gameIcon(QStringLiteral("folder_open")), t::kPathTitle));
    layout->addSpacing(24);

    auto* form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(0);
    form->setVerticalSpacing(4);
    form->addWidget(rowLabel(t::kPathLabel), 0, 0);
    auto* pathRow = new QHBoxLayout;
    pathRow->setSpacing(8);
    m_path->setObjectName(QStringLiteral("pathField"));
    m_path->setHintText(t::kPathHint);
    m_path->lineEdit()->setReadOnly(true);
    pathRow->addWidget(m_path, 1);
    m_pick->setObjectName(QStringLiteral("pickButton"));
    m_pick->setIcon(gameIcon(QStringLiteral("folder_open")));
    m_pick->setButtonHeight(36);
    m_pick->setOnPressed([this] { selectExePath(); });
    pathRow->addWidget(m_pick);
    form->addLayout(pathRow, 0, 1);
    m_pathError->setObjectName(QStringLiteral("fieldError"));
    m_pathError->hide();
    form->addWidget(m_pathError, 1, 1);
    form->setRowMinimumHeight(2, 12);
    form->addWidget(rowLabel(t::kArgsLabel), 3, 0, Qt::AlignTop);
    m_args->setObjectName(QStringLiteral("argsField"));
    m_args->setMaxLines(2);
    m_args->setHintText(t::kArgsHint);
    form->addWidget(m_args, 3, 1);
    form->setColumnStretch(1, 1);
    layout->addLayout(form);
    layout->addSpacing(24);

    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setOnPressed([this] {
        if (!m_saving)
            closeWith();
    });
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setOnPressed([this] { save(); });
    layout->addLayout(roomDialogButtonRow(m_cancel, m_save));

    loadSettings();
}

GamePathDialog* GamePathDialog::open(QWidget* context, const GameRoomInfo& room) {
    OverlayHost* host = hostFor(context, t::kPathTitle);
    if (!host)
        return nullptr;
    auto* dialog = new GamePathDialog(room);
    host->openModal(dialog);
    return dialog;
}

std::optional<QString> GamePathDialog::pathError() const {
    return m_pathError->isVisibleTo(this) ? std::optional<QString>(m_pathError->text()) : std::nullopt;
}

void GamePathDialog::loadSettings() {
    const std::optional<GamePathSettings> stored =
        GamePathService::instance().getGamePathSettings(m_room.gameId);
    if (!stored)
        return;
    m_path->setText(stored->exePath);
    if (stored->args)
        m_args->setText(*stored->args);
}

void GamePathDialog::selectExePath() {
    fireAndForget(pick(), t::kPickTitle);
}

QCoro::Task<> GamePathDialog::pick() {
    QPointer<GamePathDialog> self(this);
    FilePickRequest request;
    request.title = t::kPickTitle;
    request.extensions = {QStringLiteral("exe")};
    request.allFilesToo = !os::kExecutablesHaveSuffix;
    const QString stored = m_path->text().trimmed();
    if (!stored.isEmpty())
        request.startFolder = QFileInfo(stored).absolutePath();
    try {
        QCoro::Task<QString> picking = ImageFilePicker::instance().pickFile(self.data(), request);
        const QString path = co_await std::move(picking);
        if (!self || path.isEmpty())
            co_return;
        self->m_path->setText(QDir::toNativeSeparators(path));
    } catch (...) {
        if (self && self->isOpen())
            showGameErrorDialog(self, t::kPickFailed + errorText(std::current_exception()));
    }
}

void GamePathDialog::save() {
    if (m_saving)
        return;
    const QString path = m_path->text().trimmed();
    m_pathError->setText(path.isEmpty() ? t::kPathMissing : QString());
    m_pathError->setVisible(path.isEmpty());
    if (path.isEmpty())
        return;
    setSaving(true);
    const QString args = m_args->text().trimmed();
    try {
        GamePathService::instance().saveGamePathSettings(
            m_room.gameId, path, args.isEmpty() ? std::nullopt : std::optional<QString>(args));
    } catch (...) {
        setSaving(false);
        showGameErrorDialog(this, errorText(std::current_exception()));
        return;
    }
    ToastManager::showSuccess(t::kPathSaved);
    closeWith(true);
}

void GamePathDialog::setSaving(bool saving) {
    m_saving = saving;
    m_save->setLoading(saving);
    m_save->setEnabled(!saving);
    m_cancel->setEnabled(!saving);
}

QCoro::Task<bool> showGamePathDialog(QWidget* context, GameRoomInfo room) {
    return closedWithTrue(GamePathDialog::open(context, room));
}

void showGameErrorDialog(QWidget* context, const QString& text) {
    ConfirmDialogOptions options;
    options.showCancel = false;
    options.icon = gameIcon(QStringLiteral("error"));
    options.iconColor = game_colors::kPoor;
    showConfirmDialog(context, t::kError, text, options);
}

} // namespace orvo
