// "Bugging.no": while it exists, the closing notice stays away. Only its existence counts; its
// two lines are for a player who finds it in the program folder.
#pragma once

#include <string>

namespace tumbrix {

constexpr const char* kNoticeMarker = "Bugging.no";

bool NoticeMarkerExists(const std::string& dataFolder);
// Creates or overwrites the marker; false when it could not be written.
bool WriteNoticeMarker(const std::string& dataFolder);
// Deletes the marker; a missing marker is no failure.
bool RemoveNoticeMarker(const std::string& dataFolder);

}  // namespace tumbrix
