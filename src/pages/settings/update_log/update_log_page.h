#pragma once

#include "foundation/guard.h"
#include "models/sys/version_record.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace orvo {

class AppButton;

// "更新日志": the running version, the released versions with their notes (rendered without
// scripts or resources), and a manual update check that offers to restart into the update.
class UpdateLogPageContent : public QWidget {
    Q_OBJECT
public:
    // Restarting into the update: by default the loopback server is closed first (so that the new
    // process's single-instance probe cannot reach this one and quit), then the client's own
    // executable starts anew and this process exits with 0. Returns false when the new process
    // could not be started; the client then stays.
    using Restarter = std::function<bool()>;

    explicit UpdateLogPageContent(QWidget* parent = nullptr);
    ~UpdateLogPageContent() override;

    void setRestarter(Restarter restarter) { m_restarter = std::move(restarter); }
    static bool restartClient();

    QString currentVersion() const { return m_currentVersion; }
    bool isLoading() const { return m_loading; }
    bool isChecking() const { return m_checking; }
    const std::vector<VersionRecord>& records() const { return m_records; }
    AppButton* checkButton() const { return m_check; }
    // The headings and dividers of the list as shown.
    QStringList headings() const;
    int dividerCount() const { return m_dividers; }
    QString emptyText() const;

    void checkUpdate();

private:
    QCoro::Task<> fetchVersionRecord();
    QCoro::Task<> runCheck();
    void showRecords();

    QString m_currentVersion;
    std::vector<VersionRecord> m_records;
    bool m_loading = true;
    bool m_checking = false;
    AppButton* m_check = nullptr;
    QStackedLayout* m_states = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listColumn = nullptr;
    QLabel* m_empty = nullptr;
    QLabel* m_version = nullptr;
    int m_dividers = 0;
    QStringList m_headings;
    Restarter m_restarter;
};

} // namespace orvo
