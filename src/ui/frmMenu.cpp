/*
 * Builds the main menu dialog: a title, a label and a digit for each entry, and a footer of extra
 * keys, all placed in twips. Clicking an entry's label, clicking its digit via lblCijfer_Click,
 * typing its character or releasing F1 leads to lblCijfer_Click, which stores the choice from
 * ChooseMenuEntry and closes the dialog with accept. ChooseMenuEntry is handed a callback that
 * hides the menu, runs the new-game window modally and returns that window's quit answer.
 */
#include "ui/frmMenu.h"

#include <QKeyEvent>

#include "ui/frmKeuzes.h"
#include "ui/label_click.h"
#include "ui/typed_character.h"

namespace tumbrix {

frmMenu::frmMenu(QWidget* owner, Settings& settings, MenuView view, std::string dataFolder)
    : GameDialog(owner),
      settings_(settings),
      view_(std::move(view)),
      dataFolder_(std::move(dataFolder)) {
  setObjectName("frmMenu");
  // 300 twips taller than designed, for the footer line below the entries.
  SetClientSizeTwips(4440, 4965);
  lblMenuTitel = AddLabel("lblMenuTitel", QText(TextId::MenuTitle, settings.Language), kYellow,
                          27.75, 120, 240, 4215, 615, Qt::AlignCenter);
  const auto texts = MenuEntryTexts(settings.Language);
  for (int i = 0; i < kMenuEntryCount; ++i) {
    // Entries stack 600 twips apart, starting at 960; for example, the third entry (i = 2) starts
    // at 960 + 1200 = 2160.
    const int top = 960 + 600 * i;
    lblMenu[i] = AddLabel(ElementName("lblMenu", i), QString::fromStdString(texts[i]), kWhite, 24,
                          120, top, 3975, 615);
    lblCijfer[i] = AddLabel(ElementName("lblCijfer", i), QString::number(i + 1), kWhite, 24, 4080,
                            top, 375, 615);
    OnClick(lblMenu[i], [this, i] { lblMenu_Click(i); });
    OnClick(lblCijfer[i], [this, i] { lblCijfer_Click(i); });
  }
  lblExtraKeys = AddLabel("lblExtraKeys", QString::fromStdString(MenuFooterText(settings.Language)),
                          kLightYellow, 10, 120, 4620, 4215, 300, Qt::AlignCenter);
  lblExtraKeys->setFont(Lettering(10, false));
  FitToWidth(lblExtraKeys);
}

void frmMenu::lblCijfer_Click(int index) {
  menuChoice_ =
      ChooseMenuEntry(index, settings_.OptionsAtNewGame, [this] { return ShowNewGameWindow(); });
  accept();
}

bool frmMenu::ShowNewGameWindow() {
  hide();
  frmKeuzes keuzes(this, settings_, view_.playerNames, dataFolder_);
  keuzes.exec();
  return keuzes.QuitAnswer();
}

void frmMenu::keyPressEvent(QKeyEvent* event) {
  const int character = TypedCharacter(*event);
  if (character == 0) return;  // no character: arrows, shifts, function keys
  const int index = MenuEntryOfCharacter(character);
  if (index == static_cast<int>(MenuChoice::None)) {
    reject();  // any other character closes the menu without a choice
  } else {
    lblCijfer_Click(index);
  }
}

void frmMenu::keyReleaseEvent(QKeyEvent* event) {
  // Acts on release and skips auto-repeat, so holding F1 opens help once; on the press, F1 yields
  // no character and keyPressEvent ignores it.
  if (event->key() == Qt::Key_F1 && !event->isAutoRepeat()) lblCijfer_Click(kMenuHelpEntry);
}

}  // namespace tumbrix
