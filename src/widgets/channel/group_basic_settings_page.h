#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

namespace orvo {

class AppTextField;
class SaveBar;

// "分组基本设置": a group's name against the last saved one; a blank name is refused before sending.
class GroupBasicSettingsPage : public QWidget {
    Q_OBJECT
public:
    GroupBasicSettingsPage(QString groupId, QString groupName, QWidget* parent = nullptr);

    bool hasChanges() const { return m_hasChanges; }
    bool isSaving() const { return m_saving; }
    AppTextField* nameField() const { return m_name; }
    SaveBar* saveBar() const { return m_saveBar; }

    void save();
    void reset();

private:
    static QCoro::Task<> saveSettings(QPointer<GroupBasicSettingsPage> self, QString name);
    void setSaving(bool saving);
    void onFieldChanged();

    QString m_groupId;
    QString m_baselineName;
    bool m_hasChanges = false;
    bool m_saving = false;
    AppTextField* m_name = nullptr;
    SaveBar* m_saveBar = nullptr;
};

} // namespace orvo
