/*
 * Sets only the main window's object name and title.
 */
#include "mainwindow/form1.h"

Form1::Form1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("KVZ-LD1-AI");
}
