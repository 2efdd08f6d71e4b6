/*
 * Lists the recorded runs one line each and reports the chosen row. An empty list shows a disabled
 * placeholder line and a disabled watch button, so nothing can be chosen and Chosen stays -1;
 * cancelling rejects and leaves it at -1 as well.
 */
#include "ui/frmReplays.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace tumbrix {

frmReplays::frmReplays(QWidget* owner, const ReplayListView& view) : GameDialog(owner) {
  setObjectName("frmReplays");
  const Language language = view.language;
  FitClientSizeTwips(7200, 5400);
  AddLabel("lblTitle", QText(TextId::ReplaysTitle, language), kYellow, 24, 120, 120, 6960, 615,
           Qt::AlignCenter);
  lstRuns = new QListWidget(this);
  lstRuns->setObjectName("lstRuns");
  lstRuns->setGeometry(ShrunkRect(120, 840, 6960, 3360));
  lstRuns->setFont(Lettering(11, false));
  for (const std::string& line : view.lines) lstRuns->addItem(QString::fromStdString(line));
  // The placeholder is the only row then, disabled so it cannot be activated.
  if (view.lines.empty()) {
    lstRuns->addItem(QText(TextId::ReplaysNone, language));
    lstRuns->setEnabled(false);
  } else {
    // The first run is selected, so Enter on its own watches it.
    lstRuns->setCurrentRow(0);
  }
  AddLabel("lblKeys", QText(TextId::ReplayKeys, language), kLightBlue, 9.75, 120, 4260, 6960, 315,
           Qt::AlignCenter);
  cmdWatch =
      AddButton("cmdWatch", QText(TextId::ReplaysWatch, language), 12, 1800, 4680, 1800, 495);
  cmdCancel = AddButton("cmdCancel", "Esc", 12, 3720, 4680, 1680, 495);
  cmdWatch->setEnabled(!view.lines.empty());
  SetDefaultButton(cmdWatch);
  SetCancelButton(cmdCancel);
  connect(cmdWatch, &QPushButton::clicked, this, [this] { Choose(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(lstRuns, &QListWidget::itemActivated, this, [this] { Choose(); });
  lstRuns->setFocus();
}

void frmReplays::Choose() {
  // Guards against the placeholder and against no row being selected.
  if (!lstRuns->isEnabled() || lstRuns->currentRow() < 0) return;
  // The row is an index into view.lines, since the list holds only those lines when there are any.
  chosen_ = lstRuns->currentRow();
  accept();
}

}  // namespace tumbrix
