/*
 * Implements the level-editor window and its board view, both working on a LevelEditorSession that
 * outlives the window. The board draws the level through the picture callback, or as letters on a
 * grid, and turns clicks, drags and keys into edits that it reports through its changed callback.
 * The window answers with Refresh, which copies the level into the controls under refreshing_, so
 * their change signals do not write back. A proof runs on a worker thread whose shared state a
 * timer polls. Leaving for test play stores the set, level and cursor in the session.
 */
#include "ui/frmLevelEditor.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cstring>

#include "files/level_count.h"
#include "game/texts.h"

namespace tumbrix {

namespace {

// The palette's cell kinds in order; the n-th character pairs with the n-th entry of kPaletteTexts
// and with the n-th palette button.
constexpr const char* kPaletteCells = ".#+lov*@=";
constexpr std::array<TextId, 9> kPaletteTexts{
    TextId::EditorCellEmpty, TextId::EditorCellWall, TextId::EditorCellBrick,
    TextId::EditorCellFlag,  TextId::EditorCellBomb, TextId::EditorCellHazard,
    TextId::EditorCellExit,  TextId::EditorCellBall, TextId::EditorCellLift};
// The game's level sets, each by the highest difficulty that plays it.
constexpr std::pair<int, const char*> kShippedSets[] = {{2, "1994"}, {3, "2004"}, {4, "Extreem"}};
// The palette's cell that previews each picture set: hazard, flag, breakable and solid wall.
constexpr std::array<int, 4> kPreviewCell{5, 3, 2, 1};

// Converts by length, so the view needs no terminating null.
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The palette's sample: the level's look (colour and picture sets) with one cell of each kind in
// its top row, and nothing else of the level, so that it changes only when the look does.
std::vector<unsigned char> PaletteLevel(const LevelSource& source) {
  // Works on a copy, so the edited level itself is untouched.
  LevelSource sample = source;
  sample.title.clear();
  sample.hint.clear();
  sample.hintEn.clear();
  // The time is fixed at 1, so changing the level's time does not change the sample's bytes.
  sample.time = 1;
  sample.map.assign(kFieldRows, std::string(kFieldColumns, '.'));
  // The nine palette kinds fill the first nine columns of the top row and the rest stays empty, so
  // kFieldColumns must be at least 9.
  sample.map[0] = std::string(kPaletteCells) + std::string(kFieldColumns - 9, '.');
  return CompileLevel(sample);
}

}  // namespace

EditorBoardView::EditorBoardView(QWidget* parent, LevelEditorSession& session, LevelPicture picture)
    : QWidget(parent), session_(session), picture_(std::move(picture)) {
  setObjectName("picBoard");
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(480, 360);
  setMouseTracking(false);
}

QRect EditorBoardView::BoardRect() const {
  // The game's 4:3 frame, as large as fits.
  int w = width(), h = height();
  // Compares 4:3 without dividing. For 800×400, 2400 > 1600, so the width shrinks to 400·4/3 = 533
  // and the board is centred with (800 − 533)/2 = 133 on each side.
  if (w * 3 > h * 4)
    w = h * 4 / 3;
  else
    h = w * 3 / 4;
  return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QPoint EditorBoardView::CellAt(QPoint position) const {
  const QRect r = BoardRect();
  // Scales the point into board columns and rows. max(1, …) avoids dividing by zero on an empty
  // board, and the clamp maps clicks in the black margins to the nearest edge cell.
  const int c = (position.x() - r.x()) * kFieldColumns / std::max(1, r.width());
  const int row = (position.y() - r.y()) * kFieldRows / std::max(1, r.height());
  return {std::clamp(c, 0, kFieldColumns - 1), std::clamp(row, 0, kFieldRows - 1)};
}

void EditorBoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  const QRect r = BoardRect();
  // The game's own board; without the art, the notation's letters on a plain grid.
  const auto bytes = CompiledLevel(session_.editor.Level().source);
  QImage image;
  if (bytes && picture_) image = picture_(ReadLevel(*bytes, false), r.size());
  const double cw = r.width() / double(kFieldColumns), ch = r.height() / double(kFieldRows);
  if (!image.isNull()) {
    painter.drawImage(r.topLeft(), image);
  } else {
    painter.setPen(QColor(90, 90, 90));
    for (int row = 0; row < kFieldRows; ++row) {
      for (int c = 0; c < kFieldColumns; ++c) {
        const QRectF cell(r.x() + c * cw, r.y() + row * ch, cw, ch);
        painter.drawRect(cell);
        const char kind = session_.editor.Cell(c, row);
        // Only non-empty cells get their letter; the pen goes back to grey for the next cell's
        // border.
        if (kind != '.') {
          painter.setPen(Qt::white);
          painter.drawText(cell, Qt::AlignCenter, QString(QChar(kind)));
          painter.setPen(QColor(90, 90, 90));
        }
      }
    }
  }
  // Marks and the cursor are inset by 2 pixels so they stay inside their cell's border.
  auto cellRect = [&](int c, int row) {
    return QRectF(r.x() + c * cw, r.y() + row * ch, cw, ch).adjusted(2, 2, -2, -2);
  };
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 40, 40), 3));
  // Red rings on the cells in marks. FinishProof fills marks with the cells the proof found out of
  // reach, and every board change clears them.
  for (const auto& [c, row] : marks) painter.drawEllipse(cellRect(c, row));
  // The cursor's dashes are bright yellow while the board has focus and dim without it.
  painter.setPen(QPen(hasFocus() ? QColor(255, 255, 0) : QColor(160, 160, 0), 2, Qt::DashLine));
  painter.drawRect(cellRect(cursorColumn, cursorRow));
}

void EditorBoardView::mousePressEvent(QMouseEvent* event) {
  setFocus();
  // The cursor follows every click, including one that paints nothing.
  const QPoint cell = CellAt(event->position().toPoint());
  cursorColumn = cell.x();
  cursorRow = cell.y();
  // The right button paints rightCell and the left button the palette's picked cell; any other
  // button, or a zero kind, only moves the cursor.
  const char kind = event->button() == Qt::RightButton                ? rightCell
                    : event->button() == Qt::LeftButton && pickedCell ? pickedCell()
                                                                      : 0;
  if (kind == 0) return;
  // A stroke begins here, continues through mouseMoveEvent and ends on release.
  session_.editor.BeginStroke(cell.x(), cell.y(), kind);
  if (changed) changed();
}

void EditorBoardView::mouseMoveEvent(QMouseEvent* event) {
  // Moves are ignored without a stroke in progress; with mouse tracking off, they arrive only
  // while a button is held.
  if (!session_.editor.Stroking()) return;
  const QPoint cell = CellAt(event->position().toPoint());
  cursorColumn = cell.x();
  cursorRow = cell.y();
  session_.editor.MoveStroke(cell.x(), cell.y());
  if (changed) changed();
}

void EditorBoardView::mouseReleaseEvent(QMouseEvent*) {
  if (!session_.editor.Stroking()) return;
  session_.editor.EndStroke();
  if (changed) changed();
}

void EditorBoardView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: cursorColumn = std::max(0, cursorColumn - 1); break;
    case Qt::Key_Right: cursorColumn = std::min(kFieldColumns - 1, cursorColumn + 1); break;
    case Qt::Key_Up: cursorRow = std::max(0, cursorRow - 1); break;
    case Qt::Key_Down: cursorRow = std::min(kFieldRows - 1, cursorRow + 1); break;
    // Space paints the picked cell under the cursor, the keyboard counterpart of a left click.
    case Qt::Key_Space:
      if (pickedCell) session_.editor.Paint(cursorColumn, cursorRow, pickedCell());
      break;
    default: QWidget::keyPressEvent(event); return;  // the window picks kinds
  }
  // Every key handled above, including a plain cursor move, reports a change and repaints.
  if (changed) changed();
  update();
}

frmLevelEditor::frmLevelEditor(QWidget* owner, LevelEditorSession& session, LevelPicture picture)
    : QDialog(owner), session_(session), picture_(std::move(picture)) {
  setObjectName("frmLevelEditor");
  const Language lang = session_.GetLanguage();
  setWindowTitle(Q(Text(TextId::EditorTitle, lang)));
  auto text = [lang](TextId id) { return Q(Text(id, lang)); };

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 3);
  board = new EditorBoardView(this, session_, picture_);
  // The board reads the picked kind from the session on each use, so Pick does not have to tell
  // it.
  board->pickedCell = [this] { return session_.pickedCell; };
  // Any edit on the board clears the proof's marks in both board and session before the window
  // refreshes.
  board->changed = [this] {
    board->marks.clear();
    session_.marks.clear();
    Refresh();
  };
  left->addWidget(board, 1);
  auto* paletteRow = new QWidget(this);
  BuildPalette(paletteRow);
  left->addWidget(paletteRow);
  lblChecks = new QLabel(this);
  lblChecks->setObjectName("lblChecks");
  lblChecks->setWordWrap(true);
  left->addWidget(lblChecks);
  lblStatus = new QLabel(this);
  lblStatus->setObjectName("lblStatus");
  lblStatus->setWordWrap(true);
  left->addWidget(lblStatus);

  auto* right = new QVBoxLayout;
  layout->addLayout(right, 1);
  auto* properties = new QGroupBox(this);
  auto* form = new QFormLayout(properties);
  txtTitle = new QLineEdit(properties);
  txtTitle->setObjectName("txtTitle");
  form->addRow(text(TextId::EditorLevelTitle), txtTitle);
  cmbColour = new QComboBox(properties);
  cmbColour->setObjectName("cmbColour");
  // One entry per colour of kLevelPalette, indexes 0 to 15, each with a swatch; the index is what
  // SetColour receives.
  for (int i = 0; i < 16; ++i) {
    QPixmap swatch(24, 14);
    swatch.fill(QColor(QRgb(kLevelPalette[std::size_t(i)])));
    cmbColour->addItem(QIcon(swatch), QString::number(i));
  }
  form->addRow(text(TextId::EditorColour), cmbColour);
  const std::array<TextId, 4> setTexts{TextId::EditorCellHazard, TextId::EditorCellFlag,
                                       TextId::EditorCellBrick, TextId::EditorCellWall};
  // The four picture-set rows in the order hazard, flag, brick, wall, which matches
  // SetPictureSet's index and kPreviewCell.
  for (std::size_t i = 0; i < 4; ++i) {
    auto* row = new QHBoxLayout;
    cmbPictures[i] = new QComboBox(properties);
    cmbPictures[i]->setObjectName(QString("cmbPictures%1").arg(i));
    picPreview[i] = new QLabel(properties);
    picPreview[i]->setObjectName(QString("picPreview%1").arg(i));
    picPreview[i]->setFixedSize(40, 48);
    row->addWidget(cmbPictures[i], 1);
    row->addWidget(picPreview[i]);
    form->addRow(text(setTexts[i]), row);
    connect(cmbPictures[i], &QComboBox::currentIndexChanged, this, [this, i](int index) {
      // refreshing_ keeps Refresh's own setCurrentIndex from writing back; index −1 arrives when
      // the box is cleared.
      if (refreshing_ || index < 0) return;
      session_.editor.SetPictureSet(int(i), cmbPictures[i]->itemData(index).toInt());
      Refresh();
    });
  }
  spnTime = new QSpinBox(properties);
  spnTime->setObjectName("spnTime");
  spnTime->setRange(1, 255);
  form->addRow(text(TextId::EditorTime), spnTime);
  cmbLift = new QComboBox(properties);
  cmbLift->setObjectName("cmbLift");
  cmbLift->addItems({text(TextId::EditorLiftUp), text(TextId::EditorLiftDown)});
  form->addRow(text(TextId::EditorLiftDirection), cmbLift);
  txtHint = new QLineEdit(properties);
  txtHint->setObjectName("txtHint");
  form->addRow(text(TextId::EditorHintDutch), txtHint);
  txtHintEn = new QLineEdit(properties);
  txtHintEn->setObjectName("txtHintEn");
  form->addRow(text(TextId::EditorHintEnglish), txtHintEn);
  right->addWidget(properties);

  auto* tryBox = new QGroupBox(this);
  auto* tryLayout = new QGridLayout(tryBox);
  cmbDifficulty = new QComboBox(tryBox);
  cmbDifficulty->setObjectName("cmbDifficulty");
  for (TextId id : {TextId::DifficultyEasy, TextId::DifficultyNormal, TextId::DifficultyHard,
                    TextId::DifficultyExtreme}) {
    cmbDifficulty->addItem(text(id));
  }
  chkMirror = new QCheckBox(text(TextId::EditorMirror), tryBox);
  chkMirror->setObjectName("chkMirror");
  cmdPlay = new QPushButton(text(TextId::EditorTestPlay), tryBox);
  cmdPlay->setObjectName("cmdPlay");
  cmdProve = new QPushButton(text(TextId::EditorProve), tryBox);
  cmdProve->setObjectName("cmdProve");
  cmdCancel = new QPushButton(text(TextId::EditorCancel), tryBox);
  cmdCancel->setObjectName("cmdCancel");
  barProof = new QProgressBar(tryBox);
  barProof->setObjectName("barProof");
  // Progress from 0 to 1 is shown in thousandths, as PollProof scales it.
  barProof->setRange(0, 1000);
  barProof->setTextVisible(false);
  lblAnswer = new QLabel(tryBox);
  lblAnswer->setObjectName("lblAnswer");
  lblAnswer->setWordWrap(true);
  cmdUseLimit = new QPushButton(text(TextId::EditorUseLimit), tryBox);
  cmdUseLimit->setObjectName("cmdUseLimit");
  cmdWatch = new QPushButton(text(TextId::EditorWatch), tryBox);
  cmdWatch->setObjectName("cmdWatch");
  tryLayout->addWidget(new QLabel(text(TextId::EditorDifficulty), tryBox), 0, 0);
  tryLayout->addWidget(cmbDifficulty, 0, 1);
  tryLayout->addWidget(chkMirror, 1, 0, 1, 2);
  tryLayout->addWidget(cmdPlay, 2, 0);
  tryLayout->addWidget(cmdProve, 2, 1);
  tryLayout->addWidget(barProof, 3, 0);
  tryLayout->addWidget(cmdCancel, 3, 1);
  tryLayout->addWidget(lblAnswer, 4, 0, 1, 2);
  tryLayout->addWidget(cmdUseLimit, 5, 0, 1, 2);
  tryLayout->addWidget(cmdWatch, 6, 0, 1, 2);
  right->addWidget(tryBox);

  auto* saveBox = new QGroupBox(this);
  auto* saveForm = new QFormLayout(saveBox);
  cmbSet = new QComboBox(saveBox);
  cmbSet->setObjectName("cmbSet");
  cmbSet->setEditable(true);
  // The own sets are read once and used both for the set list and for the broken-lines check
  // further down.
  const std::vector<OwnSet> ownSets = session_.OwnSets();
  for (const OwnSet& set : ownSets) cmbSet->addItem(QString::fromStdString(set.name));
  saveForm->addRow(text(TextId::EditorSetName), cmbSet);
  spnLevel = new QSpinBox(saveBox);
  spnLevel->setObjectName("spnLevel");
  spnLevel->setRange(1, kLevelCount);
  saveForm->addRow(text(TextId::EditorLevelNumber), spnLevel);
  auto* saveButtons = new QHBoxLayout;
  cmdSave = new QPushButton(text(TextId::EditorSave), saveBox);
  cmdSave->setObjectName("cmdSave");
  cmdOpen = new QPushButton(text(TextId::EditorOpen), saveBox);
  cmdOpen->setObjectName("cmdOpen");
  cmdNew = new QPushButton(text(TextId::EditorNew), saveBox);
  cmdNew->setObjectName("cmdNew");
  saveButtons->addWidget(cmdSave);
  saveButtons->addWidget(cmdOpen);
  saveButtons->addWidget(cmdNew);
  saveForm->addRow(saveButtons);
  cmdImport = new QPushButton(text(TextId::EditorImport), saveBox);
  cmdImport->setObjectName("cmdImport");
  saveForm->addRow(cmdImport);
  auto* shippedRow = new QHBoxLayout;
  cmbShipped = new QComboBox(saveBox);
  cmbShipped->setObjectName("cmbShipped");
  // Each shipped set carries its difficulty as item data, which OpenShipped reads.
  for (const auto& [difficulty, name] : kShippedSets) cmbShipped->addItem(name, difficulty);
  cmdOpenShipped = new QPushButton(text(TextId::EditorOpenCopy), saveBox);
  cmdOpenShipped->setObjectName("cmdOpenShipped");
  shippedRow->addWidget(cmbShipped, 1);
  shippedRow->addWidget(cmdOpenShipped);
  saveForm->addRow(text(TextId::EditorShippedLevel), shippedRow);
  right->addWidget(saveBox);
  right->addStretch(1);

  // textEdited fires only for typing, not for Refresh's setText, so no refreshing_ guard is
  // needed; the title's checks update at once.
  connect(txtTitle, &QLineEdit::textEdited, this, [this](const QString& value) {
    session_.editor.SetTitle(value.toStdString());
    ShowChecks();
  });
  // A hint changes no checks and no look, so nothing is refreshed.
  connect(txtHint, &QLineEdit::textEdited, this, [this](const QString& value) {
    session_.editor.SetHint(Language::Dutch, value.toStdString());
  });
  connect(txtHintEn, &QLineEdit::textEdited, this, [this](const QString& value) {
    session_.editor.SetHint(Language::English, value.toStdString());
  });
  connect(cmbColour, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_) return;
    session_.editor.SetColour(index);
    Refresh();
  });
  connect(spnTime, &QSpinBox::valueChanged, this, [this](int value) {
    if (!refreshing_) session_.editor.SetTime(value);
  });
  connect(cmbLift, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (refreshing_) return;
    session_.editor.SetLiftDirection(index);
    Refresh();
  });
  // The box's index 0 to 3 becomes difficulty 1 to 4.
  connect(cmbDifficulty, &QComboBox::currentIndexChanged, this,
          [this](int index) { session_.difficulty = index + 1; });
  connect(chkMirror, &QCheckBox::toggled, this, [this](bool on) { session_.mirror = on; });
  connect(cmdPlay, &QPushButton::clicked, this, [this] { TestPlay(); });
  connect(cmdProve, &QPushButton::clicked, this, [this] { StartProof(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CancelProof(); });
  connect(cmdUseLimit, &QPushButton::clicked, this, [this] { UseProposedLimit(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmdWatch, &QPushButton::clicked, this, [this] { WatchRun(); });
  connect(cmdImport, &QPushButton::clicked, this, [this] { Import(); });
  connect(cmdOpenShipped, &QPushButton::clicked, this, [this] { OpenShipped(); });
  // The folder chooser is a member callback that Import calls; an empty answer stops the import.
  chooseFolder = [this] {
    return QFileDialog::getExistingDirectory(
        this, Q(Text(TextId::EditorImportTitle, session_.GetLanguage())), QDir::homePath());
  };
  connect(cmdNew, &QPushButton::clicked, this, [this] {
    // New and Open are ignored while a proof runs.
    if (Proving()) return;
    session_.StartNew();
    ForgetProof();
    Refresh();
  });
  connect(cmdOpen, &QPushButton::clicked, this, [this] {
    if (Proving()) return;
    std::string answer;
    // A failed open keeps the earlier proof's answer; in either case the session's answer text is
    // shown as the status.
    if (session_.OpenOwn(cmbSet->currentText().toStdString(), spnLevel->value(), answer)) {
      ForgetProof();
    }
    ShowStatus(QString::fromStdString(answer));
    Refresh();
  });

  // Enter belongs to the fields and the board, not to a default button.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
  // Enter in the set's name saves.
  connect(cmbSet->lineEdit(), &QLineEdit::returnPressed, this, [this] { Save(); });

  // The recovery copy: every 30 seconds while there is unsaved work.
  recoveryTimer_.setInterval(kRecoveryMs);
  // The timer runs from construction on; whether there is anything to copy is left to the session.
  connect(&recoveryTimer_, &QTimer::timeout, this, [this] { session_.KeepRecoveryCopy(); });
  recoveryTimer_.start();
  // 50 ms between polls of the proof's shared state; only StartProof starts this timer.
  proofTimer_.setInterval(50);
  connect(&proofTimer_, &QTimer::timeout, this, [this] { PollProof(); });

  // Restores what LeaveFor kept, so returning from test play shows the same set, level, cursor and
  // answer.
  if (!session_.setName.empty()) cmbSet->setCurrentText(QString::fromStdString(session_.setName));
  spnLevel->setValue(session_.levelNumber);
  // Clamped so that a difficulty outside 1..4 still selects an entry.
  cmbDifficulty->setCurrentIndex(std::clamp(session_.difficulty, 1, 4) - 1);
  chkMirror->setChecked(session_.mirror);
  lblAnswer->setText(QString::fromStdString(session_.answer));
  if (!session_.answer.empty()) barProof->setValue(barProof->maximum());  // a proof has ended
  lblStatus->setText(QString::fromStdString(session_.status));
  // Broken source lines are reported only when no earlier status was kept.
  if (session_.status.empty()) {
    QStringList broken;
    for (const std::string& line : session_.BrokenSourceLines(ownSets))
      broken << QString::fromStdString(line);
    if (!broken.isEmpty()) ShowStatus(broken.join("\n"));
  }
  board->marks = session_.marks;
  board->cursorColumn = session_.cursorColumn;
  board->cursorRow = session_.cursorRow;
  // Refresh runs after the marks are restored, because unlike the board's changed callback it does
  // not clear them.
  Refresh();
  board->setFocus();
  if (session_.offerRecovery) {
    // The flag is cleared first, so the offer comes only once per session.
    session_.offerRecovery = false;
    // The question waits for the event loop, so it appears after the constructor has returned.
    QTimer::singleShot(0, this, [this] { OfferRecovery(); });
  }
}

void frmLevelEditor::OfferRecovery() {
  const std::optional<EditedLevel> copy = session_.RecoveryCopy();
  if (!copy) return;
  const auto answer = QMessageBox::question(
      this, windowTitle(), Q(Text(TextId::EditorRecoveryOffer, session_.GetLanguage())));
  if (answer == QMessageBox::Yes) {
    // Restored as unsaved work: the level it was is not known, so it is saved as chosen.
    session_.editor = LevelEditor(*copy, false);
  } else {
    session_.DropRecoveryCopy();
  }
  Refresh();
}

frmLevelEditor::~frmLevelEditor() {
  // Destroying a joinable std::thread terminates the program, so the worker is told to stop and is
  // joined first.
  if (proof_) proof_->cancel = true;
  if (worker_.joinable()) worker_.join();
}

void frmLevelEditor::BuildPalette(QWidget* parent) {
  auto* row = new QHBoxLayout(parent);
  row->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const char cell = kPaletteCells[i];
    auto* button = new QToolButton(parent);
    button->setObjectName(QString("cmdPalette%1").arg(i));
    button->setCheckable(true);
    // Checkable and auto-exclusive: checking one palette button unchecks the others in the same
    // parent.
    button->setAutoExclusive(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(32, 38));
    button->setText(
        QString("%1 %2").arg(QChar(cell)).arg(Q(Text(kPaletteTexts[i], session_.GetLanguage()))));
    // NoFocus keeps keyboard focus on the board when a kind is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, cell] { Pick(cell); });
    palette[i] = button;
    row->addWidget(button);
  }
}

void frmLevelEditor::Pick(char cell) {
  const char* at = std::strchr(kPaletteCells, cell);
  // strchr finds the terminating null for '\0', so that case is rejected separately; an unknown
  // kind changes nothing.
  if (at == nullptr || cell == '\0') return;
  session_.pickedCell = cell;
  // The button's index is the kind's position in kPaletteCells.
  palette[std::size_t(at - kPaletteCells)]->setChecked(true);
}

void frmLevelEditor::UpdatePaletteIcons() {
  if (!picture_) return;
  // Drawing the sample costs a board of its own: only when the level's look has changed.
  std::vector<unsigned char> look = PaletteLevel(session_.editor.Level().source);
  // Comparing compiled bytes skips the costly drawing when only cells, title, hints or time have
  // changed.
  if (look == paletteLook_) return;
  const QSize size(640, 480);
  const QImage sample = picture_(ReadLevel(look, false), size);
  // A null image leaves the old icons and paletteLook_ as they were, so the next refresh tries
  // again.
  if (sample.isNull()) return;
  paletteLook_ = std::move(look);
  // The 640×480 sample is cut into cells of 640/kFieldColumns by 480/kFieldRows pixels; the
  // palette's i-th kind lies in column i of the top row.
  const int cw = size.width() / kFieldColumns, ch = size.height() / kFieldRows;
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const QImage cell = sample.copy(int(i) * cw, 0, cw, ch);
    palette[i]->setIcon(QIcon(QPixmap::fromImage(cell)));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // The previews reuse the sample's cells at the palette indexes listed in kPreviewCell.
    picPreview[i]->setPixmap(QPixmap::fromImage(sample.copy(kPreviewCell[i] * cw, 0, cw, ch)));
  }
}

void frmLevelEditor::Refresh() {
  // refreshing_ stays raised for the whole refresh, so the signals fired while setting the
  // controls do not write back into the level.
  refreshing_ = true;
  ShowProperties();
  ShowChecks();
  UpdatePaletteIcons();
  // Re-checks the button of the session's picked kind; a kind not in the palette leaves the
  // buttons as they are.
  Pick(session_.pickedCell);
  board->update();
  refreshing_ = false;
}

void frmLevelEditor::ShowProperties() {
  const EditedLevel& level = session_.editor.Level();
  const QString title = QString::fromStdString(level.source.title);
  // Text is set only when it differs, so the cursor in a field being typed into is not reset.
  if (txtTitle->text() != title) txtTitle->setText(title);
  if (txtHint->text() != QString::fromStdString(level.source.hint))
    txtHint->setText(QString::fromStdString(level.source.hint));
  if (txtHintEn->text() != QString::fromStdString(level.source.hintEn))
    txtHintEn->setText(QString::fromStdString(level.source.hintEn));
  cmbColour->setCurrentIndex(level.source.colour);
  const std::array<int, 4> sets{level.source.hazard, level.source.flag, level.source.brick,
                                level.source.wall};
  for (std::size_t i = 0; i < 4; ++i) {
    // The family's sets, and the level's own when it came with another.
    std::vector<int> choices = PictureSetChoices(int(i));
    if (std::find(choices.begin(), choices.end(), sets[i]) == choices.end()) {
      choices.push_back(sets[i]);
    }
    // The box is rebuilt only when its list differs, so it is not cleared and refilled on every
    // refresh.
    bool same = cmbPictures[i]->count() == int(choices.size());
    for (int k = 0; same && k < cmbPictures[i]->count(); ++k) {
      same = cmbPictures[i]->itemData(k).toInt() == choices[std::size_t(k)];
    }
    if (!same) {
      cmbPictures[i]->clear();
      for (int set : choices) cmbPictures[i]->addItem(QString::number(set), set);
    }
    cmbPictures[i]->setCurrentIndex(cmbPictures[i]->findData(sets[i]));
  }
  spnTime->setValue(level.source.time);
  cmbLift->setCurrentIndex(level.source.liftDirection);
  // While proving, Prove and Play are off and Cancel is on; the use-limit button appears only for
  // a positive proposed limit.
  const bool proving = Proving();
  cmdProve->setEnabled(!proving);
  cmdPlay->setEnabled(!proving);
  cmdCancel->setEnabled(proving);
  cmdUseLimit->setVisible(session_.proposedLimit > 0 && !proving);
  // A run to watch: the last proof's, or the tape the level was opened with; gone on a change.
  cmdWatch->setEnabled(session_.editor.Level().proof.has_value() && !proving);
  cmdImport->setEnabled(!proving);
}

void frmLevelEditor::ShowChecks() {
  QStringList lines;
  for (const std::string& line : session_.CheckLines()) lines << QString::fromStdString(line);
  lblChecks->setText(lines.join("\n"));
}

void frmLevelEditor::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  // Keys the board and the buttons pass on (a text field keeps its own undo).
  if (event->matches(QKeySequence::Undo)) {
    session_.editor.Undo();
    return Refresh();
  }
  if (event->matches(QKeySequence::Redo) ||
      (key == Qt::Key_Y && event->modifiers() == Qt::ControlModifier)) {
    session_.editor.Redo();
    return Refresh();
  }
  if (event->matches(QKeySequence::Save)) return Save();
  if (key == Qt::Key_F5) return TestPlay();
  if (key == Qt::Key_F6) return StartProof();
  if (key == Qt::Key_F7) return WatchRun();
  if (key == Qt::Key_F8) return Import();
  // Escape cancels a running proof; otherwise it falls through to QDialog, whose Escape handling
  // calls reject().
  if (key == Qt::Key_Escape && Proving()) return CancelProof();
  const QString typed = event->text();
  // A single typed character that is one of the palette's kinds picks it; strchr would also match
  // the null character, hence the second test.
  if (typed.size() == 1 && std::strchr(kPaletteCells, typed[0].toLatin1()) != nullptr &&
      typed[0].toLatin1() != '\0') {
    Pick(typed[0].toLatin1());
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmLevelEditor::TestPlay() {
  // Without a compiled level the checks are shown instead, so the player can see why test play did
  // not start.
  if (Proving() || !session_.Compiled()) {
    ShowChecks();
    return;
  }
  LeaveFor(EditorExit::TestPlay);
}

void frmLevelEditor::WatchRun() {
  if (Proving() || !session_.editor.Level().proof) return;
  LeaveFor(EditorExit::WatchRun);
}

// Copies what lives only in the controls into the session, which outlives the window, then records
// the exit and accepts.
void frmLevelEditor::LeaveFor(EditorExit exit) {
  session_.setName = cmbSet->currentText().toStdString();
  session_.levelNumber = spnLevel->value();
  session_.cursorColumn = board->cursorColumn;
  session_.cursorRow = board->cursorRow;
  exit_ = exit;
  accept();
}

void frmLevelEditor::Import() {
  // Import needs a folder chooser and no running proof; a cancelled chooser returns an empty
  // string and stops here.
  if (Proving() || !chooseFolder) return;
  const QString folder = chooseFolder();
  if (folder.isEmpty()) return;
  std::vector<std::string> lines;
  if (session_.ImportFolder(folder.toStdString(), lines)) {
    const QString name = QString::fromStdString(session_.setName);
    // The imported set's name is added to the list once and selected, together with the level
    // number the session chose.
    if (cmbSet->findText(name) < 0) cmbSet->addItem(name);
    cmbSet->setCurrentText(name);
    spnLevel->setValue(session_.levelNumber);
  }
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(line);
  // The session's messages are shown whether the import succeeded or not.
  ShowStatus(shown.join("\n"));
}

void frmLevelEditor::OpenShipped() {
  if (Proving()) return;
  // The difficulty comes from the shipped set's item data and the level number from the same spin
  // box used for saving.
  const int difficulty = cmbShipped->currentData().toInt();
  const int number = spnLevel->value();
  std::string answer;
  if (session_.OpenShipped(difficulty, number, answer)) {
    // On success, the session's answer is replaced by a message naming the set and the level
    // number.
    answer = FillText(TextId::EditorOpenedCopy, session_.GetLanguage(),
                      {cmbShipped->currentText().toStdString(), std::to_string(number)});
    ForgetProof();
  }
  ShowStatus(QString::fromStdString(answer));
  Refresh();
}

// Clears the proof's answer, marks and proposed limit in both session and window, and empties the
// bar; called after New and after a successful open.
void frmLevelEditor::ForgetProof() {
  session_.answer.clear();
  session_.marks.clear();
  session_.proposedLimit = 0;
  board->marks.clear();
  lblAnswer->clear();
  barProof->setValue(0);
}

void frmLevelEditor::ShowStatus(const QString& text) {
  // The status is also kept in the session, so it reappears when the window is opened again.
  session_.status = text.toStdString();
  lblStatus->setText(text);
}

void frmLevelEditor::StartProof() {
  if (Proving()) return;
  const std::optional<LevelData> level = session_.PlayedLevel();
  if (!level) {
    ShowChecks();
    return;
  }
  // A fresh shared block for each proof; the thread holds its own shared_ptr, so the block lives
  // on even if proof_ is reset first.
  proof_ = std::make_shared<ProofShared>();
  // The previous limit and marks go at once, before the new answer arrives.
  session_.proposedLimit = 0;
  board->marks.clear();
  lblAnswer->setText(Q(Text(TextId::EditorProving, session_.GetLanguage())));
  barProof->setValue(0);
  // The search runs on a copy of the level; the window only polls what it shares.
  worker_ = std::thread([shared = proof_, level = *level, play = session_.Play()] {
    SearchControl control;
    control.cancel = &shared->cancel;
    // Progress is written on the worker thread and read by PollProof on the window's thread
    // through the shared block.
    control.progress = [&shared](double done) { shared->progress = done; };
    shared->result = Prove(level, play, control);
    // done is set only after the result has been stored.
    shared->done = true;
  });
  // Polling starts after the thread does, and ShowProperties then disables the buttons a proof
  // blocks.
  proofTimer_.start();
  ShowProperties();
}

void frmLevelEditor::CancelProof() {
  // Cancelling only raises the flag the search watches; the result still arrives through PollProof
  // and FinishProof.
  if (proof_) proof_->cancel = true;
}

void frmLevelEditor::PollProof() {
  if (!proof_) return;
  // Example: progress 0.37 shows as 370 of the bar's 1000.
  barProof->setValue(int(proof_->progress.load() * 1000));
  if (proof_->done) FinishProof();
}

void frmLevelEditor::FinishProof() {
  // The timer stops first; the worker has already set done, so the join only waits for its thread
  // to return.
  proofTimer_.stop();
  if (worker_.joinable()) worker_.join();
  const ProofAnswer answer = session_.TakeProof(proof_->result, proof_->cancel.load());
  proof_.reset();
  barProof->setValue(barProof->maximum());
  session_.proposedLimit = answer.proposedLimit;
  std::string text = answer.text;
  // Only a won proof adds the proposed limit to the answer text.
  if (answer.won) {
    text += " " + FillText(TextId::EditorProposedLimit, session_.GetLanguage(),
                           {std::to_string(answer.proposedLimit)});
  }
  session_.answer = text;
  // Out-of-reach cells go to both the session and the board, so they survive leaving the window
  // and are drawn as red rings.
  session_.marks = answer.outOfReach;
  board->marks = answer.outOfReach;
  lblAnswer->setText(QString::fromStdString(text));
  Refresh();
}

void frmLevelEditor::UseProposedLimit() {
  // There is nothing to use until a proof has proposed a limit.
  if (session_.proposedLimit <= 0) return;
  // The proof holds at any limit at least as long as its win.
  session_.editor.SetTime(session_.proposedLimit);
  Refresh();
}

void frmLevelEditor::Save() {
  session_.setName = cmbSet->currentText().toStdString();
  session_.levelNumber = spnLevel->value();
  std::string answer;
  const bool saved = session_.Save(answer);
  // Without a name for the set the player types one where it goes.
  if (!saved && !OwnSetFolderName(session_.setName)) cmbSet->setFocus();
  if (saved) board->setFocus();
  QStringList lines{QString::fromStdString(answer)};
  if (saved) {
    // After a save, the level's checks follow the save message, one line each.
    for (const LevelCheck& check : CheckLevel(session_.editor.Level())) {
      lines << QString::fromStdString(CheckText(check, session_.GetLanguage()));
    }
    // A new set name typed into the box joins its list once the save succeeds.
    if (cmbSet->findText(cmbSet->currentText()) < 0) cmbSet->addItem(cmbSet->currentText());
  }
  ShowStatus(lines.join("\n"));
  Refresh();
}

void frmLevelEditor::closeEvent(QCloseEvent* event) {
  // Closing waits for the worker to stop, so the thread never outlives the window, and then keeps
  // a recovery copy.
  CancelProof();
  if (worker_.joinable()) worker_.join();
  session_.KeepRecoveryCopy();
  QDialog::closeEvent(event);
}

void frmLevelEditor::reject() {
  // Escape or Close during a proof only cancels it and keeps the window open; a later attempt
  // closes the window once Proving no longer holds.
  if (Proving()) {
    CancelProof();
    return;
  }
  session_.KeepRecoveryCopy();
  // exit_ records a plain close, unlike the test play or watched run set by LeaveFor.
  exit_ = EditorExit::Close;
  QDialog::reject();
}

}  // namespace tumbrix
