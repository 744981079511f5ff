// The step text and progress of a join: each signal only for a change of its own value.
#include "services/game/join_progress.h"
#include "services/game/texts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace orvo;

TEST(JoinProgress, EachValueNotifiesOnlyItsOwnChanges) {
    JoinProgress progress;
    EXPECT_EQ(progress.currentOperationMessage(), texts::kJoinProgressInitial);
    EXPECT_EQ(progress.currentLoadingProgress(), 0.0);
    QSignalSpy messages(&progress, &JoinProgress::currentOperationMessageChanged);
    QSignalSpy values(&progress, &JoinProgress::currentLoadingProgressChanged);

    progress.updateGameLoadingMessage("正在启动网络节点...", 0.2);
    progress.updateGameLoadingMessage("正在启动网络节点...", 0.2);
    progress.updateGameLoadingMessage("正在启动网络节点...", 0.3);
    progress.updateGameLoadingMessage("正在加入网络...", 0.3);
    // The overlay's opening puts both back.
    progress.updateGameLoadingMessage(texts::kJoinProgressInitial, 0.0);

    QStringList shownTexts;
    for (const QList<QVariant>& signal : messages)
        shownTexts << signal.at(0).toString();
    EXPECT_EQ(shownTexts,
              (QStringList{"正在启动网络节点...", "正在加入网络...", texts::kJoinProgressInitial}));
    QList<double> shownValues;
    for (const QList<QVariant>& signal : values)
        shownValues << signal.at(0).toDouble();
    EXPECT_EQ(shownValues, (QList<double>{0.2, 0.3, 0.0}));
    EXPECT_EQ(progress.currentOperationMessage(), texts::kJoinProgressInitial);
    EXPECT_EQ(progress.currentLoadingProgress(), 0.0);
}
