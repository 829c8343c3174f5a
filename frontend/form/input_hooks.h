#pragma once

#include <functional>

// What other parts of the window add to an input's handler chain. Every hook
// gets the row index (0 for a single control). Set them through Form1::hooks().
struct InputHooks {
  // Replaces the key-press rule of the table when set; the general rule stays
  // reachable through Form1::general_key_press.
  std::function<void(int& key_ascii, int row)> key_press;
  // Runs after the table's key-down rule, when the key is still alive.
  std::function<void(int& key_code, int shift, int row)> key_down;
  // Leave: after the blank restore, before the value write-back; false ends the leave.
  std::function<bool(int row)> leave_check;
  // Leave: the field's own steps, after the write-back.
  std::function<void(int row)> after_leave;
  // Click of a combo box or button (a pick by the user or set_list_index).
  std::function<void(int row)> click;
  // Change of the text, typed or set by code. It writes other inputs only through
  // Form1::write_by_change.
  std::function<void(int row)> change;
};
