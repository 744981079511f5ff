// Every line icon the channel sidebar, its menus and dialogs draw is in the shell's resources.
#include "widgets/menu/shell_icons.h"

#include <QFile>
#include <QPixmap>
#include <gtest/gtest.h>

using namespace orvo;

TEST(ChannelIcons, EveryNameHasItsDrawing) {
    const char* names[] = {"hash_sign",
                           "microphone",
                           "notifications_off",
                           "notifications_active",
                           "person_add",
                           "edit",
                           "done_all",
                           "new_folder",
                           "add_box",
                           "delete",
                           "settings",
                           "exit",
                           "expand_arrow",
                           "chat_bubble",
                           "touch",
                           "close",
                           "add"};
    shellIcon(QStringLiteral("add")); // registers the resources
    for (const char* name : names) {
        const QString path = QStringLiteral(":/icons/shell/%1.svg").arg(QLatin1String(name));
        EXPECT_TRUE(QFile::exists(path)) << name;
        EXPECT_FALSE(shellIcon(QLatin1String(name)).pixmap(24, 24).isNull()) << name;
    }
}
