// Times a paste into the form's floor area as a user makes it (Shift+Insert, the
// clipboard holding the text) and prints the median of 15 pastes of each text:
// a 1 MB number (refused: longer than the field takes), the longest number the
// field takes (accepted) and the same ending in a letter (refused at its last
// character). Given lengths, it times pastes of that many digits instead (once each
// when `once` comes first). Run by hand (bench/paste.sh), not in the test pass.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "form/form1.h"
#include "platform/fake_services.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FakeServices scripted;
  const ScopedServices scope(scripted);
  Form1 form;
  form.show();
  form.activateWindow();
  QApplication::processEvents();
  auto* area = qobject_cast<QLineEdit*>(form.control("Text1"));
  const int longest = area->maxLength();
  struct Case { std::string what; QString text; };
  std::vector<Case> cases = {
      {"1 MB of digits", QString(1 << 20, '7')},
      {"longest number the field takes", QString(longest, '7')},
      {"the same ending in a letter", QString(longest - 1, '7') + "x"},
  };
  const QStringList args = app.arguments().mid(1);
  const bool once = !args.isEmpty() && args.first() == "once";
  if (!args.isEmpty()) cases.clear();
  for (const QString& a : args)
    if (a.toInt() > 0) cases.push_back({a.toStdString() + " digits", QString(a.toInt(), '7')});
  const int runs = once ? 1 : 15;
  for (const Case& c : cases) {
    QApplication::clipboard()->setText(c.text);
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
      area->setFocus(Qt::TabFocusReason);
      area->setText("");
      QElapsedTimer clock;
      clock.start();
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
      QApplication::sendEvent(area, &press);
      ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s %10.2f ms (median of %d), field holds %lld characters, %d beeps\n", c.what.c_str(),
                ms[ms.size() / 2], runs,
                static_cast<long long>(area->text().size()), scripted.beeps);
  }
  return 0;
}
