/*
 * Builds the options window: every control is created at a fixed place in twips, each control's
 * signal is wired to an OptionsEditor call, and then the stored settings are loaded into the
 * controls. Loading uses the same setters a click would, so the handlers connected before it run
 * during loading with editor_.loading set; ConnectControls must therefore come before LoadValues.
 * A language change re-captions every control through OptionsCaptionsFor, using the names as typed
 * in the boxes. Enabling follows editor_.Enabled() after each change that can affect it. Every way
 * of closing passes through done, which hands the typed names and the joystick index to the editor
 * once.
 */
#include "ui/frmOpties.h"

#include <qdrawutil.h>
#include <QPainter>
#include <QStringList>

#include "game/options_texts.h"

namespace tumbrix {
namespace {

// UTF-8 std::string to QString; used for every caption the game code supplies.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where the system font (DejaVu Sans 9 pt on a plain Debian desktop) needs more room than the
// window was drawn for, a control is widened just enough to show its longest caption, the frames
// around it with it, and the window by as much as the right-hand frames grew. Twips; the width
// drawn before in the comment.
constexpr int kLevelWidth = 1290;                      // 1215: "Wereld 75"
constexpr int kGameTypeWidth = 2010;                   // 1575: "Verbeter je record"
constexpr int kGameTypeFrameWidth = 2160;              // 1935
constexpr int kMultiPlayerWidth = 4920;                // 4695
constexpr int kMirrorWidth = 2385;                     // 2055: "Gespiegelde werelden"
constexpr int kPlayerFrameWidth = 2550;                // 2295
constexpr int kPlayer2Left = 2790;                     // 2520
constexpr int kGameOptionsWidth = 5460;                // 4935
constexpr int kSoundWidth = 2070;                      // 2055: "Environmentsound"
constexpr int kDeviceFrameWidth = 2955;                // 2295: "Nostalgie (terug naar 1994)"
// 120 twips of inset on each side of the device frame: 2955 - 240 = 2715.
constexpr int kDeviceWidth = kDeviceFrameWidth - 240;  // 2055: "Joystick (12 knoppen)"
constexpr int kDeviceFrameLeft = 2520;
// The options frame ends where the device frames end, plus a 120 margin: 2520 + 2955 + 120 = 5595.
constexpr int kOptionsWidth = kDeviceFrameLeft + kDeviceFrameWidth + 120;  // 4935
// The OK button sits 105 twips right of the options frame, which starts at 4320: 4320 + 5595 + 105
// = 10020.
constexpr int kOkLeft = 4320 + kOptionsWidth + 105;                        // 9360
// The window ends 120 twips past the OK button: 10020 + 1815 + 120 = 11955.
constexpr int kWindowWidth = kOkLeft + 1815 + 120;                         // 11295

// A frame whose caption sits on its top line, the line passing behind the middle of the
// caption, so that controls placed just below the top are inside the frame (the system style
// would put the caption above the line and the line through those controls).
class CaptionedFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  // The frame is drawn from half a text line down, so its top line runs through the middle of the
  // caption; with a font 14 px high the line sits 7 px below the top.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics fm(font());
    qDrawShadeRect(&painter, rect().adjusted(0, fm.height() / 2, 0, 0), palette(), true, 1);
    // A frame with no caption is just the sunken rectangle.
    if (title().isEmpty()) return;
    // The caption box is sized on what ShownText makes of the title, while the title itself is
    // drawn with its mnemonic shown.
    const QString shown = ShownText(title());
    const QRect caption(kCaptionIndent, 0, fm.horizontalAdvance(shown) + 2 * kCaptionPadding,
                        fm.height());
    // Filling the caption box with the background colour erases the frame line behind the text; a
    // 60 px caption gives a 64 px box starting 6 px in.
    painter.fillRect(caption, palette().color(backgroundRole()));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
  }

 private:
  static constexpr int kCaptionIndent = 6;
  static constexpr int kCaptionPadding = 2;
};

// Names and positions a control and returns the same pointer, so creating, naming and placing fit
// in one expression; the parent given to the control's constructor owns it.
template <class Control>
Control* Place(Control* control, const QString& name, QRect rect) {
  control->setObjectName(name);
  control->setGeometry(rect);
  return control;
}

// An empty caption gives a frame with nothing drawn on its top line.
QGroupBox* Frame(QWidget* parent, const QString& name, QRect rect, const QString& caption = {}) {
  return Place(new CaptionedFrame(caption, parent), name, rect);
}

// A caption over as many lines as the button needs to show it whole, broken between words.
void SetWrappedText(QAbstractButton* button, const QString& caption) {
  // Greedy wrapping: each word is tried on the current line by setting the whole text and
  // measuring the button's size hint; if that is wider than the button, the line is closed and the
  // word starts a new one.
  QStringList lines;
  QString line;
  for (const QString& word : caption.split(' ')) {
    const QString longer = line.isEmpty() ? word : line + ' ' + word;
    // The candidate is measured as the button would show it, with the closed lines above it, and
    // the size hint counts the check box indicator as well as the text.
    button->setText((QStringList(lines) << longer).join('\n'));
    // The first word of a line is always kept on it, even when it alone is wider than the button.
    if (line.isEmpty() || button->sizeHint().width() <= button->width()) {
      line = longer;
    } else {
      lines << line;
      line = word;
    }
  }
  // The last line is always added, so an empty caption leaves one empty line.
  button->setText((lines << line).join('\n'));
}

template <std::size_t N>
void SetTexts(const std::array<QRadioButton*, N>& buttons,
              const std::array<std::string, N>& texts) {
  // Button i takes text i; N is the same for both arrays.
  for (std::size_t i = 0; i < N; ++i) buttons[i]->setText(Q(texts[i]));
}

template <std::size_t N>
void SetEnabled(const std::array<QRadioButton*, N>& buttons, bool enabled) {
  for (QRadioButton* b : buttons) b->setEnabled(enabled);
}

// Runs onSelect(index) when one button of the group becomes the selected one, by a click or
// by the window setting it.
template <std::size_t N, class OnSelect>
void OnSelected(const std::array<QRadioButton*, N>& buttons, QObject* context, OnSelect onSelect) {
  // Only a button becoming checked is passed on, so the one losing the selection sends nothing:
  // one call per change. Setting an already checked button emits no toggled signal and runs no
  // handler.
  for (std::size_t i = 0; i < N; ++i) {
    QObject::connect(buttons[i], &QRadioButton::toggled, context, [onSelect, i](bool checked) {
      if (checked) onSelect(static_cast<int>(i));
    });
  }
}

}  // namespace

// Controls are built, then connected, then loaded, so the loading runs the handlers.
frmOpties::frmOpties(Settings& settings, GameState& state, OptionsPorts ports,
                     const OptionsView& view)
    : GameDialog(nullptr, false), settings_(settings), editor_(settings, state, ports) {
  setObjectName("frmOpties");
  // Unlike the game's other windows: a plain dialog in the system's colours and fonts, which
  // leaves the main window free.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Not modal, so the main window keeps working while this one is open.
  setModal(false);
  setAutoFillBackground(false);
  // A default-constructed palette and font give the application's defaults instead of what the
  // game's other windows use.
  setPalette(QPalette());
  setFont(QFont());
  // Width 11955 twips, derived from the constants above.
  SetClientSizeTwips(kWindowWidth, 8010);
  BuildControls();
  ConnectControls();
  LoadValues(view);
}

void frmOpties::BuildControls() {
  // The language frame and its options read alike in every language: one option a language,
  // captioned with that language's own name.
  const Language shown = settings_.Language;
  // The language frame is captioned only here, in the language in force as the window opens.
  fraLanguage = Frame(this, "fraLanguage", PxRect(120, 120, 4095, 975),
                      QText(TextId::OptionsLanguageFrame, shown));
  // Option i stands for Language i, so the option array is indexed by Language.
  for (int i = 0; i < kLanguageCount; ++i) {
    optLanguage[i] =
        Place(new QRadioButton(QText(TextId::LanguageName, static_cast<Language>(i)), fraLanguage),
              ElementName("optLanguage", i), PxRect(120, 240 + 360 * i, 3855, 255));
  }

  // No caption yet; ApplyOptionsLanguage sets it.
  fraStartAtLevel = Frame(this, "fraStartAtLevel", PxRect(120, 1200, 4095, 6735));
  const char* numerals[] = {"I", "II", "III"};
  QFont episodeFont = font();
  // Only the episode headers get this fixed size; every other control keeps the system font.
  episodeFont.setPointSizeF(8.25);
  episodeFont.setBold(true);
  for (int column = 0; column < 3; ++column) {
    lblEpisode[column] = Place(
        new QLabel(Q(FillText(TextId::OptionsEpisode, shown, {numerals[column]})), fraStartAtLevel),
        ElementName("lblEpisode", column), PxRect(120 + 1320 * column, 240, 1215, 255));
    lblEpisode[column]->setFont(episodeFont);
  }
  for (int i = 0; i < kLevelCount; ++i) {
    // 25 levels a column: index 30 gives column 1, row 5, placed at left 1440, top 1800.
    const int column = i / 25, row = i % 25;
    OptLevel[i] = Place(new QRadioButton(fraStartAtLevel), ElementName("OptLevel", i),
                        PxRect(120 + 1320 * column, 600 + 240 * row, kLevelWidth, 255));
  }

  fraGameOptions = Frame(this, "fraGameOptions", PxRect(4320, 120, kGameOptionsWidth, 5295));
  chkSetOptionsInGame =
      Place(new QCheckBox(fraGameOptions), "chkSetOptionsInGame", PxRect(120, 240, 4695, 495));
  // Positions are relative to the parent frame, so nested frames count from their parent's corner.
  fraMultiPlayer =
      Frame(fraGameOptions, "fraMultiPlayer", PxRect(120, 840, kMultiPlayerWidth, 2055));
  for (int i = 0; i < 2; ++i) {
    optMultiPlayer[i] = Place(new QRadioButton(fraMultiPlayer), ElementName("optMultiPlayer", i),
                              PxRect(120 + 2400 * i, 240, 1935, 255));
  }
  fraGameType1 = Frame(fraMultiPlayer, "fraGameType1", PxRect(240, 600, kGameTypeFrameWidth, 1335));
  fraGameType2 =
      Frame(fraMultiPlayer, "fraGameType2", PxRect(2640, 600, kGameTypeFrameWidth, 1335));
  for (int i = 0; i < 4; ++i) {
    optGameType1[i] = Place(new QRadioButton(fraGameType1), ElementName("optGameType1", i),
                            PxRect(120, 240 + 240 * i, kGameTypeWidth, 255));
    optGameType2[i] = Place(new QRadioButton(fraGameType2), ElementName("optGameType2", i),
                            PxRect(120, 240 + 240 * i, kGameTypeWidth, 255));
  }
  fraPlayer1 = Frame(fraGameOptions, "fraPlayer1", PxRect(120, 3000, kPlayerFrameWidth, 2175));
  fraPlayer2 =
      Frame(fraGameOptions, "fraPlayer2", PxRect(kPlayer2Left, 3000, kPlayerFrameWidth, 2175));
  for (int player = 1; player <= 2; ++player) {
    QGroupBox* frame = player == 1 ? fraPlayer1 : fraPlayer2;
    auto& difficulties = player == 1 ? optDifficulty1 : optDifficulty2;
    // Indexed by player number 1 or 2; element 0 stays null.
    cmbSpeler[player] =
        Place(new QComboBox(frame), ElementName("cmbSpeler", player), PxRect(120, 240, 2055, 315));
    // Editable, so any name can be typed; NoInsert keeps typed names out of the list.
    cmbSpeler[player]->setEditable(true);
    cmbSpeler[player]->setInsertPolicy(QComboBox::NoInsert);
    const QString array = player == 1 ? "optDifficulty1" : "optDifficulty2";
    for (int i = 0; i < 4; ++i) {
      difficulties[i] = Place(new QRadioButton(frame), ElementName(array, i),
                              PxRect(120, 720 + 240 * i, 2055, 255));
    }
    (player == 1 ? chkMirror1 : chkMirror2) =
        Place(new QCheckBox(frame), player == 1 ? "chkMirror1" : "chkMirror2",
              PxRect(120, 1800, kMirrorWidth, 255));
  }

  fraOptions = Frame(this, "fraOptions", PxRect(4320, 5520, kOptionsWidth, 2415));
  fraAudio = Frame(fraOptions, "fraAudio", PxRect(120, 240, 2295, 2055),
                   QText(TextId::OptionsAudio, shown));
  chkSound = Place(new QCheckBox(fraAudio), "chkSound", PxRect(120, 240, kSoundWidth, 255));
  chkEnvironment =
      Place(new QCheckBox(fraAudio), "chkEnvironment", PxRect(120, 840, kSoundWidth, 255));
  chkMusic = Place(new QCheckBox(fraAudio), "chkMusic", PxRect(120, 1440, kSoundWidth, 255));
  for (int i = 0; i < 3; ++i) {
    scrollVolume[i] = Place(new QScrollBar(Qt::Horizontal, fraAudio),
                            ElementName("scrollVolume", i), PxRect(360, 480 + 600 * i, 1815, 255));
    scrollVolume[i]->setRange(kVolumeRange.low, kVolumeRange.high);
  }
  fraInput = Frame(fraOptions, "fraInput", PxRect(kDeviceFrameLeft, 240, kDeviceFrameWidth, 735));
  cboJoysticks =
      Place(new QComboBox(fraInput), "cboJoysticks", PxRect(120, 240, kDeviceWidth, 315));
  fraNostalgie =
      Frame(fraOptions, "fraNostalgie", PxRect(kDeviceFrameLeft, 1080, kDeviceFrameWidth, 1215));
  chkNostalgie =
      Place(new QCheckBox(fraNostalgie), "chkNostalgie", PxRect(120, 240, kDeviceWidth, 855));

  cmdOk = Place(new QPushButton(this), "cmdOk", PxRect(kOkLeft, 7080, 1815, 855));
  cmdOk->setDefault(true);  // Enter presses it; Escape closes the window as well
}

void frmOpties::ConnectControls() {
  // The editor records the language, every caption is redone, and the joystick list is read again
  // from the editor, its selection going back to the first entry.
  OnSelected(optLanguage, this, [this](int i) {
    editor_.ChooseLanguage(static_cast<Language>(i));
    ApplyOptionsLanguage();
    FillJoystickList();
  });
  // Option indices count from 0, start levels from 1.
  OnSelected(OptLevel, this, [this](int i) { editor_.ChooseStartLevel(i + 1); });
  for (int player = 1; player <= 2; ++player) {
    // Any edit of either name re-captions both player frames.
    connect(cmbSpeler[player], &QComboBox::editTextChanged, this, [this] { ShowPlayerFrames(); });
  }
  // Difficulties are 1 to 4 for options 0 to 3.
  OnSelected(optDifficulty1, this, [this](int i) { editor_.ChooseDifficulty(1, i + 1); });
  OnSelected(optDifficulty2, this, [this](int i) { editor_.ChooseDifficulty(2, i + 1); });
  // The game type goes to the editor as the 0-based option index; false and true tell the
  // one-player and two-player groups apart.
  OnSelected(optGameType1, this, [this](int i) { editor_.ChooseGameType(false, i); });
  OnSelected(optGameType2, this, [this](int i) { editor_.ChooseGameType(true, i); });
  // Either button reaching the checked state lands here; the state of button 1 decides, not the
  // index.
  OnSelected(optMultiPlayer, this, [this](int) {
    editor_.ChooseTwoPlayers(optMultiPlayer[1]->isChecked());
    UpdateOptionsEnabled();
  });
  connect(chkMirror1, &QCheckBox::toggled, this, [this](bool on) { editor_.SetMirror(1, on); });
  connect(chkMirror2, &QCheckBox::toggled, this, [this](bool on) { editor_.SetMirror(2, on); });
  connect(chkSetOptionsInGame, &QCheckBox::toggled, this, [this](bool on) {
    editor_.SetOptionsAtNewGame(on);
    UpdateOptionsEnabled();
  });
  connect(chkSound, &QCheckBox::toggled, this, [this](bool on) {
    editor_.SetSound(on);
    UpdateOptionsEnabled();
  });
  connect(chkEnvironment, &QCheckBox::toggled, this, [this](bool on) {
    editor_.SetEnvironment(on);
    UpdateOptionsEnabled();
  });
  connect(chkMusic, &QCheckBox::toggled, this, [this](bool on) {
    editor_.SetMusic(on);
    UpdateOptionsEnabled();
  });
  connect(chkNostalgie, &QCheckBox::toggled, this, [this](bool on) { editor_.SetNostalgia(on); });
  for (int i = 0; i < 3; ++i) {
    connect(scrollVolume[i], &QScrollBar::valueChanged, this,
            [this, i](int value) { editor_.SetVolume(i, value); });
  }
  // Accepting goes through done, like every other way of closing.
  connect(cmdOk, &QPushButton::clicked, this, [this] { accept(); });
}

// As the window opens: every control takes its setting; a control whose value changes runs
// its handler, as a click would, with the editor told that the window is loading.
void frmOpties::LoadValues(const OptionsView& view) {
  // Raised for the whole load, so the editor can tell handlers run by loading from real clicks.
  editor_.loading = true;
  // The list is filled first, so the editor's joystick index is valid even if nothing else changes
  // it.
  FillJoystickList();
  chkSetOptionsInGame->setChecked(settings_.OptionsAtNewGame);
  // A language without texts is shown as English in the options; the setting is not changed here.
  const Language language = HasTexts(settings_.Language) ? settings_.Language : Language::English;
  // Checking the language option fires its handler, which calls ApplyOptionsLanguage; the captions
  // are first set by this line. The name boxes are still empty at this point, so NamesAsTyped
  // gives the stored names.
  optLanguage[static_cast<std::size_t>(language)]->setChecked(true);
  for (int player = 1; player <= 2; ++player) {
    // Both boxes offer the same list of names.
    for (const std::string& name : view.playerNames) cmbSpeler[player]->addItem(Q(name));
    // Setting the edit text fires editTextChanged, which re-captions the player frames.
    cmbSpeler[player]->setEditText(Q(settings_.PlayerName[player]));
  }
  optMultiPlayer[settings_.TwoPlayers ? 1 : 0]->setChecked(true);
  // StartLevel counts from 1: level 1 checks OptLevel[0].
  OptLevel[static_cast<std::size_t>(settings_.StartLevel - 1)]->setChecked(true);
  // Levels the editor reports as not open cannot be chosen.
  for (int i = 0; i < kLevelCount; ++i) OptLevel[i]->setEnabled(editor_.LevelOpen(i + 1));
  SetLevelCaptions();
  chkNostalgie->setChecked(settings_.Nostalgia);
  chkMirror1->setChecked(settings_.PlayerMirror[1]);
  chkMirror2->setChecked(settings_.PlayerMirror[2]);
  // Difficulty 1 to 4 becomes option index 0 to 3.
  optDifficulty1[static_cast<std::size_t>(settings_.PlayerDifficulty[1] - 1)]->setChecked(true);
  optDifficulty2[static_cast<std::size_t>(settings_.PlayerDifficulty[2] - 1)]->setChecked(true);
  chkSound->setChecked(settings_.SoundOn);
  chkEnvironment->setChecked(settings_.EnvironmentOn);
  chkMusic->setChecked(settings_.MusicOn);
  // The game type is used as the option index as it stands.
  optGameType1[static_cast<std::size_t>(settings_.GameType1)]->setChecked(true);
  optGameType2[static_cast<std::size_t>(settings_.GameType2)]->setChecked(true);
  for (int i = 0; i < 3; ++i)
    scrollVolume[i]->setValue(settings_.Volume[static_cast<std::size_t>(i)]);
  // Run once more after every value is in, since a control whose value did not change ran no
  // handler.
  UpdateOptionsEnabled();
  editor_.loading = false;
}

void frmOpties::FillJoystickList() {
  // After clear, index 0 is selected; with no entries Qt leaves the index at -1, and done passes
  // that on.
  cboJoysticks->clear();
  for (const std::string& entry : editor_.JoystickEntries()) cboJoysticks->addItem(Q(entry));
  cboJoysticks->setCurrentIndex(0);
}

void frmOpties::SetLevelCaptions() {
  for (int i = 0; i < kLevelCount; ++i) {
    // The caption of level i + 1 comes from the current language and the level number.
    OptLevel[i]->setText(Q(StartLevelCaption(settings_.Language, i + 1)));
  }
}

void frmOpties::ApplyOptionsLanguage() {
  const Language language = settings_.Language;
  // The name boxes first: a default name turns into the new language's, and the frames, which
  // carry the names in some languages, show the names in the boxes.
  for (int player = 1; player <= 2; ++player) {
    QComboBox* box = cmbSpeler[player];
    // Setting the edit text here also fires editTextChanged and so ShowPlayerFrames.
    box->setEditText(Q(DefaultNameInLanguage(language, player, box->currentText().toStdString())));
  }
  // Captions are taken after the boxes changed, so frames that carry names show the names now in
  // the boxes.
  const OptionsCaptions c = OptionsCaptionsFor(language, NamesAsTyped());
  cmdOk->setText(Q(c.cmdOk));
  fraOptions->setTitle(Q(c.fraOptions));
  fraStartAtLevel->setTitle(Q(c.fraStartAtLevel));
  fraGameOptions->setTitle(Q(c.fraGameOptions));
  // This caption and the nostalgia one are wrapped to the width of their control rather than set
  // in one line.
  SetWrappedText(chkSetOptionsInGame, Q(c.chkSetOptionsInGame));
  fraMultiPlayer->setTitle(Q(c.fraMultiPlayer));
  SetTexts(optMultiPlayer, c.optMultiPlayer);
  fraPlayer1->setTitle(Q(c.fraPlayer[0]));
  fraPlayer2->setTitle(Q(c.fraPlayer[1]));
  fraGameType1->setTitle(Q(c.fraGameType));
  fraGameType2->setTitle(Q(c.fraGameType));
  SetTexts(optDifficulty1, c.optDifficulty);
  SetTexts(optDifficulty2, c.optDifficulty);
  chkMirror1->setText(Q(c.chkMirror));
  chkMirror2->setText(Q(c.chkMirror));
  chkSound->setText(Q(c.chkSound));
  chkEnvironment->setText(Q(c.chkEnvironment));
  chkMusic->setText(Q(c.chkMusic));
  fraInput->setTitle(Q(c.fraInput));
  fraNostalgie->setTitle(Q(c.fraNostalgie));
  SetWrappedText(chkNostalgie, Q(c.chkNostalgie));
  SetTexts(optGameType1, c.optGameType1);
  SetTexts(optGameType2, c.optGameType2);
  // The start levels follow at once too, rather than at the next opening.
  SetLevelCaptions();
}

// The settings with the names as the boxes hold them (the stored ones while the boxes are still
// empty, as the window opens).
Settings frmOpties::NamesAsTyped() const {
  // A copy: the stored settings are not touched, and an empty box keeps the stored name.
  Settings shown = settings_;
  for (int player = 1; player <= 2; ++player) {
    const QString typed = cmbSpeler[player]->currentText();
    if (!typed.isEmpty()) shown.PlayerName[static_cast<std::size_t>(player)] = typed.toStdString();
  }
  return shown;
}

void frmOpties::ShowPlayerFrames() {
  // Only the two frame captions are redone, not the whole set.
  const OptionsCaptions c = OptionsCaptionsFor(settings_.Language, NamesAsTyped());
  fraPlayer1->setTitle(Q(c.fraPlayer[0]));
  fraPlayer2->setTitle(Q(c.fraPlayer[1]));
}

// Four independent switches: player one, player two, the one-player game types, and each volume
// bar on its own.
void frmOpties::UpdateOptionsEnabled() {
  const OptionsEnabled e = editor_.Enabled();
  for (QWidget* w :
       std::initializer_list<QWidget*>{fraPlayer1, cmbSpeler[1], chkMirror1, fraMultiPlayer}) {
    w->setEnabled(e.playerOne);
  }
  SetEnabled(optDifficulty1, e.playerOne);
  SetEnabled(optMultiPlayer, e.playerOne);
  for (QWidget* w :
       std::initializer_list<QWidget*>{fraPlayer2, cmbSpeler[2], chkMirror2, fraGameType2}) {
    w->setEnabled(e.playerTwo);
  }
  SetEnabled(optDifficulty2, e.playerTwo);
  SetEnabled(optGameType2, e.playerTwo);
  fraGameType1->setEnabled(e.onePlayerGameTypes);
  SetEnabled(optGameType1, e.onePlayerGameTypes);
  for (int i = 0; i < 3; ++i) scrollVolume[i]->setEnabled(e.volume[static_cast<std::size_t>(i)]);
}

void frmOpties::done(int result) {
  // closed_ makes the editor's Close run only on the first call, however often done is called.
  if (!closed_) {
    closed_ = true;
    // The names are read from the boxes as typed, and the joystick index may be -1 when the list
    // is empty.
    editor_.Close(cmbSpeler[1]->currentText().toStdString(),
                  cmbSpeler[2]->currentText().toStdString(), cboJoysticks->currentIndex());
  }
  GameDialog::done(result);
}

}  // namespace tumbrix
