/*
 * Declares show_summary, which is given a Form1 to show a summary.
 */
#pragma once

class QWidget;

void show_summary(Form1& form);
