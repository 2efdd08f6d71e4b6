// The picture of a level folder's difficulty: the fastest win found and the time limit of every
// level, with the band of limits the folder's rules allow.
#pragma once

#include <QImage>
#include <vector>

#include "level_report.h"

namespace tumbrix::pictures {

QImage DrawWinCurve(const std::vector<verifier::LevelFacts>& levels,
                    const verifier::FolderRules& rules);

}  // namespace tumbrix::pictures
