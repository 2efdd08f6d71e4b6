/*
 * Shows the closing notice unless the marker exists, and keeps the marker in step with the
 * notice's checkbox.
 */
#include "game/closing_notice.h"

#include "files/notice_marker.h"

namespace tumbrix {

void ShowClosingNotice(Dialogs& dialogs, const std::string& dataFolder, Language language) {
  if (NoticeMarkerExists(dataFolder)) return;
  ClosingNoticeView view;
  view.language = language;
  // Holds a copy of the folder, so the callback never refers to the caller's string.
  view.dontShowAgain = [dataFolder](bool ticked) {
    if (ticked) {
      WriteNoticeMarker(dataFolder);
    } else {
      RemoveNoticeMarker(dataFolder);
    }
  };
  dialogs.ShowClosingNotice(view);
}

}  // namespace tumbrix
