/*
 * Keeps each glass row's dependent inputs enabled to match its yes/no combos. A "yes" in Combo20
 * enables the row's Combo26 and callfilename2 button, and a "no" in Combo24 enables its Combo25.
 * After each update, the column caption turns blue when any loaded row still uses that input and
 * grey when none does.
 */
#include <QLabel>
#include <QPushButton>

#include "form/form1.h"
#include "widgets/combo_box.h"

// Enabled states of a glass row's shading file and room construction, and
// the colour of their column captions.

namespace {
void set_caption_colour(QLabel* l, bool in_use) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, in_use ? QColor(0, 0, 255) : QColor(128, 128, 128));
  l->setPalette(p);
}
}  // namespace

void Form1::enable_shading_filename(int row) {
  auto* shade = ui_.Combo20;
  auto* file = ui_.Combo26;
  auto* chooser = ui_.callfilename2;
  // A row with no loaded element is ignored. A text other than yes or no changes no enabled state,
  // but the caption is still recoloured.
  if (!(*shade)[row]) return;
  const QString choice = (*shade)[row]->text().toLower();
  if (choice == "no" || choice == "yes") {
    if ((*file)[row]) (*file)[row]->setEnabled(choice == "yes");
    if ((*chooser)[row]) (*chooser)[row]->setEnabled(choice == "yes");
  }
  bool any = false;
  // The loop runs up to the chooser array's count and compares each loaded row's text
  // case-insensitively.
  for (int k = 0; k < chooser->count(); ++k)
    if ((*shade)[k] && (*shade)[k]->text().toLower() == "yes") any = true;
  set_caption_colour(ui_.Label5, any);
}

void Form1::enable_room_const(int row) {
  auto* shade = ui_.Combo24;
  auto* room = ui_.Combo25;
  if (!(*shade)[row]) return;
  const QString choice = shade->at(row)->text().toLower();
  // "no" enables the room construction and "yes" disables it; any other text leaves it as it is.
  if ((choice == "yes" || choice == "no") && (*room)[row]) (*room)[row]->setEnabled(choice == "no");
  bool any = false;
  for (int k = 0; k < room->count(); ++k)
    if ((*shade)[k] && (*shade)[k]->text().toLower() == "no") any = true;
  set_caption_colour(ui_.Label3_3, any);
}
