#include "pages/settings/personal_settings/personal_settings_page.h"

#include "api/user/user_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "pages/settings/personal_settings/banner_picture.h"
#include "pages/settings/personal_settings/texts.h"
#include "services/api_service.h"
#include "services/user/user_service.h"
#include "widgets/badge/badge_selector.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/save_bar.h"
#include "widgets/picture_change_cover.h"
#include "widgets/rich_text/rich_text_editor.h"
#include "widgets/settings/loading/personal_settings_skeleton.h"
#include "widgets/settings/settings_parts.h"
#include "widgets/toast_manager.h"
#include "widgets/user/user_avatar.h"
#include "widgets/user/user_profile_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

// The placeholder banner lives in orvo_app's resources; a static library needs them registered by hand.
static void registerSettingsResources() {
    Q_INIT_RESOURCE(settings);
}

namespace orvo {

namespace t = personal_texts;

namespace {

constexpr int kMargin = 24;
constexpr int kSaveBarRoom = 80; // so the save bar never hides the last field
constexpr int kColumnGap = 24;
constexpr int kFieldGap = 20;
constexpr int kLabelGap = 8;
constexpr int kAvatarSize = 100;
constexpr int kPreviewMaxWidth = 350;
constexpr int kPreviewMinHeight = 320;
constexpr double kBannerAspect = 16.0 / 9.0;

// A bold label above its control.
QWidget* labelled(const QString& label, QWidget* control, QWidget* parent, Qt::Alignment align = {}) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kLabelGap);
    column->addWidget(settingsText(label, 14, false, box, true));
    column->addWidget(control, 0, align);
    return box;
}

bool isNoAnswer(const Json& answer) {
    return answer.is_null() || (answer.is_boolean() && !answer.get<bool>());
}

} // namespace

PersonalSettingsPage::PersonalSettingsPage(QWidget* parent) : QWidget(parent) {
    static const bool registered = (registerSettingsResources(), true);
    Q_UNUSED(registered);
    m_picker = [](QWidget* context, ImagePickerDialog::ResultCallback onResult, QString title,
                  ImagePickerOptions options) {
        return ImagePickerDialog::show(context, std::move(onResult), std::move(title), options);
    };
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_skeleton = new PersonalSettingsSkeleton(this);
    m_stack->addWidget(m_skeleton);
    m_stack->addWidget(buildContent());
    m_stack->setCurrentWidget(m_skeleton);
    fireAndForget(loadUserData(), QStringLiteral("个人设置加载"));
}

PersonalSettingsPage::~PersonalSettingsPage() = default;

bool PersonalSettingsPage::showsSkeleton() const {
    return m_stack->currentWidget() == m_skeleton;
}

QWidget* PersonalSettingsPage::buildContent() {
    // The layered area: the scrolling page, with the save bar floating over its bottom edge.
    m_layered = new QWidget(this);
    auto* layers = new QVBoxLayout(m_layered);
    layers->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(m_layered);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    layers->addWidget(scroll);

    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* page = new QVBoxLayout(content);
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin + kSaveBarRoom);
    page->setSpacing(kFieldGap);
    page->addWidget(settingsTitle(t::kTitle, content));

    auto* columns = new QHBoxLayout;
    columns->setSpacing(kColumnGap);
    m_formColumn = new QWidget(content);
    auto* form = new QVBoxLayout(m_formColumn);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(kFieldGap);

    m_nickname = new AppTextField(m_formColumn);
    m_nickname->setHintText(t::kNicknameHint);
    connect(m_nickname, &AppTextField::changed, this, [this](const QString& text) {
        m_state.setNickname(text);
        checkModification();
    });
    form->addWidget(labelled(t::kNickname, m_nickname, m_formColumn));

    m_avatar = new UserAvatar(QString(), kAvatarSize, std::nullopt, {}, QStringLiteral("person"));
    m_avatar->setFixedSize(kAvatarSize, kAvatarSize);
    m_avatarCover = new PictureChangeCover(m_avatar, t::kChangeAvatar, PictureChangeCover::Shape::Circle);
    connect(m_avatarCover, &PictureChangeCover::clicked, this, &PersonalSettingsPage::showAvatarPicker);
    form->addWidget(labelled(t::kAvatar, m_avatarCover, m_formColumn, Qt::AlignLeft));

    m_badges = new BadgeSelector({}, {}, [this](const QStringList& worn) {
        m_state.setWornIds(worn);
        m_badges->setWornBadgeIds(worn);
        checkModification();
    });
    form->addWidget(labelled(t::kBadges, m_badges, m_formColumn, Qt::AlignLeft));

    m_banner = new BannerPicture;
    m_bannerCover = new PictureChangeCover(m_banner, t::kChangeBanner, PictureChangeCover::Shape::Rounded);
    connect(m_bannerCover, &PictureChangeCover::clicked, this, &PersonalSettingsPage::showBannerPicker);
    form->addWidget(labelled(t::kBanner, m_bannerCover, m_formColumn, Qt::AlignLeft));

    auto* editorBox = new QWidget(m_formColumn);
    m_editorSlot = new QVBoxLayout(editorBox);
    m_editorSlot->setContentsMargins(0, 0, 0, 0);
    form->addWidget(labelled(t::kIntroduction, editorBox, m_formColumn));
    form->addStretch(1);
    columns->addWidget(m_formColumn, 7);

    auto* previewColumn = new QWidget(content);
    auto* preview = new QVBoxLayout(previewColumn);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->setSpacing(12);
    preview->addWidget(settingsText(t::kPreview, 16, false, previewColumn, true));
    UserProfileCardOptions options;
    options.minHeight = kPreviewMinHeight;
    options.user = m_state.previewUser(AppContext::current().clock().now());
    options.badges = std::vector<UserBadge>{};
    m_preview = new UserProfileCard(std::move(options), previewColumn);
    m_preview->setMaximumWidth(kPreviewMaxWidth);
    preview->addWidget(m_preview);
    preview->addStretch(1);
    columns->addWidget(previewColumn, 3);
    page->addLayout(columns);
    page->addStretch(1);
    scroll->setWidget(content);

    m_saveBar = new SaveBar(m_layered);
    m_saveBar->setHasChanges(false);
    connect(m_saveBar, &SaveBar::resetRequested, this, &PersonalSettingsPage::resetForm);
    connect(m_saveBar, &SaveBar::saveRequested, this, &PersonalSettingsPage::saveForm);
    return m_layered;
}

QCoro::Task<> PersonalSettingsPage::loadUserData() {
    QPointer<PersonalSettingsPage> self(this);
    m_loading = true;
    Json answer;
    try {
        UserApi api(ApiService::instance());
        answer = co_await api.getInfoBySetting();
    } catch (const std::exception& e) {
        // The API client has shown its toast unless the failure is silent; the skeleton stays.
        diag(QStringLiteral("个人设置加载失败: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self)
        co_return;
    try {
        m_state.load(answer);
    } catch (const std::exception& e) {
        diag(QStringLiteral("个人设置加载失败: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    showLoaded();
}

void PersonalSettingsPage::showLoaded() {
    m_loading = false;
    m_badges->setBadges(m_state.baseline().badges, m_state.current().wornIds);
    refreshForm();
    rebuildIntroductionEditor();
    m_stack->setCurrentWidget(m_layered);
    checkModification();
}

void PersonalSettingsPage::refreshForm() {
    const PersonalProfileValues& v = m_state.current();
    m_nickname->setText(v.nickname);
    m_avatar->setImageUrl(v.avatarPreview);
    m_banner->setSource(v.bannerPreview);
    m_badges->setBadges(m_state.baseline().badges, v.wornIds);
}

void PersonalSettingsPage::rebuildIntroductionEditor() {
    if (m_editor) {
        m_editor->hide();
        m_editor->deleteLater();
    }
    auto* editor = new RichTextEditor(m_state.current().introduction);
    editor->setLabel(t::kIntroductionLabel);
    editor->setPlaceholder(t::kIntroductionPlaceholder);
    m_editorSlot->addWidget(editor);
    m_editor = editor;
    QPointer<RichTextEditor> source(editor);
    connect(editor, &RichTextEditor::changed, this, [this, source](const QString& value) {
        // The editor may report while it is being built: take the change after this turn, and
        // only from the editor still shown.
        QTimer::singleShot(0, this, [this, source, value] {
            if (!source || source.data() != m_editor)
                return;
            m_state.setIntroduction(value);
            checkModification();
        });
    });
}

void PersonalSettingsPage::checkModification() {
    m_dirty = !m_loading && m_state.isDirty();
    m_saveBar->setHasChanges(m_dirty);
    refreshPreview();
}

void PersonalSettingsPage::refreshPreview() {
    UserProfileCardOptions options;
    options.minHeight = kPreviewMinHeight;
    options.user = m_state.previewUser(AppContext::current().clock().now());
    options.badges = m_state.previewBadges();
    m_preview->setOptions(std::move(options));
}

void PersonalSettingsPage::showAvatarPicker() {
    pickPicture(true);
}

void PersonalSettingsPage::showBannerPicker() {
    pickPicture(false);
}

void PersonalSettingsPage::pickPicture(bool avatar) {
    if (m_loading || !m_picker)
        return;
    ImagePickerOptions options;
    options.aspectRatio = avatar ? 1.0 : kBannerAspect;
    options.withCircleUi = avatar;
    QPointer<PersonalSettingsPage> self(this);
    ImagePickerDialog::ResultCallback onResult = [self, avatar](const Json& result) {
        if (!self)
            return;
        const QString preview = lenientString(result, "previewPath");
        const QString path = lenientString(result, "savePath");
        if (avatar) {
            self->m_state.setAvatar(preview, path);
            self->m_avatar->setImageUrl(preview);
        } else {
            self->m_state.setBanner(preview, path);
            self->m_banner->setSource(preview);
        }
        self->checkModification();
    };
    fireAndForget(
        m_picker(this, std::move(onResult), avatar ? t::kAvatarPickerTitle : t::kBannerPickerTitle, options),
        QStringLiteral("选择图片"));
}

void PersonalSettingsPage::saveForm() {
    if (m_loading || m_saving)
        return;
    fireAndForget(runSave(), QStringLiteral("保存个人设置"));
}

QCoro::Task<> PersonalSettingsPage::runSave() {
    QPointer<PersonalSettingsPage> self(this);
    const PersonalProfileValues sent = m_state.saveRequest();
    m_saving = true;
    m_saveBar->setSaving(true);
    Json answer;
    bool failed = false;
    try {
        UserApi api(ApiService::instance());
        answer = co_await api.saveInfo(sent.bannerPath, sent.avatarPath, sent.introduction, sent.nickname,
                                       sent.wornIds);
    } catch (const std::exception& e) {
        failed = true; // the API client has shown the error toast
        diag(QStringLiteral("个人设置保存失败: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    m_saving = false;
    m_saveBar->setSaving(false);
    if (failed || isNoAnswer(answer))
        co_return; // the current values and the save bar stay for another try

    // What was sent is saved; edits made while the request was on its way stay unsaved.
    const bool introductionMoved = sent.introduction != m_state.baseline().introduction;
    m_state.commit(sent);
    if (introductionMoved)
        rebuildIntroductionEditor();
    m_badges->setBadges(m_state.baseline().badges, m_state.current().wornIds);
    checkModification();

    try {
        co_await UserService::instance().updateUserInfo();
    } catch (const std::exception& e) {
        // The API client has shown a failed request; the save itself stands.
        diag(QStringLiteral("刷新用户信息失败: ") + QString::fromUtf8(e.what()));
        co_return;
    }
    if (!self)
        co_return;
    ToastManager::showSuccess(t::kSaved);
}

void PersonalSettingsPage::resetForm() {
    if (m_loading)
        return;
    m_state.reset();
    refreshForm();
    rebuildIntroductionEditor();
    checkModification();
}

} // namespace orvo
