#include "ui/desk_top_support.h"

#include "ui/bid_review.h"
#include "ui/board_panel.h"
#include "ui/score_grids.h"

namespace karvane {
namespace {

// The table at each stage of a board, pictured at the smallest and the largest screen the
// layout is made for.
TEST_F(DeskTopTest, ScreenshotsOfEachStage) {
  for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
    const std::string tag = std::to_string(size.width()) + "x" + std::to_string(size.height());
    Open("Tester", size);
    Screenshot("empty-table-" + tag);
    ClickButton("EOSNewHand");
    ClickBid("S1");
    Screenshot("auction-" + tag);
    ClickBid("S4");
    ClickButton("EOBStart");
    Screenshot("dummy-down-" + tag);
    PlayOutByMouse();
    Screenshot("scored-" + tag);
    desk_.reset();
  }
}

}  // namespace
}  // namespace karvane
