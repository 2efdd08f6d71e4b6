#include "bomb_contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tumbrix::pictures {
namespace {

double Grey(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

// One bomb's cell: the distance between the mean colour of its body and of the same pixels
// without the bomb; nothing to measure when the bomb changed no pixel.
double BombCell(const QImage& board, const QImage& bare, int column, int row) {
  const int w = board.width() / 16, h = board.height() / 10;
  std::vector<std::pair<QRgb, QRgb>> changed;  // painted, behind
  for (int y = row * h; y < (row + 1) * h; ++y) {
    for (int x = column * w; x < (column + 1) * w; ++x) {
      if (board.pixel(x, y) != bare.pixel(x, y))
        changed.emplace_back(board.pixel(x, y), bare.pixel(x, y));
    }
  }
  if (changed.empty()) return 0;
  // The body is the darker half: the fuse's spark and the highlights are the rest.
  const auto half = changed.begin() + static_cast<std::ptrdiff_t>((changed.size() + 1) / 2);
  std::nth_element(changed.begin(), half, changed.end(),
                   [](const auto& a, const auto& b) { return Grey(a.first) < Grey(b.first); });
  double dr = 0, dg = 0, db = 0;
  for (auto it = changed.begin(); it != half; ++it) {
    dr += qRed(it->first) - qRed(it->second);
    dg += qGreen(it->first) - qGreen(it->second);
    db += qBlue(it->first) - qBlue(it->second);
  }
  const double n = static_cast<double>(half - changed.begin());
  return std::hypot(dr / n, dg / n, db / n);
}

}  // namespace

double BombToBackground(const QImage& board, const QImage& withoutBombs, const LevelSource& level) {
  double sum = 0;
  int bombs = 0;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 16; ++c) {
      if (level.map[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != 'o') continue;
      sum += BombCell(board, withoutBombs, c, r);
      ++bombs;
    }
  }
  return bombs > 0 ? sum / bombs : 0;
}

LevelSource WithoutBombs(LevelSource level) {
  for (std::string& row : level.map) std::replace(row.begin(), row.end(), 'o', '.');
  return level;
}

}  // namespace tumbrix::pictures
