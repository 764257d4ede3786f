// What the game asks of the desktop: the window manager, the launch notice.
#include "app/x11_desktop.h"

#include <gtest/gtest.h>

#include "tests/app/offscreen_app.h"

namespace tindora {
namespace {

TEST(LaunchNoticeMessage, QuotesTheIdAsTheStartupProtocolReadsIt) {
  struct Case {
    QByteArray id;
    QByteArray message;
  } cases[] = {
      {"menu-1_TIME42", QByteArray("remove: ID=menu-1_TIME42", 25)},
      {"a b\"c\\d", QByteArray("remove: ID=a\\ b\\\"c\\\\d", 22)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartupRemoveMessage(c.id), c.message) << c.id.constData();
    EXPECT_EQ(StartupRemoveMessage(c.id).back(), '\0');  // the last piece ends in a zero byte
  }
}

TEST(WindowManager, NoneTakesFullScreenOffscreen) {
  test::OffscreenApp();
  // Offscreen, the window takes the whole screen itself, as in a bare X server.
  EXPECT_FALSE(WindowManagerTakesFullScreen());
}

}  // namespace
}  // namespace tindora
