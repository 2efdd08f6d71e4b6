/*
 * Drives the new-game window as a thin view over a NewGameWizard. Each page of labels is built
 * once, and every key, clicked choice or OK press goes to the wizard, after which ShowStep redraws
 * from the wizard's state. The players, game-type and difficulty pages share one layout built by
 * AddChoices, and the names page holds two editable boxes whose edits go straight into the wizard.
 * ShowStep ends the window once the wizard has finished and otherwise shows only the current
 * step's page, with the choice Enter keeps marked.
 */
#include "ui/frmKeuzes.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "game/choice_names.h"
#include "game/texts.h"
#include "ui/label_click.h"
#include "ui/typed_character.h"

namespace tumbrix {
namespace {

// The second name's label and box while only one player plays.
const QColor kDisabledText(128, 128, 160);
constexpr double kChoicePoints = 24;
// Rows of choices on a page, from the first one's top.
constexpr int kFirstChoiceTopTw = 720;
// Choice n sits at 720 + 840·(n−1) twips, so the fourth one is at 720 + 2520 = 3240.
constexpr int kChoicePitchTw = 840;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Writes captions[i] to labels[i + 1] because index 0 holds the heading; labels must have at least
// one more entry than captions, and labels beyond the captions keep their text.
void SetTexts(std::span<QLabel*> labels, std::span<const std::string> captions) {
  for (std::size_t i = 0; i < captions.size(); ++i)
    labels[i + 1]->setText(ShownText(Q(captions[i])));
}

}  // namespace

frmKeuzes::frmKeuzes(QWidget* owner, Settings& settings,
                     const std::vector<std::string>& playerNames, std::string dataFolder)
    : GameDialog(owner), settings_(settings), wizard_(settings, std::move(dataFolder)) {
  setObjectName("frmKeuzes");
  SetClientSizeTwips(4800, 5070);
  const NewGameCaptions captions = NewGameCaptionsFor(settings.Language);
  lblTitel =
      AddLabel("lblTitel", Q(captions.titel), kYellow, 27.75, 120, 120, 4575, 615, Qt::AlignCenter);

  picAantalSpelers = AddPage("picAantalSpelers");
  AddChoices(picAantalSpelers, "lblAantalSpelers", lblAantalSpelers, lblAantalSpelersCijfer);
  lblAantalSpelers[0]->setText(ShownText(Q(captions.aantalSpelers)));
  SetTexts(lblAantalSpelers, captions.spelers);

  picNamen = AddPage("picNamen");
  for (int player = 1; player <= 2; ++player) {
    const int top = 120 + 1560 * (player - 1);
    lblNaam[player] =
        AddLabelTo(picNamen, ElementName("lblNaam", player), Q(captions.naam[player - 1]),
                   kLightYellow, kChoicePoints, 120, top, 4335, 615);
    QPalette dimmed = lblNaam[player]->palette();
    dimmed.setColor(QPalette::Disabled, QPalette::WindowText, kDisabledText);
    lblNaam[player]->setPalette(dimmed);
    cmbSpeler[player] = AddNameBox(player, top + 720);
    for (const std::string& name : playerNames) cmbSpeler[player]->addItem(Q(name));
    cmbSpeler[player]->setEditText(Q(settings.PlayerName[player]));
    // The box offers the names list and starts with the name from the settings; every edit goes
    // straight into the wizard's name at index player − 1.
    connect(cmbSpeler[player], &QComboBox::editTextChanged, this,
            [this, player](const QString& text) {
              wizard_.nameBoxes[player - 1] = text.toStdString();
            });
  }
  cmdOk = new QPushButton(Q(captions.ok), picNamen);
  cmdOk->setObjectName("cmdOk");
  cmdOk->setFont(LetteringFont(kChoicePoints, true));
  cmdOk->setGeometry(PxRect(120, 3240, 4215, 615));
  // Not an auto default button, so Enter is not taken by the button; the filter installed next
  // hands keys to the wizard first.
  cmdOk->setAutoDefault(false);
  cmdOk->installEventFilter(this);
  connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });

  picSpelmodus = AddPage("picSpelmodus");
  AddChoices(picSpelmodus, "lblSpelmodus", lblSpelmodus, lblSpelmodusCijfer);
  lblSpelmodus[0]->setText(ShownText(Q(captions.spelmodus)));

  picMoeilijkheid = AddPage("picMoeilijkheid");
  AddChoices(picMoeilijkheid, "lblMoeilijkheid", lblMoeilijkheid, lblMoeilijkheidCijfer);
  lblMoeilijkheid[0]->setText(ShownText(Q(captions.moeilijkheid)));
  SetTexts(lblMoeilijkheid, captions.moeilijkheden);

  picLevelSet = AddPage("picLevelSet");
  AddChoices(picLevelSet, "lblLevelSet", lblLevelSet, lblLevelSetCijfer);
  lblLevelSet[0]->setText(
      ShownText(Q(std::string(Text(TextId::NewGameLevelSet, settings.Language)))));
  const std::vector<std::string> sets = wizard_.LevelSetChoices(settings.Language);
  SetTexts(lblLevelSet, sets);
  // Labels beyond the wizard's sets are hidden along with their digits, so only listed sets can be
  // clicked.
  for (std::size_t i = sets.size() + 1; i < lblLevelSet.size(); ++i) {
    lblLevelSet[i]->hide();
    lblLevelSetCijfer[i]->hide();
  }
  // Indexed by step. The names step gets no line, so its slot stays null, and the level-set step
  // lies beyond the array.
  const std::array<QWidget*, 4> pages{picAantalSpelers, nullptr, picSpelmodus, picMoeilijkheid};
  for (std::size_t step = 0; step < pages.size(); ++step) {
    if (pages[step] == nullptr) continue;
    lblEnterKeeps[step] =
        AddLabelTo(pages[step], ElementName("lblEnterKeeps", static_cast<int>(step)), "",
                   kLightYellow, 9, 120, 3825, 4335, 270, Qt::AlignCenter);
  }

  // shownStep_ starts at −1, which differs from every step, so this first call always draws a
  // page.
  ShowStep();
}

QWidget* frmKeuzes::AddPage(const char* name) {
  auto* page = new QWidget(this);
  page->setObjectName(name);
  page->setAutoFillBackground(true);  // the window's dark blue, covering the pages beneath
  page->setGeometry(PxRect(120, 840, 4575, 4095));
  page->hide();
  return page;
}

void frmKeuzes::AddChoices(QWidget* page, const QString& array, std::span<QLabel*> texts,
                           std::span<QLabel*> digits) {
  texts[0] = AddLabelTo(page, ElementName(array, 0), "", kLightYellow, kChoicePoints, 120, 120,
                        4335, 615, Qt::AlignCenter);
  OnClick(texts[0], [this] { Form_KeyPress('0'); });  // "0" chooses nothing in any step
  for (std::size_t i = 1; i < texts.size(); ++i) {
    // For i = 3 the label sits at 720 + 1680 = 2400 twips and its digit is '3'.
    const int top = kFirstChoiceTopTw + kChoicePitchTw * static_cast<int>(i - 1);
    const int digit = '0' + static_cast<int>(i);
    texts[i] = AddLabelTo(page, ElementName(array, static_cast<int>(i)), "", kWhite, kChoicePoints,
                          120, top, 3975, 615);
    digits[i] = AddLabelTo(page, ElementName(array + "Cijfer", static_cast<int>(i)),
                           QString(QChar(digit)), kWhite, kChoicePoints, 4080, top, 375, 615);
    // A click on the text or on the digit goes through Form_KeyPress as if that digit were typed.
    OnClick(texts[i], [this, digit] { Form_KeyPress(digit); });
    OnClick(digits[i], [this, digit] { Form_KeyPress(digit); });
  }
}

QComboBox* frmKeuzes::AddNameBox(int player, int topTw) {
  auto* box = new QComboBox(picNamen);
  box->setObjectName(ElementName("cmbSpeler", player));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setFont(LetteringFont(kChoicePoints, true));
  QPalette p = box->palette();
  for (const auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
    p.setColor(role, kWindowBlue);
  }
  for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
    p.setColor(role, kWhite);
    p.setColor(QPalette::Disabled, role, kDisabledText);
  }
  box->setPalette(p);
  box->setGeometry(PxRect(120, topTw, 4215, 705));
  box->installEventFilter(this);
  // Both the box and its line edit are filtered, because typed keys reach the line edit rather
  // than the box.
  box->lineEdit()->installEventFilter(this);
  return box;
}

bool frmKeuzes::Form_KeyPress(int character) {
  // ShowStep runs after every key, including one the wizard did not take, and may close the
  // window; the return value lets the event filter leave untaken keys to a name box.
  const bool taken = wizard_.KeyPress(character);
  ShowStep();
  return taken;
}

void frmKeuzes::cmdOk_Click() {
  // The names have already reached the wizard through editTextChanged as they were typed.
  wizard_.ConfirmNames();
  ShowStep();
}

void frmKeuzes::ShowStep() {
  if (wizard_.Finished()) {
    // Finished covers both ways out; Completed decides between Accepted and Rejected.
    done(wizard_.Completed() ? Accepted : Rejected);
    return;
  }
  const int step = Step();
  // A key that leaves the step unchanged redraws nothing.
  if (step == shownStep_) return;
  shownStep_ = step;
  if (wizard_.Step() == NewGameStep::Names) {
    // When the wizard does not enable them, the second name's label and box are dimmed with the
    // disabled colours set in the constructor.
    const bool second = wizard_.SecondNameEnabled();
    lblNaam[2]->setEnabled(second);
    cmbSpeler[2]->setEnabled(second);
  } else if (wizard_.Step() == NewGameStep::GameType) {
    // The game-type texts depend on the player count, so they are set each time this step is shown
    // rather than at construction.
    const auto types = GameTypeNames(settings_.Language, settings_.TwoPlayers);
    SetTexts(lblSpelmodus, types);
  }
  const std::array<QWidget*, 5> pages{picAantalSpelers, picNamen, picSpelmodus, picMoeilijkheid,
                                      picLevelSet};
  for (int i = 0; i < 5; ++i) pages[static_cast<std::size_t>(i)]->setVisible(i == step);
  ShowKeptChoice();
  // The first name box takes focus, so typing goes into it at once.
  if (wizard_.Step() == NewGameStep::Names) cmbSpeler[1]->setFocus();
}

void frmKeuzes::ShowKeptChoice() {
  const auto step = static_cast<std::size_t>(Step());
  if (step >= lblEnterKeeps.size()) return;  // the level-set step shows no such line
  QLabel* line = lblEnterKeeps[step];
  if (line == nullptr) return;
  // Only steps 0, 2 and 3 get past the checks above; step 3 falls through to the difficulty
  // labels.
  const std::span<QLabel*> texts = step == 0   ? std::span<QLabel*>(lblAantalSpelers)
                                   : step == 2 ? std::span<QLabel*>(lblSpelmodus)
                                               : std::span<QLabel*>(lblMoeilijkheid);
  const std::span<QLabel*> digits = step == 0   ? std::span<QLabel*>(lblAantalSpelersCijfer)
                                    : step == 2 ? std::span<QLabel*>(lblSpelmodusCijfer)
                                                : std::span<QLabel*>(lblMoeilijkheidCijfer);
  const int kept = wizard_.KeptChoice();
  for (std::size_t i = 1; i < texts.size(); ++i) {
    // The kept choice is yellow and the rest are white; when kept is 0 or out of range, every
    // choice is white.
    const QColor colour = static_cast<int>(i) == kept ? kYellow : kWhite;
    SetTextColour(texts[i], colour);
    SetTextColour(digits[i], colour);
  }
  // The line is rewritten only when the kept choice indexes a label; otherwise it keeps its
  // earlier text.
  if (kept >= 1 && kept < static_cast<int>(texts.size())) {
    // The label shows its text as it is: the choice's text goes in unchanged.
    line->setText(Q(FillText(TextId::NewGameEnterKeeps, settings_.Language,
                             {texts[static_cast<std::size_t>(kept)]->text().toStdString()})));
  }
}

void frmKeuzes::keyPressEvent(QKeyEvent* event) {
  // Keys without a character give zero and are ignored.
  if (const int character = TypedCharacter(*event)) Form_KeyPress(character);
}

bool frmKeuzes::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int character = TypedCharacter(*static_cast<QKeyEvent*>(event));
    // A key the wizard takes is consumed here; a key it declines, such as a letter of a name, goes
    // on to the box.
    if (character != 0 && Form_KeyPress(character)) return true;
  }
  return GameDialog::eventFilter(watched, event);
}

}  // namespace tumbrix
