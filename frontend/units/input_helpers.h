#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TypedText;

// The shared focus, key and leave helpers of every input. "The focused control" is
// the application's focus widget; only line edits and combo boxes are acted on.

// Remembers the focused input's text in saved_focus_text and selects all of it.
void select_all_on_focus();
void select_all_on_focus(QWidget* control);   // the same for a given control

// Key-press filter of a numeric input `control`; `key` is the character code, 0
// swallows it. Digits, Enter, LF, Tab and Backspace pass; "." and "-" go to the two
// checks; anything else is swallowed without a sound. The checks judge the key on the
// text it meets (typed_text), so they judge a pasted text's characters as typed ones.
void numeric_key_filter(QWidget* control, int& key);
// The key-press rule of a value box, shared by the form's inputs and the library
// editors' boxes: Enter, Tab and Backspace pass untouched; Esc is swallowed and runs
// `on_escape`; any other key goes through numeric_key_filter when the box's
// value_tag marks a number (field 0 "1"). True for such another key, after which a
// caller may add a check of its own.
bool value_box_key_press(QWidget* box, int& key, const std::function<void()>& on_escape);
// "." passes when the whole text is selected or no "." is in it; else swallowed with a beep.
void check_decimal_point(QWidget* control, int& key);
// "-" is swallowed with a beep when value_tag field 1 is "0", or the text is not one character.
void check_minus_sign(QWidget* control, int& key);
// The two checks as rules on the text the key meets: true when the key is refused.
bool decimal_point_refused(const TypedText& field);
bool minus_sign_refused(const QString& tag, const TypedText& field);

// The text to show on leaving: for a numeric value_tag (field 0 not "0") an empty
// text or one ending in a blank gives saved_focus_text; otherwise the text itself.
QString restore_blank_input(const QString& text, const QString& tag);

// Free texts of the form go into comma-separated 8-bit files (zone file, engine input):
// true when `text` holds only Latin-1 characters that are no comma and no control character.
bool is_file_text(const QString& text);
// The text box or combo box refuses typed, pasted or composed text that is not file text.
void limit_to_file_text(QWidget* control);

// Splits at every comma: one more entry than commas, nothing trimmed; "" gives no entry.
QStringList split_comma(const QString& value);
