#pragma once

#include <QWidget>

namespace orvo {

// The fixed help page of the management shell: the guide's banner, a help bar, the support
// contact with two rules for asking, and three frequently asked questions. It makes no requests;
// the contact comes from the deployment's settings.
class TutorialPage : public QWidget {
    Q_OBJECT
public:
    explicit TutorialPage(QWidget* parent = nullptr);
};

} // namespace orvo
