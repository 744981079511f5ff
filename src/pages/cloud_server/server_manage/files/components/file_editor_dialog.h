#pragma once

#include "api/cloud_server/servers_api.h"
#include "pages/cloud_server/server_manage/files/components/file_editor.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>

class QLabel;
class QStackedWidget;

namespace orvo {

// The editor's dialog: the header ("编辑文件" or "新建文件"), then for an existing file its text
// loaded through the file endpoints (a spinner meanwhile; on failure only the error and "关闭"),
// and the editor. A click outside does not close it; "取消" discards the changes without asking.
class FileEditorDialog : public DialogCard {
    Q_OBJECT
public:
    enum class View { Loading, Editor, Error };

    explicit FileEditorDialog(FileEditorOptions options, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window and returns at once; null without an overlay host.
    static FileEditorDialog* show(QWidget* context, FileEditorOptions options);

    View view() const { return m_view; }
    bool isLoading() const { return m_loading; }
    FileEditor* editor() const { return m_editor; }
    QString errorText() const;

    QSize sizeHint() const override { return {1000, 800}; }

signals:
    void viewChanged(View view);

private:
    QCoro::Task<> loadFileContent();
    void setView(View view);

    QString m_serverId;
    QString m_path;
    ServersApi m_api;
    bool m_loading = false;
    View m_view = View::Editor;
    QStackedWidget* m_pages = nullptr;
    FileEditor* m_editor = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace orvo
