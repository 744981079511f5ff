#pragma once

#include "models/channel/channel_info.h"
#include "models/channel/channel_son_list_item.h"
#include "widgets/dialogs/image_picker_dialog.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>

class QLabel;
class QStackedLayout;

namespace orvo {

class AppSwitch;
class AppTextField;
class BasicSettingsSkeleton;
class ChannelPreviewCard;
class ColorPresetItem;
class DropdownField;
class FlatTextButton;
class PictureChangeCover;
class PictureSpot;
class RichTextEditor;
class SaveBar;

// The server basics that are saved together: name, icon, cover, introduction and card preset,
// with the previews and preset colours that go with them.
struct BasicSettingsValues {
    QString name;
    std::optional<QString> icon; // stored path
    std::optional<QString> iconPreview;
    std::optional<QString> background; // stored path
    std::optional<QString> backgroundPreview;
    std::optional<QString> introduce; // the JSON text of a delta document
    std::optional<QString> presetId;
    std::optional<QStringList> colors;
    std::optional<QString> fontColor;

    static BasicSettingsValues of(const ChannelInfo& info);
    bool operator==(const BasicSettingsValues&) const = default;
};

// Whether `current` has edits to save against `baseline`: the name as typed, the stored icon and
// cover paths, the preset id, and the introduction as a document (a text that is no document
// counts as the empty one, so the editor's own writing of an unchanged introduction is no edit).
// Previews, colours and the font colour follow the preset and the pictures and are not compared.
bool basicSettingsChanged(const BasicSettingsValues& current, const BasicSettingsValues& baseline);

// "服务器基本设置": a server's name, icon, cover, introduction and card gradient, saved together
// through SaveBar, beside a live preview of the server card; its public id switch and default
// sub-channels and notification, each sent at once; and its id to copy. Loads the server and its
// text sub-channels together when created. While no server information is held (loading, or the
// load failed) nothing can be saved or switched.
class BasicSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit BasicSettingsPage(QString channelId, QWidget* parent = nullptr);
    ~BasicSettingsPage() override;

    // How a picture is chosen: ImagePickerDialog::show unless a test puts another in.
    void setImagePicker(ImagePickerDialog::Show picker) { m_picker = std::move(picker); }

    bool isLoading() const { return m_loading; }
    bool isSaving() const { return m_saving; }
    bool hasChanges() const { return m_hasChanges; }
    const std::optional<ChannelInfo>& info() const { return m_info; }
    const BasicSettingsValues& current() const { return m_current; }
    const BasicSettingsValues& baseline() const { return m_baseline; }

    BasicSettingsSkeleton* skeleton() const { return m_skeleton; }
    bool showsSkeleton() const;
    AppTextField* nameField() const { return m_name; }
    PictureChangeCover* iconCover() const { return m_iconCover; }
    PictureChangeCover* backgroundCover() const { return m_backgroundCover; }
    PictureSpot* iconSpot() const { return m_iconSpot; }
    PictureSpot* backgroundSpot() const { return m_backgroundSpot; }
    RichTextEditor* introductionEditor() const { return m_editor; }
    const QList<ColorPresetItem*>& presetItems() const { return m_presets; }
    AppSwitch* publicSwitch() const { return m_public; }
    QLabel* inviteIdLabel() const { return m_inviteId; }
    FlatTextButton* copyButton() const { return m_copy; }
    DropdownField* defaultChannelField() const { return m_defaultChannel; }
    DropdownField* welcomeChannelField() const { return m_welcomeChannel; }
    DropdownField* defaultNoticeField() const { return m_defaultNotice; }
    ChannelPreviewCard* previewCard() const { return m_preview; }
    SaveBar* saveBar() const { return m_saveBar; }

    // The save bar's two actions, the two picture choosers and a click on a preset.
    void saveForm();
    void resetForm();
    void pickIcon();
    void pickBackground();
    void choosePreset(int index);

private:
    QWidget* buildContent();
    QWidget* buildForm(QWidget* parent);
    QWidget* buildIdSection(QWidget* parent);
    QWidget* buildDefaultsSection(QWidget* parent);
    static QCoro::Task<> loadChannelInfo(QPointer<BasicSettingsPage> self);
    static QCoro::Task<> runSave(QPointer<BasicSettingsPage> self);
    void pickPicture(bool icon);
    void setLoading(bool loading);
    void showValues();
    void showImmediateSettings();
    void rebuildPresets();
    void handleModification();
    void refreshPreview();
    void copyInviteId();

    QString m_channelId;
    std::optional<ChannelInfo> m_info;
    QList<ChannelSonListItem> m_sons;
    BasicSettingsValues m_current;
    BasicSettingsValues m_baseline;
    bool m_loading = true;
    bool m_saving = false;
    bool m_hasChanges = false;
    ImagePickerDialog::Show m_picker;

    QStackedLayout* m_stack = nullptr;
    BasicSettingsSkeleton* m_skeleton = nullptr;
    QWidget* m_layered = nullptr;
    AppTextField* m_name = nullptr;
    PictureSpot* m_iconSpot = nullptr;
    PictureChangeCover* m_iconCover = nullptr;
    PictureSpot* m_backgroundSpot = nullptr;
    PictureChangeCover* m_backgroundCover = nullptr;
    RichTextEditor* m_editor = nullptr;
    QWidget* m_presetGrid = nullptr;
    QList<ColorPresetItem*> m_presets;
    AppSwitch* m_public = nullptr;
    QLabel* m_inviteId = nullptr;
    FlatTextButton* m_copy = nullptr;
    DropdownField* m_defaultChannel = nullptr;
    DropdownField* m_welcomeChannel = nullptr;
    DropdownField* m_defaultNotice = nullptr;
    ChannelPreviewCard* m_preview = nullptr;
    SaveBar* m_saveBar = nullptr;
};

} // namespace orvo
