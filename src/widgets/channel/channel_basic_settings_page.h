#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

class QStackedLayout;

namespace orvo {

class AppTextField;
class BasicSettingsSkeleton;
class SaveBar;

// "频道基本设置": a sub-channel's name and description against the last loaded or saved values;
// SaveBar shows while either field differs from them (compared as typed).
class ChannelBasicSettingsPage : public QWidget {
    Q_OBJECT
public:
    ChannelBasicSettingsPage(QString channelSonName, QString channelSonId, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    bool hasChanges() const { return m_hasChanges; }
    bool isSaving() const { return m_saving; }
    AppTextField* nameField() const { return m_name; }
    AppTextField* descriptionField() const { return m_description; }
    SaveBar* saveBar() const { return m_saveBar; }

    void save();
    void reset();

private:
    static QCoro::Task<> fetchAssistance(QPointer<ChannelBasicSettingsPage> self);
    static QCoro::Task<> saveSettings(QPointer<ChannelBasicSettingsPage> self);
    void setLoading(bool loading);
    void setSaving(bool saving);
    void onFieldChanged();

    QString m_channelSonId;
    QString m_baselineName;
    QString m_baselineDescription;
    bool m_loading = false;
    bool m_hasChanges = false;
    bool m_saving = false;
    QStackedLayout* m_stack = nullptr;
    BasicSettingsSkeleton* m_skeleton = nullptr;
    QWidget* m_form = nullptr;
    AppTextField* m_name = nullptr;
    AppTextField* m_description = nullptr;
    SaveBar* m_saveBar = nullptr;
};

} // namespace orvo
