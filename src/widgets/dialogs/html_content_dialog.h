#pragma once

#include "foundation/guard.h"
#include "models/sys/agreement.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <optional>

class QStackedWidget;

namespace orvo {

class DialogButton;
class HtmlContentSkeleton;
class SafeTextBrowser;
class ThemedLabel;

// A large dialog (800 × 650) showing HTML text: given by the caller, or an agreement loaded from
// the backend by its key. The HTML is shown without loading any resource; only http and https
// links open, in the system browser, on a click. A tap outside closes the dialog.
class HtmlContentDialog : public DialogCard {
    Q_OBJECT
public:
    enum class State { Loading, Error, Content };

    // With an agreement key the dialog loads that agreement at once; `title` and `html`, when
    // given, are shown instead of the agreement's.
    HtmlContentDialog(std::optional<QString> agreementKey, std::optional<QString> title,
                      std::optional<QString> html, QWidget* parent = nullptr);

    // Opens the dialog on the agreement of `agreementKey`; completes when it has closed.
    static QCoro::Task<> show(QWidget* context, QString agreementKey);
    // Opens the dialog on the given title and HTML; completes when it has closed.
    static QCoro::Task<> showContent(QWidget* context, QString title, QString html);
    // Opens the dialog; null when there is no overlay host.
    static HtmlContentDialog* open(QWidget* context, std::optional<QString> agreementKey,
                                   std::optional<QString> title, std::optional<QString> html);

    State state() const;
    // The title shown: the given one, else the loaded agreement's, else "loading...".
    QString shownTitle() const;
    std::optional<QString> errorText() const { return m_error; }
    // The HTML shown, or empty when the body shows "暂无内容" (or is not in the content state).
    QString shownHtml() const;
    SafeTextBrowser* browser() const { return m_browser; }
    HtmlContentSkeleton* skeleton() const { return m_skeleton; }

    QSize sizeHint() const override { return QSize(800, 650); }

public slots:
    // "重试": loads the agreement again.
    void retry();

private:
    QCoro::Task<> loadAgreement();
    void refresh();

    std::optional<QString> m_key;
    std::optional<QString> m_title;
    std::optional<QString> m_html;
    std::optional<Agreement> m_agreement;
    std::optional<QString> m_error;
    bool m_loading = false;
    Generation m_loads;

    ThemedLabel* m_heading = nullptr;
    QStackedWidget* m_body = nullptr;
    QWidget* m_loadingPage = nullptr;
    HtmlContentSkeleton* m_skeleton = nullptr;
    QWidget* m_errorPage = nullptr;
    ThemedLabel* m_errorLabel = nullptr;
    ThemedLabel* m_emptyLabel = nullptr;
    SafeTextBrowser* m_browser = nullptr;
    QString m_shownHtml;
};

} // namespace orvo
