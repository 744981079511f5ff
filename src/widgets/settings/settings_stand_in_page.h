#pragma once

#include <QWidget>

namespace orvo {

// The page of a settings entry whose editor is not built yet: its title over the id it edits.
class SettingsStandInPage : public QWidget {
    Q_OBJECT
public:
    SettingsStandInPage(const QString& title, const QString& id, QWidget* parent = nullptr);
};

} // namespace orvo
