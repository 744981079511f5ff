#pragma once

#include "foundation/json.h"
#include "pages/settings/personal_settings/personal_settings_state.h"
#include "widgets/dialogs/image_picker_dialog.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>

class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class AppTextField;
class BadgeSelector;
class BannerPicture;
class PersonalSettingsSkeleton;
class PictureChangeCover;
class RichTextEditor;
class SaveBar;
class UserAvatar;
class UserProfileCard;

// "个人设置": the signed-in user edits nickname, avatar, worn badges, banner and introduction,
// with a live preview of the profile card built from the edits. The page loads the editable
// profile when it is created (the skeleton stands in until then, and stays when the load fails);
// while the edits differ from what was last loaded or saved the save bar offers reset and save.
// A successful save refreshes the session's user record, then says so.
class PersonalSettingsPage : public QWidget {
    Q_OBJECT
public:
    // How a picture is chosen: ImagePickerDialog::show unless a test puts another in.
    using ImagePicker = ImagePickerDialog::Show;

    explicit PersonalSettingsPage(QWidget* parent = nullptr);
    ~PersonalSettingsPage() override;

    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }
    bool isDirty() const { return m_dirty; }
    const PersonalSettingsState& state() const { return m_state; }

    PersonalSettingsSkeleton* skeleton() const { return m_skeleton; }
    // The skeleton stands in for the page (loading, or the load failed).
    bool showsSkeleton() const;
    AppTextField* nicknameField() const { return m_nickname; }
    UserAvatar* avatar() const { return m_avatar; }
    PictureChangeCover* avatarCover() const { return m_avatarCover; }
    BannerPicture* banner() const { return m_banner; }
    PictureChangeCover* bannerCover() const { return m_bannerCover; }
    BadgeSelector* badgeSelector() const { return m_badges; }
    RichTextEditor* introductionEditor() const { return m_editor; }
    UserProfileCard* previewCard() const { return m_preview; }
    SaveBar* saveBar() const { return m_saveBar; }

    void setImagePicker(ImagePicker picker) { m_picker = std::move(picker); }

    // The save bar's two actions, and the two picture choosers (a click on avatar or banner).
    void saveForm();
    void resetForm();
    void showAvatarPicker();
    void showBannerPicker();

private:
    QWidget* buildContent();
    QCoro::Task<> loadUserData();
    QCoro::Task<> runSave();
    void showLoaded();
    void checkModification();
    void refreshForm();
    void refreshPreview();
    void rebuildIntroductionEditor();
    void pickPicture(bool avatar);

    PersonalSettingsState m_state;
    bool m_loading = true;
    bool m_saving = false;
    bool m_dirty = false;
    ImagePicker m_picker;

    QStackedLayout* m_stack = nullptr;
    PersonalSettingsSkeleton* m_skeleton = nullptr;
    QWidget* m_layered = nullptr;
    AppTextField* m_nickname = nullptr;
    UserAvatar* m_avatar = nullptr;
    PictureChangeCover* m_avatarCover = nullptr;
    BannerPicture* m_banner = nullptr;
    PictureChangeCover* m_bannerCover = nullptr;
    BadgeSelector* m_badges = nullptr;
    QWidget* m_formColumn = nullptr;
    QVBoxLayout* m_editorSlot = nullptr;
    RichTextEditor* m_editor = nullptr;
    UserProfileCard* m_preview = nullptr;
    SaveBar* m_saveBar = nullptr;
};

} // namespace orvo
