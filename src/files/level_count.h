// How many levels a level set holds: the size of every per-level table and file.
#pragma once

namespace tumbrix {

constexpr int kLevelCount = 75;

}  // namespace tumbrix
