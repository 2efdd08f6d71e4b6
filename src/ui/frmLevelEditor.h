// frmLevelEditor: the level editor window, a view of a LevelEditorSession. The board as the game
// draws it (through the picture function the program gives), a palette of the cell kinds, the
// level's properties, the checks before saving, test play, the proof on a worker thread with
// its progress and a cancel button, and saving into an own level set.
//
// Board keys: the arrows move the cursor, the notation's letters (# + . l o v * @ =) pick a
// kind, the space bar paints it. Ctrl+Z and Ctrl+Y undo and redo, F5 plays, F6 proves (Escape
// stops a proof), F7 shows the winning run of the last proof (or of the tape the level was
// opened with), F8 imports a folder of sources as a new own set, Ctrl+S saves. Mouse on the board:
// the left button paints, the right clears, a drag paints a straight line.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "game/dialogs.h"
#include "game/level_editor_session.h"

namespace tumbrix {

// The board of a level as the game draws it at a size; a null image when it cannot be drawn.
using LevelPicture = std::function<QImage(const LevelData& level, QSize size)>;

class EditorBoardView;

class frmLevelEditor : public QDialog {
 public:
  static constexpr int kRecoveryMs = 30000;

  frmLevelEditor(QWidget* owner, LevelEditorSession& session, LevelPicture picture);
  ~frmLevelEditor() override;

  EditorExit Exit() const { return exit_; }

  // What the buttons and keys do.
  void TestPlay();
  void WatchRun();
  void Import();
  // Opens the game's level of the number given from the set chosen, as a copy for an own set.
  void OpenShipped();
  void StartProof();
  void CancelProof();
  bool Proving() const { return worker_.joinable(); }
  void Save();
  void UseProposedLimit();
  void Pick(char cell);
  // The board and every control again from the session.
  void Refresh();

  // Controls, named for tests.
  EditorBoardView* board;
  std::array<QToolButton*, 9> palette{};
  QLineEdit* txtTitle;
  QComboBox* cmbColour;
  std::array<QComboBox*, 4> cmbPictures{};  // hazard, flag, breakable wall, solid wall
  std::array<QLabel*, 4> picPreview{};
  QSpinBox* spnTime;
  QComboBox* cmbLift;
  QLineEdit* txtHint;
  QLineEdit* txtHintEn;
  QComboBox* cmbDifficulty;
  QCheckBox* chkMirror;
  QPushButton* cmdPlay;
  QPushButton* cmdProve;
  QPushButton* cmdCancel;
  QProgressBar* barProof;
  QLabel* lblAnswer;
  QPushButton* cmdUseLimit;
  QPushButton* cmdWatch;
  QPushButton* cmdImport;
  QComboBox* cmbShipped;  // the game's level sets, by the difficulty that plays each
  QPushButton* cmdOpenShipped;
  QComboBox* cmbSet;
  QSpinBox* spnLevel;
  QPushButton* cmdSave;
  QPushButton* cmdOpen;
  QPushButton* cmdNew;
  QLabel* lblChecks;
  QLabel* lblStatus;

  // Asks for the folder to import ("" when none was chosen); a folder dialog by default.
  std::function<QString()> chooseFolder;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildPalette(QWidget* parent);
  void ShowProperties();
  void ShowChecks();
  void PollProof();
  void FinishProof();
  void UpdatePaletteIcons();
  void OfferRecovery();
  void ShowStatus(const QString& text);
  // Another level is in the editor: the last proof's answer no longer applies.
  void ForgetProof();
  // Leaves the window for the play loop; what it shows is kept in the session to come back to.
  void LeaveFor(EditorExit exit);

  LevelEditorSession& session_;
  LevelPicture picture_;
  EditorExit exit_ = EditorExit::Close;
  bool refreshing_ = false;
  // The look the palette's pictures were drawn for.
  std::vector<unsigned char> paletteLook_;
  QTimer recoveryTimer_;
  QTimer proofTimer_;
  // The proof's thread and what it shares with the window.
  struct ProofShared {
    std::atomic<bool> cancel{false};
    std::atomic<double> progress{0};
    std::atomic<bool> done{false};
    SearchResult result;
  };
  std::shared_ptr<ProofShared> proof_;
  std::thread worker_;
};

// The board with the cursor, the cells the quick check points at, and mouse painting.
class EditorBoardView : public QWidget {
 public:
  EditorBoardView(QWidget* parent, LevelEditorSession& session, LevelPicture picture);

  int cursorColumn = 0, cursorRow = 0;
  char rightCell = '.';
  std::function<char()> pickedCell;
  std::function<void()> changed;
  // Cells marked as out of reach by the last proof (0-based).
  std::vector<std::pair<int, int>> marks;

  // The picture last drawn, marks included (for tests and screenshots).
  QImage Shown() { return grab().toImage(); }
  QSize sizeHint() const override { return {640, 400}; }
  // The cell under a point of the widget, clamped to the board.
  QPoint CellAt(QPoint position) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect BoardRect() const;
  LevelEditorSession& session_;
  LevelPicture picture_;
};

}  // namespace tumbrix
