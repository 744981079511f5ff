#pragma once

#include <QWidget>
#include <functional>

namespace orvo {

class CustomTooltip;
class PopupOverlay;
class PopupOverlayController;

// The page's handlers behind the toolbar's buttons; a button without one is drawn disabled.
struct FileToolbarActions {
    std::function<void()> onNewFolder;
    std::function<void()> onNewFile;
    std::function<void()> onUpload;
    std::function<void()> onDelete; // given only while something is selected
    std::function<void()> onSftpInfo;
    std::function<void()> onToggleView;
};

// The file manager's upper bar, 40 px on the card colour: new folder, new file, upload, delete,
// a divider, SFTP information, then at the right the upload list's button with its popup and the
// list/grid switch. It only draws and forwards to the page's handlers. The toolbar made last is
// the live one, whose upload list showUploadList opens.
class FileToolbar : public QWidget {
    Q_OBJECT
public:
    enum class Button { NewFolder, NewFile, Upload, Delete, SftpInfo, ToggleView };

    explicit FileToolbar(QWidget* parent = nullptr);
    ~FileToolbar() override;

    void setActions(FileToolbarActions actions);
    void setGridView(bool isGridView);
    void setHasSelection(bool hasSelection);

    // Opens the live toolbar's upload list (nothing while it is open); without a live toolbar,
    // nothing happens.
    static void showUploadList();

    // The button's clickable surface, and its tooltip's text.
    QWidget* button(Button which) const;
    QString tooltip(Button which) const;
    PopupOverlay* uploadListPopup() const { return m_uploadPopup; }
    PopupOverlayController* uploadListController() const { return m_controller; }
    // The number over the upload button; hidden while no upload is listed.
    QWidget* uploadBadge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshButtons();

    FileToolbarActions m_actions;
    bool m_gridView = true;
    bool m_hasSelection = false;
    PopupOverlayController* m_controller = nullptr;
    PopupOverlay* m_uploadPopup = nullptr;
    QWidget* m_buttons[6] = {};
    CustomTooltip* m_tooltips[6] = {};
    QWidget* m_toggleGlyph = nullptr;
    QWidget* m_badge = nullptr;
};

} // namespace orvo
