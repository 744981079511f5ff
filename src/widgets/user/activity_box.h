#pragma once

#include "models/sys/process.h"

#include <QWidget>

namespace orvo {

class RemotePicture;

// What a user is playing or listening to, in the user card: a framed row of the activity's icon
// (40 × 40; a game-pad square when it cannot be loaded) and its lines: the game's name, or the
// song (its remark, else the player's name), then how long it has lasted.
class ActivityBox : public QWidget {
    Q_OBJECT
public:
    explicit ActivityBox(const Process& activity, QWidget* parent = nullptr);

    // The texts shown, top to bottom.
    QStringList lines() const { return m_lines; }
    bool showsIcon() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_lines;
    RemotePicture* m_icon;
};

} // namespace orvo
