// The marker that keeps the closing notice away: only its existence counts.
#include "files/notice_marker.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tumbrix {
using testing::TempFolder;
namespace {

TEST(NoticeMarker, AnyFileOfThatNameCountsEvenAnEmptyOne) {
  TempFolder folder;
  EXPECT_FALSE(NoticeMarkerExists(folder.AppPath()));
  folder.Write("Bugging.no", "");
  EXPECT_TRUE(NoticeMarkerExists(folder.AppPath()));
}

TEST(NoticeMarker, AFolderOfThatNameIsNoMarker) {
  TempFolder folder;
  folder.Write("Bugging.no/inside", "x");
  EXPECT_FALSE(NoticeMarkerExists(folder.AppPath()));
}

// Two Windows-1252 lines with CR LF, the Dutch one with its "ë" as one byte.
TEST(NoticeMarker, WritesTheTwoLinesAndRemovesThemAgain) {
  TempFolder folder;
  ASSERT_TRUE(WriteNoticeMarker(folder.AppPath()));
  EXPECT_EQ(folder.Read("Bugging.no"),
            "Tumbrix 2004 is gratis! Kopi\xEB"
            "er het spel voor al je vrienden!\r\n"
            "Tumbrix 2004 is free! Copy this game for all your friends!\r\n");
  EXPECT_TRUE(NoticeMarkerExists(folder.AppPath()));
  EXPECT_TRUE(RemoveNoticeMarker(folder.AppPath()));
  EXPECT_FALSE(folder.Exists("Bugging.no"));
  EXPECT_TRUE(RemoveNoticeMarker(folder.AppPath())) << "a missing marker is no failure";
}

// Where the marker cannot be written the write reports it, and nothing else changes.
TEST(NoticeMarker, AFolderInTheWayIsReportedNotThrown) {
  TempFolder folder;
  folder.Write("Bugging.no/inside", "x");
  EXPECT_FALSE(WriteNoticeMarker(folder.AppPath()));
  EXPECT_FALSE(RemoveNoticeMarker(folder.AppPath()));
  EXPECT_EQ(folder.Read("Bugging.no/inside"), "x");
}

}  // namespace
}  // namespace tumbrix
