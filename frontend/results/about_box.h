#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;

// The about box: program, version and team, and the link to the user manual.
// It disables the main form while it is open.
class Aboutme : public QDialog {
  Q_OBJECT
 public:
  explicit Aboutme(QWidget* main_form);
  // Opens the manual with the desktop's viewer; its absence is shown as a message.
  void open_manual();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void unload();
  QPointer<QWidget> main_form_;
  QLabel* link_ = nullptr;
  bool unloaded_ = false;
};

// The manual in the program folder, or empty when there is none.
QString manual_path();
