#pragma once

#include "widgets/dialogs/safe_text_browser.h"

namespace orvo {

// A user's self-introduction, read-only: the JSON text of a delta document shown in the rich-text
// styles of the theme, at most 60 high (it scrolls beyond). A text that is no delta document
// shows an empty view, never raw text or markup; nothing is ever loaded.
class IntroductionView : public SafeTextBrowser {
    Q_OBJECT
public:
    static constexpr int kMaxHeight = 60;

    explicit IntroductionView(const QString& introduction, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void restyle();

    QString m_introduction;
};

} // namespace orvo
